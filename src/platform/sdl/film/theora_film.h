// A film of either back end. It only counts time: a frame is decoded when it is drawn, and the
// sound track, if it has one, is played from the same file by a voice like any other.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/media/film.h"
#include "platform/media/voice.h"
#include "platform/sdl/film/theora_file.h"

namespace oska {

class TheoraFilm final : public Film {
 public:
  // Null, and logged, for a file that is missing or damaged.
  static std::shared_ptr<Film> Open(const std::filesystem::path& file,
                                    std::unique_ptr<Voice> voice);

  // Throws FatalError for such a file.
  TheoraFilm(const std::filesystem::path& file, std::unique_ptr<Voice> voice);

  void Advance(float seconds) override;
  bool IsPlaying() const override;
  int FrameNumber() const override;
  void SetVolume(float volume) override { voice_->SetVolume(volume); }

  const Bitmap& PictureOf(int frameNumber);

 private:
  std::filesystem::path file_;
  TheoraFile pictures_;
  std::unique_ptr<Voice> voice_;
  int frameCount_;
  bool isSoundDue_;  // until a film with a sound track starts it
  double framesPlayed_ = 0;
};

}  // namespace oska
