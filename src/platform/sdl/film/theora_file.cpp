/*
 * Stores a film's Theora packets by frame number, and decodes them on demand. In the constructor
 * the header packets fill Headers, the first packet after them starts the decoder, and AddFrame
 * keeps that one and the rest. DecodeUpTo then brings the decoder to a frame, and Picture converts
 * what the decoder holds. Frames build on earlier ones, so packets must go in in order, starting
 * at a key frame or just after the last one decoded.
 */
#include "platform/sdl/film/theora_file.h"

#include <fmt/format.h>

#include "platform/base/fatal_error.h"
#include "platform/sdl/film/ogg_packets.h"
#include "platform/sdl/film/ycbcr.h"

namespace oska {
namespace {

// Limits on what a file can make us allocate, or wait for.
constexpr ogg_uint32_t kLongestSide = 2048;
constexpr double kLeastFramesPerSecond = 1;

// Borrows the bytes, which must outlive the packet. A granulepos of -1 says that the position is
// unknown.
ogg_packet AsOggPacket(std::vector<unsigned char>& bytes) {
  return {.packet = bytes.data(), .bytes = static_cast<long>(bytes.size()), .granulepos = -1};
}

}  // namespace

struct TheoraFile::Headers {
  Headers() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~Headers() {
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }
  Headers(const Headers&) = delete;
  Headers& operator=(const Headers&) = delete;

  // False for the first packet after them.
  bool Read(ogg_packet& packet) {
    const int result = th_decode_headerin(&info, &comment, &setup, &packet);
    if (result < 0) throw FatalError("its headers are damaged");
    return result > 0;
  }

  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
};

TheoraFile::TheoraFile(const std::filesystem::path& file) {
  try {
    Headers headers;
    ReadOggPackets(file, "\x80theora", [&](ogg_packet& packet) {
      // Without a decoder yet, the packet is a header or the first frame. Read does not use up
      // that frame, so it goes on to AddFrame below.
      if (!decoder_) {
        if (headers.Read(packet)) return;
        StartDecoder(headers);
      }
      AddFrame(packet);
    });
    if (frames_.empty()) throw FatalError("it has no pictures");
  } catch (const FatalError& cause) {
    throw FatalError(fmt::format("Cannot read the film {}: {}", file.string(), cause.what()));
  }
}

void TheoraFile::StartDecoder(const Headers& headers) {
  const th_info& info = headers.info;
  framesPerSecond_ = static_cast<double>(info.fps_numerator) / info.fps_denominator;
  corner_ = {static_cast<int>(info.pic_x), static_cast<int>(info.pic_y)};
  size_ = {static_cast<int>(info.pic_width), static_cast<int>(info.pic_height)};
  format_ = info.pixel_fmt;
  // The decoder allocates the whole coded frame, of which the picture may be only a part, so the
  // coded size is what counts.
  if (std::max(info.frame_width, info.frame_height) > kLongestSide) {
    throw FatalError(
        fmt::format("it is {} x {} pixels, and more than {} on a side is not supported",
                    info.frame_width, info.frame_height, kLongestSide));
  }
  if (framesPerSecond_ < kLeastFramesPerSecond) {
    throw FatalError(
        fmt::format("it shows {:.3g} frames a second, and fewer than {} is not supported",
                    framesPerSecond_, kLeastFramesPerSecond));
  }
  if (size_.Area() > 0) decoder_.reset(th_decode_alloc(&info, headers.setup));
  if (!decoder_) throw FatalError("its headers are damaged");
}

// A packet without a position gets -1 from th_granule_frame, and so takes the next free number.
// With frames 0 to 4 stored, a packet numbered 7 leaves empty packets at 5 and 6 and lands at 7.
void TheoraFile::AddFrame(const ogg_packet& packet) {
  // Some encoders leave repeated frames out, and give the next one its number instead.
  const ogg_int64_t number =
      std::max<ogg_int64_t>(th_granule_frame(decoder_.get(), packet.granulepos), FrameCount());
  // Checked before the resize, so that a wild number cannot ask for a huge allocation.
  if (number >= kMostFrames) throw FatalError("it is too long");
  frames_.resize(static_cast<std::size_t>(number));
  frames_.emplace_back(packet.packet, packet.packet + packet.bytes);
}

bool TheoraFile::DecodeUpTo(int frame) {
  frame = std::clamp(frame, 0, FrameCount() - 1);
  const auto packetOf = [this](int i) { return AsOggPacket(frames_[static_cast<std::size_t>(i)]); };
  if (frame == decoded_) return true;

  int first = frame;
  // Goes back to the nearest place where decoding can start. With frame 10 decoded and 13 wanted,
  // that is 11, or 12 or 13 if one of them is a key frame. For an earlier frame it is a key frame
  // or frame 0.
  for (; first > 0 && first != decoded_ + 1; --first) {
    ogg_packet packet = packetOf(first);
    if (th_packet_iskeyframe(&packet) == 1) break;
  }
  bool isSound = true;
  for (int i = first; i <= frame; ++i) {
    const ogg_packet packet = packetOf(i);
    if (th_decode_packetin(decoder_.get(), &packet, nullptr) < 0) isSound = false;
    // An empty packet only repeats the frame before, so it cannot bring the first picture.
    hasPicture_ = hasPicture_ || (isSound && packet.bytes > 0);
  }
  decoded_ = frame;
  return isSound;
}

const Bitmap& TheoraFile::Picture() {
  // Black until a frame has been decoded. Later calls write into the same bitmap, so a reference
  // from an earlier call shows the new picture too.
  if (picture_.Size() != size_) picture_ = Bitmap(size_, kBlackPixel);
  th_ycbcr_buffer planes{};
  if (hasPicture_ && th_decode_ycbcr_out(decoder_.get(), planes) == 0) {
    ConvertYCbCr(planes, format_, corner_, picture_);
  }
  return picture_;
}

}  // namespace oska
