// Converts between UTF-8, in which texts are stored, and whole characters. Whatever is not valid
// becomes U+FFFD, the replacement character.
#pragma once

#include <string>
#include <string_view>

namespace oska {

std::u32string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace oska
