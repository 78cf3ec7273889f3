#include "platform/base/log.h"

#include <cstdio>
#include <string>
#include <vector>

namespace oska {
namespace {

std::vector<const LogCapture::Sink*>& Sinks() {
  static std::vector<const LogCapture::Sink*> sinks;
  return sinks;
}

std::string OnOneLine(std::string_view entry) {
  std::string line;
  for (const char c : entry) {
    switch (c) {
      case '\n': line += "\\n"; break;
      case '\r': line += "\\r"; break;
      default: line += c;
    }
  }
  return line;
}

}  // namespace

void WriteLogEntry(std::string_view entry) {
  std::string line = OnOneLine(entry);
  if (!Sinks().empty()) {
    (*Sinks().back())(line);
    return;
  }
  line += '\n';
  // Not fmt::print, which throws: a closed standard error is no reason to stop the game.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

LogCapture::LogCapture(Sink sink) : sink_(std::move(sink)) { Sinks().push_back(&sink_); }

LogCapture::~LogCapture() { std::erase(Sinks(), &sink_); }

}  // namespace oska
