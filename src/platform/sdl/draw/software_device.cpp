/*
 * Keeps textures and the screen as bitmaps in main memory, and fills patches into whichever is the
 * current target. BeginFrame fits the screen to the viewport, BeginTarget picks a target and
 * clears it, Draw adds to it, and EndFrame passes the screen on. Draw needs a BeginTarget first,
 * as target_ starts out null.
 */
#include "platform/sdl/draw/software_device.h"

#include "platform/sdl/draw/triangle.h"

namespace oska {
namespace {

struct SoftwareTexture final : Texture {
  explicit SoftwareTexture(Bitmap bitmap) : pixels(std::move(bitmap)) {}

  PixelSize Size() const override { return pixels.Size(); }
  void Paste(const Bitmap& bitmap, PixelPoint corner) override { pixels.Paste(bitmap, corner); }

  Bitmap pixels;
};

}  // namespace

std::unique_ptr<Texture> SoftwareDevice::NewTexture(Bitmap bitmap) {
  return std::make_unique<SoftwareTexture>(std::move(bitmap));
}

std::unique_ptr<Texture> SoftwareDevice::NewTarget(PixelSize size) {
  return NewTexture(Bitmap(size));
}

void SoftwareDevice::BeginFrame(const Viewport& viewport) {
  if (screen_.Size() != viewport.size) screen_ = Bitmap(viewport.size);
  corner_ = viewport.corner;
}

void SoftwareDevice::BeginTarget(Texture* target, Pixel background) {
  target_ = target ? &static_cast<SoftwareTexture*>(target)->pixels : &screen_;
  target_->Fill(background);
}

void SoftwareDevice::Draw(const Texture& texture, std::span<const Patch> patches) {
  const Bitmap& texels = static_cast<const SoftwareTexture&>(texture).pixels;
  for (const auto& [a, b, c, d] : patches) {
    // The patch is cut along the diagonal from a to c, so its corners must run around it in order.
    FillTriangle(*target_, texels, {a, b, c});
    FillTriangle(*target_, texels, {a, c, d});
  }
}

void SoftwareDevice::EndFrame() {
  if (show_) show_(screen_, corner_);
}

}  // namespace oska
