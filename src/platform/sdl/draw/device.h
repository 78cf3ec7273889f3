// The little that drawing asks of a machine: textures, and filtered quads blended over a target.
// A graphics card does it for the window, plain code for the tests; all above is shared.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/sdl/draw/bitmap.h"

namespace oska {

struct Vertex {
  Vec2 position;  // in the target's pixels
  Vec2 texel;     // in the texture's pixels, and within them
  Pixel color = kWhitePixel;
};

// Four corners, in order around it.
using Patch = std::array<Vertex, 4>;

inline Patch UprightPatch(const Rect& area, const Rect& texels, Pixel color = kWhitePixel) {
  return {{{area.min, texels.min, color},
           {{area.max.x, area.min.y}, {texels.max.x, texels.min.y}, color},
           {area.max, texels.max, color},
           {{area.min.x, area.max.y}, {texels.min.x, texels.max.y}, color}}};
}

// Only for the device that made it, which it does not outlive.
class Texture {
 public:
  virtual ~Texture() = default;

  virtual PixelSize Size() const = 0;
  virtual void Paste(const Bitmap& bitmap, PixelPoint corner) = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual std::unique_ptr<Texture> NewTexture(Bitmap bitmap) = 0;
  // A texture that can be drawn on. It holds anything until then.
  virtual std::unique_ptr<Texture> NewTarget(PixelSize size) = 0;
  virtual int LongestTextureSide() const = 0;

  virtual void BeginFrame(const Viewport& viewport) = 0;
  // Clears a target, or the screen for null, and draws on it from now on.
  virtual void BeginTarget(Texture* target, Pixel background) = 0;
  virtual void Draw(const Texture& texture, std::span<const Patch> patches) = 0;
  virtual void EndFrame() = 0;

  void Stretch(const Texture& texture, const Rect& area, Pixel color = kWhitePixel) {
    const Patch patch = UprightPatch(area, texture.Size().Bounds(), color);
    Draw(texture, {&patch, 1});
  }
};

}  // namespace oska
