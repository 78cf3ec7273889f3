/*
 * Holds at most one film, advances it by the frame's game time and draws its current frame; while
 * film_ is null, Update and Draw do nothing.
 */
#include "platform/media/video_player.h"

#include "platform/draw/painter.h"
#include "platform/engine.h"

namespace oska {

void VideoPlayer::Play(std::string_view film, float volume) {
  Engine& engine = Engine::Current();
  // The earlier film is let go even if this one comes back null.
  film_ = engine.backend().OpenFilm(engine.assetFolder() / "films" / (std::string(film) + ".ogv"));
  if (film_) film_->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void VideoPlayer::Update() {
  if (film_) film_->Advance(Clock::Delta());
}

void VideoPlayer::Draw(const Painter& painter) const {
  if (film_) painter.Add(FilmFrame{film_, film_->FrameNumber()});
}

}  // namespace oska
