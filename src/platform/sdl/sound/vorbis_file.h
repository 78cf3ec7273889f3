// Decodes an Ogg Vorbis file, or a film's sound track, as it is read, and brings it to the mixer's
// rate.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <vector>

#include "platform/sdl/sound/resampler.h"
#include "platform/sdl/sound/sound_source.h"

namespace oska {

class VorbisFile final : public SoundSource {
 public:
  // Throws FatalError for a file that cannot be read, is cut short or damaged, or has more than
  // two channels or a rate beyond 8 to 192 kHz.
  explicit VorbisFile(const std::filesystem::path& file);
  ~VorbisFile() override { ov_clear(&file_); }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  // Whether a film has a sound track at all. Throws FatalError as the constructor does.
  static bool IsIn(const std::filesystem::path& film);

  double Seconds() const { return seconds_; }
  // Once Read has come to the end: whether damage ended the sound before its file said it would.
  bool EndedEarly() const { return framesDecoded_ < frameCount_; }

  // Damage ends the sound early.
  std::size_t Read(std::span<StereoSample> block) override;
  void Rewind() override;

 private:
  // Hands the next packet's sound to the resampler; false once all of it went there.
  bool Decode();

  OggVorbis_File file_{};
  double seconds_ = 0;
  std::size_t frameCount_ = 0;  // at the file's own rates
  std::size_t framesDecoded_ = 0;
  bool hasEnded_ = false;
  std::vector<StereoSample> decoded_;
  Resampler resampler_;
};

}  // namespace oska
