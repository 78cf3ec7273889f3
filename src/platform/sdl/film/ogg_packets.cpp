/*
 * Picks one stream out of an Ogg file by the bytes that its first page starts with. PageReader
 * turns chunks of the file into whole pages, and Stream turns the pages of one serial number into
 * packets. ReadOggPackets joins the two until the stream's last page; HasOggStream needs the pages
 * alone.
 */
#include "platform/sdl/film/ogg_packets.h"

#include <cstdio>

#include "platform/base/fatal_error.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

class PageReader {
 public:
  explicit PageReader(const std::filesystem::path& file) : in_(OpenAsset(file)) {
    ogg_sync_init(&sync_);
  }
  ~PageReader() { ogg_sync_clear(&sync_); }
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;

  // The page holds until the next call.
  ogg_page Next() {
    constexpr long kChunk = 1 << 16;
    ogg_page page{};
    // Pageout gives 0 while it needs more bytes, and less than 0 if it had to skip some to find a
    // page. Such a gap counts as damage here, though libogg could go on after it.
    for (int result = 0; (result = ogg_sync_pageout(&sync_, &page)) != 1;) {
      if (result < 0) throw FatalError("a page is damaged");
      const std::size_t count = std::fread(ogg_sync_buffer(&sync_, kChunk), 1, kChunk, in_.get());
      if (count == 0) throw FatalError("it ends too soon");
      ogg_sync_wrote(&sync_, static_cast<long>(count));
    }
    return page;
  }

 private:
  ReadStream in_;
  ogg_sync_state sync_{};
};

class Stream {
 public:
  explicit Stream(int serialNumber) { ogg_stream_init(&state_, serialNumber); }
  ~Stream() { ogg_stream_clear(&state_); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  bool HasEnded() { return ogg_stream_eos(&state_) != 0; }

  // Passes over a page of another stream.
  void Read(ogg_page page, const std::function<void(ogg_packet&)>& take) {
    if (ogg_stream_pagein(&state_, &page) != 0) return;
    ogg_packet packet{};
    // Zero means that no whole packet is left. One that runs on into the next page waits in state_
    // for the next Read.
    while (const int result = ogg_stream_packetout(&state_, &packet)) {
      if (result < 0) throw FatalError("a page is missing");
      take(packet);
    }
  }

 private:
  ogg_stream_state state_{};
};

std::string_view BodyOf(const ogg_page& page) {
  return {reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len)};
}

}  // namespace

void ReadOggPackets(const std::filesystem::path& file, std::string_view signature,
                    const std::function<void(ogg_packet&)>& take) {
  PageReader pages(file);
  ogg_page first = pages.Next();
  while (ogg_page_bos(&first) && !BodyOf(first).starts_with(signature)) first = pages.Next();
  // The pages that begin streams come before all others in an Ogg file, so the search ends at the
  // first page of another kind.
  if (!ogg_page_bos(&first)) throw FatalError("a track is missing");

  Stream stream(ogg_page_serialno(&first));
  // This page has already left the reader, so without this the stream would lose its first packet.
  stream.Read(first, take);
  while (!stream.HasEnded()) stream.Read(pages.Next(), take);
}

bool HasOggStream(const std::filesystem::path& file, std::string_view signature) {
  PageReader pages(file);
  for (ogg_page page = pages.Next(); ogg_page_bos(&page); page = pages.Next()) {
    if (BodyOf(page).starts_with(signature)) return true;
  }
  return false;
}

}  // namespace oska
