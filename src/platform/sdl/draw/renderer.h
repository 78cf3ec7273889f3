// Draws frames on a device, for both back ends. All that it keeps can be loaded again, so a new
// renderer is the way to free memory, or to recover from a device that has lost its textures.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/sdl/draw/batcher.h"
#include "platform/sdl/draw/blur_filter.h"

namespace oska {

class Renderer {
 public:
  explicit Renderer(Device& device) : device_(device), batcher_(device) {}

  // False if the screen already showed just this, and nothing was drawn.
  bool Render(const DrawList& frame, const Viewport& viewport, Typesetter& typesetter);
  // The screen no longer shows the last frame.
  void Invalidate() { shown_.reset(); }

  int DrawCalls() const { return drawCalls_; }

 private:
  void ReleaseUnusedTextures(const DrawList& frame, const Viewport& viewport);
  void BeginLayer();
  void Draw(const Batch& batch);
  void Draw(const BlurPass& pass);
  void Draw(const SharpWindow& window);
  void Draw(const FilmFrame& frame);
  void DrawWhole(const Texture& texture, Color tint = kWhite);

  Device& device_;
  Batcher batcher_;
  Viewport viewport_;
  std::optional<DrawList> shown_;
  int drawCalls_ = 0;

  // What comes before a blur is drawn on a layer; only what follows the last goes to the screen.
  int blursAhead_ = 0;
  std::array<std::unique_ptr<Texture>, 2> layers_;
  Texture* layer_ = nullptr;
  const Texture* beforeBlur_ = nullptr;
  std::optional<BlurFilter> blur_;

  FilmFrame filmFrame_;
  std::unique_ptr<Texture> filmTexture_;
};

}  // namespace oska
