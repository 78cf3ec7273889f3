/*
 * Once a frame, Prepare stamps the known pictures with the frame's number, drops idle textures,
 * then decodes what is missing on several threads and places it. Only the decoding is spread out:
 * the map, the atlas and the device are touched by the calling thread alone. A null texture marks
 * a picture as the atlas's, and such pictures are left out of the idle count.
 */
#include "platform/sdl/draw/picture_cache.h"

#include <fmt/format.h>

#include <atomic>
#include <future>

#include "platform/base/fatal_error.h"
#include "platform/sdl/draw/picture_file.h"

namespace oska {
namespace {

constexpr int kLargestAtlasArea = 512 * 320;
constexpr int kLongestIdleFrames = 300;
constexpr int kIdleAreaBudget = 2560 * 1024;  // 10 MiB: a full-screen picture, and a little more
constexpr std::size_t kMostThreads = 4;

Bitmap Decode(PictureKey key) {
  Bitmap bitmap = LoadPicture(key.sprite->file);
  for (int i = 0; i < key.level; ++i) bitmap = bitmap.Halved();
  return bitmap;
}

// Each thread takes the next index from the shared counter, so no two write the same element, and
// the vector has its full size before any starts. The calling thread is one of the four at most.
std::vector<Bitmap> DecodeAll(const std::vector<PictureKey>& keys) {
  std::vector<Bitmap> bitmaps(keys.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < keys.size(); i = next++) bitmaps[i] = Decode(keys[i]);
  };
  // Declared after all that the workers use: if work() throws here, these futures are destroyed
  // first, and each waits for its thread.
  std::vector<std::future<void>> others;
  for (std::size_t i = 1; i < std::min(keys.size(), kMostThreads); ++i) {
    others.push_back(std::async(std::launch::async, work));
  }
  work();
  // Rethrows what a worker threw.
  for (std::future<void>& other : others) other.get();
  return bitmaps;
}

// Not always whole: an odd row or column fills only half of a halved one.
Vec2 TexelSize(PictureKey key) {
  // A picture 5 pixels wide has a bitmap 3 wide at level 1, of which 2.5 texels are the picture.
  return key.sprite->size * (kPixelsPerUnit / static_cast<float>(1 << key.level));
}

}  // namespace

void PictureCache::Prepare(const std::vector<PictureKey>& keys) {
  ++frame_;
  std::vector<PictureKey> missing;
  for (const PictureKey key : keys) {
    if (const auto known = pictures_.find(key); known != pictures_.end()) {
      known->second.lastFrame = frame_;
    } else if (std::ranges::find(missing, key) == missing.end()) {
      missing.push_back(key);
    }
  }
  // After the stamping, so that nothing this frame draws is dropped, and before loading, so that
  // memory is freed first.
  DropIdlePictures();
  Load(std::move(missing));
}

void PictureCache::ForgetAtlasPictures() {
  std::erase_if(pictures_, [](const auto& entry) { return !entry.second.texture; });
}

void PictureCache::DropIdlePictures() {
  std::vector<decltype(pictures_)::iterator> idle;
  for (auto entry = pictures_.begin(); entry != pictures_.end(); ++entry) {
    if (entry->second.texture && entry->second.lastFrame < frame_) idle.push_back(entry);
  }
  // Latest used first, so that the budget goes to them. Of two idle pictures of 2048 x 1024, the
  // older brings the sum to 4194304, over 2621440, and is dropped.
  std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastFrame; });
  int area = 0;
  for (const auto entry : idle) {
    area += entry->second.texture->Size().Area();
    const bool isStale = frame_ - entry->second.lastFrame > kLongestIdleFrames;
    if (isStale || area > kIdleAreaBudget) pictures_.erase(entry);
  }
}

void PictureCache::Load(std::vector<PictureKey> keys) {
  // Tallest first: the slowest files are begun first, and the atlas's shelves are packed tightly.
  std::ranges::stable_sort(keys, std::greater(), [](PictureKey key) { return TexelSize(key).y; });
  std::vector<Bitmap> bitmaps = DecodeAll(keys);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    pictures_.emplace(keys[i], Place(std::move(bitmaps[i]), keys[i]));
  }
}

Picture PictureCache::Place(Bitmap bitmap, PictureKey key) {
  // A tall and thin picture would open a shelf that nothing else fills.
  const auto [width, height] = bitmap.Size();
  // The 2 is for the border that Extruded adds.
  const bool isSmall = width * height <= kLargestAtlasArea && width + 2 <= Atlas::kWidth &&
                       height <= Atlas::kWidth / 4;
  if (isSmall) {
    if (const std::optional<Rect> room = atlas_.Add(bitmap.Extruded())) {
      return {nullptr, {room->min, room->min + TexelSize(key)}, frame_};
    }
  }
  // The device would refuse it, and not know which file it came from.
  if (const int longest = device_.LongestTextureSide(); std::max(width, height) > longest) {
    throw FatalError(fmt::format(
        "Cannot show the picture {}: at {} x {} pixels it is larger than the graphics driver "
        "takes, {} a side",
        key.sprite->file.string(), width, height, longest));
  }
  // Also where a small picture ends up when the atlas has no room.
  return {device_.NewTexture(std::move(bitmap)), {{}, TexelSize(key)}, frame_};
}

}  // namespace oska
