// Pictures by name. A sprite knows its file and its size; its pixels are the back end's business,
// and are not read until it is first drawn.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace oska {

inline constexpr float kPixelsPerUnit = 4;

struct Sprite {
  std::filesystem::path file;
  Vec2 size;  // in canvas units
};

class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::filesystem::path artFolder) : folder_(std::move(artFolder)) {}

  // "desk/lid_top" is desk/lid_top.png or .jpg. The sprite lives as long as the library. Throws
  // FatalError for a file that is missing, cannot be read or is no picture.
  const Sprite& Get(std::string_view name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace oska
