#include "platform/base/log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace oska {
namespace {

std::vector<const LogCapture::Sink*>& Sinks() {
  static std::vector<const LogCapture::Sink*> sinks;
  return sinks;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The length of the UTF-8 character that starts the text, or 0 if it does not start with one:
// overlong forms, surrogates and numbers past U+10FFFF are not characters.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char lowest = 0x80;
  unsigned char highest = 0xbf;  // of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) length = 2;
  if (lead >= 0xe0 && lead <= 0xef) length = 3;
  if (lead >= 0xf0 && lead <= 0xf4) length = 4;
  if (lead == 0xe0) lowest = 0xa0;
  if (lead == 0xed) highest = 0x9f;
  if (lead == 0xf0) lowest = 0x90;
  if (lead == 0xf4) highest = 0x8f;
  if (length == 0 || text.size() < length || byte(1) < lowest || byte(1) > highest) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
  }
  return length;
}

// What stands for a byte or character that must not reach a terminal, or nothing if it may.
std::string Escaped(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  switch (lead) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  if (character.size() == 1 && (lead < 0x20 || lead >= 0x7f)) return fmt::format("\\x{:02x}", lead);
  // The C1 controls, U+0080 to U+009F, are two bytes: 0xc2 and 0x80 to 0x9f.
  const auto second = character.size() == 2 ? static_cast<unsigned char>(character[1]) : 0;
  if (lead == 0xc2 && second <= 0x9f) return fmt::format("U+{:04X}", second);
  return {};
}

std::string Printable(std::string_view entry) {
  std::string line;
  line.reserve(entry.size());
  while (!entry.empty()) {
    const std::size_t length = std::max<std::size_t>(CharacterLength(entry), 1);
    const std::string_view character = entry.substr(0, length);
    const std::string escaped = Escaped(character);
    line += escaped.empty() ? character : escaped;
    entry.remove_prefix(length);
  }
  return line;
}

}  // namespace

void WriteLogEntry(std::string_view entry) {
  std::string line = Printable(entry);
  if (!Sinks().empty()) {
    (*Sinks().back())(line);
    return;
  }
  line += '\n';
  // Not fmt::print, which throws: a closed standard error is no reason to stop the game.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string Excerpt(std::string_view text, std::size_t most) {
  if (text.size() <= most) return std::string(text);
  std::size_t end = most;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  return fmt::format("{}…", text.substr(0, end));
}

LimitedLog::~LimitedLog() {
  if (count_ > shown_) Log("… and {} more {}", count_ - shown_, rest_);
}

LogCapture::LogCapture(Sink sink) : sink_(std::move(sink)) { Sinks().push_back(&sink_); }

LogCapture::~LogCapture() { std::erase(Sinks(), &sink_); }

}  // namespace oska
