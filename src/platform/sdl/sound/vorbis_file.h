// Decodes an Ogg Vorbis file, or a film's sound track, as it is read.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <filesystem>

#include "platform/sdl/sound/sound_source.h"

namespace oska {

class VorbisFile final : public SoundSource {
 public:
  // Throws FatalError for a file that cannot be read, is cut short or damaged, or is not at the
  // mixer's rate.
  explicit VorbisFile(const std::filesystem::path& file);
  ~VorbisFile() override { ov_clear(&file_); }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  std::size_t SampleCount() const { return sampleCount_; }
  double Seconds() const { return static_cast<double>(sampleCount_) / kSampleRate; }

  // Damage ends the sound early.
  std::size_t Read(std::span<StereoSample> block) override;
  void Rewind() override { ov_pcm_seek(&file_, 0); }

 private:
  OggVorbis_File file_{};
  std::size_t sampleCount_ = 0;
};

}  // namespace oska
