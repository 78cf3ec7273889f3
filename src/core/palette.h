// The colours that mean something, wherever they appear.
#pragma once

#include "platform/base/color.h"

namespace oska {

inline constexpr Color SecretColor = Color::Rgb(0xf7cf2a);
inline constexpr Color HintColor = Color::Rgb(0x48a1fc);

}  // namespace oska
