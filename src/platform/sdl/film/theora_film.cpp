/*
 * Runs a film on a clock that Advance moves. FrameNumber turns the time played into a frame, and
 * PictureOf has it decoded only when asked. The constructor settles the length, which the sound
 * track can extend but not shorten.
 */
#include "platform/sdl/film/theora_film.h"

#include <utility>

#include "platform/base/fatal_error.h"
#include "platform/base/log.h"
#include "platform/sdl/sound/vorbis_file.h"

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

TheoraFilm::TheoraFilm(const std::filesystem::path& file, std::unique_ptr<Voice> voice)
    : file_(file),
      pictures_(file),
      voice_(std::move(voice)),
      frameCount_(pictures_.FrameCount()),
      isSoundDue_(VorbisFile::IsIn(file)) {
  if (!isSoundDue_) return;  // a silent film
  // Encoders may leave out a still ending's repeated frames; the sound track has the true length.
  const double frames = std::round(VorbisFile(file).Seconds() * pictures_.FramesPerSecond());
  // With 100 pictures at 25 a second, 6 seconds of sound make 150 frames, while 3 seconds leave
  // 100.
  frameCount_ = static_cast<int>(std::clamp<double>(frames, frameCount_, TheoraFile::kMostFrames));
}

void TheoraFilm::Advance(float seconds) {
  // Only the first Advance starts the sound, however long ago the film was opened.
  if (std::exchange(isSoundDue_, false)) voice_->Play(file_);
  framesPlayed_ += seconds * pictures_.FramesPerSecond();
  if (!IsPlaying()) voice_->Stop();
}

bool TheoraFilm::IsPlaying() const { return framesPlayed_ < frameCount_; }

int TheoraFilm::FrameNumber() const {
  return IsPlaying() ? static_cast<int>(framesPlayed_) : frameCount_ - 1;
}

const Bitmap& TheoraFilm::PictureOf(int frameNumber) {
  // Numbers past the last stored picture, which a longer sound track brings, are clamped there, so
  // the ending stands still.
  pictures_.DecodeUpTo(frameNumber);
  return pictures_.Picture();
}

}  // namespace oska
