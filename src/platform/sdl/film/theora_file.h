// The pictures of an Ogg Theora file. Its packets are all read at once, which proves it whole
// before it starts and lets any frame be reached from the key frame before it.
#pragma once

#include <theora/theoradec.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/sdl/draw/bitmap.h"

namespace oska {

class TheoraFile {
 public:
  static constexpr int kMostFrames = 100'000;

  // Throws FatalError for a file that is missing, damaged or cut short.
  explicit TheoraFile(const std::filesystem::path& file);

  int FrameCount() const { return static_cast<int>(frames_.size()); }
  double FramesPerSecond() const { return framesPerSecond_; }

  // False if a packet on the way was refused; the picture is then the last good one.
  bool DecodeUpTo(int frame);
  const Bitmap& Picture();

 private:
  using Packet = std::vector<unsigned char>;  // empty for a frame that repeats the one before
  struct Headers;

  void StartDecoder(const Headers& headers);
  void AddFrame(const ogg_packet& packet);

  std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder_{nullptr, th_decode_free};
  std::vector<Packet> frames_;
  double framesPerSecond_ = 0;
  th_pixel_fmt format_ = TH_PF_420;
  PixelPoint corner_;  // of the picture within the coded frame
  PixelSize size_;
  int decoded_ = -1;
  bool hasPicture_ = false;
  Bitmap picture_;
};

}  // namespace oska
