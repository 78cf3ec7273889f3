/*
 * Draws frames into memory and notes what would have been heard. Present sends a frame through the
 * renderer to device_, whose screen SavePng and PixelAt read. Sounds arrive through the callback
 * given to output_, and input waits in events_ until PollEvents empties it.
 */
#include "platform/sdl/headless_backend.h"

#include <utility>

#include "platform/sdl/draw/picture_file.h"
#include "platform/sdl/draw/renderer.h"
#include "platform/sdl/film/theora_film.h"

namespace oska {

HeadlessBackend::HeadlessBackend(std::filesystem::path dataFolder, int width, int height)
    : dataFolder_(std::move(dataFolder)),
      windowSize_{width, height},
      output_([this](const std::filesystem::path& file, float volume, bool loop) {
        sounds_.push_back({file.stem().string(), volume, loop});
      }),
      viewport_(Viewport::Letterboxed(windowSize_)) {}

// Defined here because the header only declares Renderer, and unique_ptr needs the whole type to
// delete it.
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::SavePng(const std::filesystem::path& file) const {
  WritePng(device_.Screen(), file);
}

Color HeadlessBackend::PixelAt(Vec2 canvasPoint) const {
  if (framesDrawn_ == 0) return kBlack;
  const Vec2 point = viewport_.FromCanvas()(canvasPoint);
  return Color::Rgb(device_.Screen().At(static_cast<int>(point.x), static_cast<int>(point.y)));
}

std::vector<InputEvent> HeadlessBackend::PollEvents() { return std::exchange(events_, {}); }

void HeadlessBackend::Present(const DrawList& frame, Typesetter& typesetter) {
  // After ReleaseSceneAssets this makes a new renderer, which remembers no frame and so draws even
  // one that is already on the screen.
  if (!renderer_) renderer_ = std::make_unique<Renderer>(device_);
  // A frame that changes nothing is not counted, and drawCalls_ keeps the number from the last one
  // drawn.
  if (!renderer_->Render(frame, viewport_, typesetter)) return;
  drawCalls_ = renderer_->DrawCalls();
  ++framesDrawn_;
}

void HeadlessBackend::ReleaseSceneAssets() { renderer_.reset(); }

std::shared_ptr<Film> HeadlessBackend::OpenFilm(const std::filesystem::path& file) {
  return TheoraFilm::Open(file, NewVoice());
}

void HeadlessBackend::SetWindowed(int width, int height) {
  windowSize_ = {width, height};
  isFullScreen_ = false;
}

}  // namespace oska
