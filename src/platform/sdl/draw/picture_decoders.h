// PNG and JPEG, decoded by their own libraries, which are made to say what is wrong with a file
// rather than print it or show what they can of it.
#pragma once

#include <string_view>

#include "platform/sdl/handles.h"

namespace oska {

// Each returns a surface of straight alpha, or throws FatalError that says what is wrong, for the
// caller to name the file: that it ends too soon, is damaged, or is of a kind that is not
// supported. A warning of missing or corrupt data is damage too; one of what only describes the
// picture is not.
SdlPtr<SDL_Surface> DecodePng(std::string_view bytes);
SdlPtr<SDL_Surface> DecodeJpeg(std::string_view bytes);

}  // namespace oska
