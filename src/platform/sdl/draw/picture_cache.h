// The pixels of the sprites in use. Small ones go into the atlas; a large one has a texture of its
// own, for as long as it is being drawn and a little longer.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/sdl/draw/atlas.h"

namespace oska {

// A sprite, halved `level` times for where it is drawn small.
struct PictureKey {
  const Sprite* sprite = nullptr;
  int level = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): it means the 0 that the compiler compares with
  friend auto operator<=>(const PictureKey&, const PictureKey&) = default;
};

struct Picture {
  std::unique_ptr<Texture> texture;  // null in the atlas
  Rect texels;
  int lastFrame = 0;
};

class PictureCache {
 public:
  PictureCache(Device& device, Atlas& atlas) : device_(device), atlas_(atlas) {}

  // Once a frame: decodes those of the frame's pictures that are new, side by side, and drops large
  // ones that have fallen out of use. Throws FatalError for a damaged file.
  void Prepare(const std::vector<PictureKey>& keys);
  // One of those last prepared.
  const Picture& Get(PictureKey key) const { return pictures_.at(key); }

  void ForgetAtlasPictures();

 private:
  void DropIdlePictures();
  void Load(std::vector<PictureKey> keys);
  Picture Place(Bitmap bitmap, PictureKey key);

  Device& device_;
  Atlas& atlas_;
  std::map<PictureKey, Picture> pictures_;
  int frame_ = 0;
};

}  // namespace oska
