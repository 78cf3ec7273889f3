#include "platform/sdl/film/theora_film.h"

#include "platform/base/fatal_error.h"
#include "platform/base/log.h"

namespace oska {

std::shared_ptr<Film> TheoraFilm::Open(const std::filesystem::path& file,
                                       std::unique_ptr<Voice> voice) {
  try {
    return std::make_shared<TheoraFilm>(file, std::move(voice));
  } catch (const FatalError& error) {
    Log("{}", error.what());
    return nullptr;
  }
}

void TheoraFilm::Advance(float seconds) {
  if (!hasStarted_) StartSound();
  hasStarted_ = true;
  framesPlayed_ += seconds * pictures_.FramesPerSecond();
  if (!IsPlaying()) voice_->Stop();
}

bool TheoraFilm::IsPlaying() const { return framesPlayed_ < pictures_.FrameCount(); }

int TheoraFilm::FrameNumber() const {
  return IsPlaying() ? static_cast<int>(framesPlayed_) : pictures_.FrameCount() - 1;
}

const Bitmap& TheoraFilm::PictureOf(int frameNumber) {
  pictures_.DecodeUpTo(frameNumber);
  return pictures_.Picture();
}

void TheoraFilm::StartSound() {
  try {
    voice_->Play(file_);
  } catch (const FatalError& error) {
    Log("{}", error.what());  // the pictures are still worth seeing
  }
}

}  // namespace oska
