/*
 * Packs bitmaps into shelves of one texture. Add reserves a place and queues the bitmap; Upload
 * enlarges the texture if needed and pastes the queue. Texels handed out stay valid until Clear,
 * after which whoever kept them must ask anew.
 */
#include "platform/sdl/draw/atlas.h"

namespace oska {
namespace {

constexpr int kShelfStep = 8;
constexpr int kGrowthStep = 256;

// For example, 17 in steps of 8 gives 24 / 8 * 8 = 24, while 16 stays 16.
constexpr int RoundedUp(int value, int step) { return (value + step - 1) / step * step; }

}  // namespace

Atlas::Atlas(Device& device) : device_(device), heightLimit_(device.LongestTextureSide()) {
  Clear();
}

void Atlas::Clear() {
  usedHeight_ = 0;
  hasOverflowed_ = false;
  shelves_.clear();
  waiting_.clear();
  texture_.reset();
  // Add takes the border off the 3 by 3 block, which leaves the single texel from (1, 1) to (2,
  // 2).
  white_ = Add(Bitmap({3, 3}, kWhitePixel)).value_or(Rect{});
}

std::optional<Rect> Atlas::Add(Bitmap bordered) {
  const std::optional<PixelPoint> corner = Allocate(bordered.Size());
  if (!corner) {
    hasOverflowed_ = true;
    return std::nullopt;
  }
  const Vec2 min{static_cast<float>(corner->x), static_cast<float>(corner->y)};
  const Rect texels{min, min + bordered.Size().Bounds().max};
  waiting_.emplace_back(std::move(bordered), *corner);
  return texels.Grown(-1);
}

std::optional<PixelPoint> Atlas::Allocate(PixelSize size) {
  const int height = RoundedUp(size.height, kShelfStep);
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
    // A shelf may be up to half as high again as needed: a bitmap 17 high counts as 24 and accepts
    // shelves from 24 to 36. Taller ones would waste too much room.
    const bool suits = candidate.height >= height && candidate.height <= height * 3 / 2;
    return suits && candidate.next.x + size.width <= kWidth;
  });
  if (shelf == shelves_.end()) {
    if (size.width > kWidth || usedHeight_ + height > heightLimit_) return std::nullopt;
    shelf = shelves_.insert(shelf, {{0, usedHeight_}, height});
    usedHeight_ += height;
  }
  const PixelPoint corner = shelf->next;
  shelf->next.x += size.width;
  return corner;
}

const Texture& Atlas::Upload() {
  if (!texture_ || texture_->Size().height < usedHeight_) Grow();
  for (const auto& [bitmap, corner] : waiting_) texture_->Paste(bitmap, corner);
  waiting_.clear();
  return *texture_;
}

void Atlas::Grow() {
  // Allocate keeps the used height within the limit, so the cap never cuts off a shelf.
  const int height = std::min(RoundedUp(usedHeight_, kGrowthStep), heightLimit_);
  std::unique_ptr<Texture> larger = device_.NewTarget({kWidth, height});
  device_.BeginTarget(larger.get(), kClearPixel);
  // Drawn at its own size from the same corner, the old content keeps its texels.
  if (texture_) device_.Stretch(*texture_, texture_->Size().Bounds());
  // Leaving the target makes SDL carry out what it has queued, ahead of the pasting that follows.
  device_.BeginTarget(nullptr, kBlackPixel);
  texture_ = std::move(larger);
}

}  // namespace oska
