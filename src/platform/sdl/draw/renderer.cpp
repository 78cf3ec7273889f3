/*
 * Draws a frame's steps in order, on the window or, while blurs are still to come, on an offscreen
 * layer that the next blur can read. Each blur ends one layer and begins another, and the last
 * layer is the window itself. Textures for layers, blur and film are kept between frames until a
 * frame does without them.
 */
#include "platform/sdl/draw/renderer.h"

#include "platform/sdl/film/theora_film.h"

namespace oska {
namespace {

template <class Command>
int CountOf(const DrawList& frame) {
  return static_cast<int>(std::ranges::count_if(
      frame, [](const DrawCommand& command) { return std::holds_alternative<Command>(command); }));
}

}  // namespace

bool Renderer::Render(const DrawList& frame, const Viewport& viewport, Typesetter& typesetter) {
  if (viewport == viewport_ && frame == shown_) return false;
  // Before viewport_ changes, since it compares the old size with the new.
  ReleaseUnusedTextures(frame, viewport);
  viewport_ = viewport;
  drawCalls_ = 0;
  blursAhead_ = CountOf<BlurPass>(frame);
  beforeBlur_ = nullptr;

  device_.BeginFrame(viewport);
  const std::span<const DrawStep> steps = batcher_.Build(frame, viewport.FromCanvas(), typesetter);
  BeginLayer();
  for (const DrawStep& step : steps) std::visit([this](const auto& each) { Draw(each); }, step);
  device_.EndFrame();
  shown_ = frame;
  return true;
}

void Renderer::ReleaseUnusedTextures(const DrawList& frame, const Viewport& viewport) {
  if (CountOf<BlurPass>(frame) == 0 || viewport.size != viewport_.size) {
    layers_ = {};
    blur_.reset();
  }
  if (CountOf<FilmFrame>(frame) == 0) {
    // Cleared together with the texture: otherwise the same film frame, coming back later, would
    // pass for uploaded.
    filmFrame_ = {};
    filmTexture_.reset();
  }
}

void Renderer::BeginLayer() {
  layer_ = nullptr;
  if (blursAhead_ > 0) {
    // Two textures take turns, so the layer before the latest blur stays intact while the next is
    // drawn. With three blurs the indices are 0, 1, 0, then the window.
    std::unique_ptr<Texture>& layer = layers_[static_cast<std::size_t>(blursAhead_ - 1) % 2];
    if (!layer) layer = device_.NewTarget(viewport_.size);
    layer_ = layer.get();
  }
  device_.BeginTarget(layer_, kBlackPixel);
}

void Renderer::Draw(const Batch& batch) {
  device_.Draw(*batch.texture, batch.patches);
  ++drawCalls_;
}

void Renderer::Draw(const BlurPass& pass) {
  if (!blur_) blur_.emplace(device_, viewport_.size);
  beforeBlur_ = layer_;
  const Texture& blurred = blur_->Apply(*beforeBlur_);
  drawCalls_ += blur_->DrawCalls();

  --blursAhead_;
  BeginLayer();
  // A tint that is not fully opaque lets the sharp picture show through; an opaque one would hide
  // it.
  if (pass.tint.a < 1) DrawWhole(*beforeBlur_);
  DrawWhole(blurred, pass.tint);
}

void Renderer::Draw(const SharpWindow& window) {
  const Rect onCanvas = window.area.Intersection(kCanvas);
  if (!beforeBlur_ || onCanvas.IsEmpty()) return;
  const Rect area = viewport_.FromCanvas()(onCanvas);
  // The layer is as large as the viewport, so the same rectangle serves as position and as texels.
  Draw(Batch{beforeBlur_, {UprightPatch(area, area)}});
}

void Renderer::Draw(const FilmFrame& frame) {
  if (!frame.film) return;
  if (frame != filmFrame_) {
    // Back ends open no other kind of film.
    const Bitmap& picture = static_cast<TheoraFilm&>(*frame.film).PictureOf(frame.frameNumber);
    if (filmTexture_ && filmTexture_->Size() == picture.Size()) {
      filmTexture_->Paste(picture, {});
    } else {
      filmTexture_ = device_.NewTexture(picture);
    }
    filmFrame_ = frame;
  }
  DrawWhole(*filmTexture_);
}

void Renderer::DrawWhole(const Texture& texture, Color tint) {
  device_.Stretch(texture, viewport_.size.Bounds(), ToPixel(tint));
  ++drawCalls_;
}

}  // namespace oska
