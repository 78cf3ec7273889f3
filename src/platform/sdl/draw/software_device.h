// Draws in main memory: for the tests, and for a window on a machine without a graphics driver.
#pragma once

#include <functional>
#include <utility>

#include "platform/sdl/draw/device.h"

namespace oska {

class SoftwareDevice final : public Device {
 public:
  // Takes a finished frame, and its place in the window.
  using Show = std::function<void(Bitmap&, PixelPoint)>;

  // By default its textures are no longer than a modest phone takes, so that the tests meet that
  // limit before a player does.
  explicit SoftwareDevice(Show show = {}, int longestTextureSide = 4096)
      : show_(std::move(show)), longestTextureSide_(longestTextureSide) {}

  // The last frame, without its letterbox.
  const Bitmap& Screen() const { return screen_; }

  std::unique_ptr<Texture> NewTexture(Bitmap bitmap) override;
  std::unique_ptr<Texture> NewTarget(PixelSize size) override;
  int LongestTextureSide() const override { return longestTextureSide_; }
  void BeginFrame(const Viewport& viewport) override;
  void BeginTarget(Texture* target, Pixel background) override;
  void Draw(const Texture& texture, std::span<const Patch> patches) override;
  void EndFrame() override;

 private:
  Show show_;
  int longestTextureSide_;
  Bitmap screen_;
  PixelPoint corner_;
  Bitmap* target_ = nullptr;
};

}  // namespace oska
