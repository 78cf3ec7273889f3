// The log: diagnostics for developers, one line an entry, on standard error. Main thread only.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace oska {

// Writes one entry. What could drive a terminal is written as text that names it: a line break as
// the two characters "\n", another control character as "\x1b" or "U+009B", a byte that is not
// UTF-8 as "\xff".
void WriteLogEntry(std::string_view entry);

template <class... A>
void Log(fmt::format_string<A...> format, A&&... arguments) {
  WriteLogEntry(fmt::format(format, std::forward<A>(arguments)...));
}

// The start of text from a file, short enough for a log line, with "…" if there was more.
std::string Excerpt(std::string_view text, std::size_t most = 64);

// Logs the first few of a run of like entries, as for the bad values of one file, and at its end
// how many more there were: a hostile file must not flood the log.
class LimitedLog {
 public:
  // `rest` names the entries that were left out, as in "damaged preferences in FILE".
  explicit LimitedLog(std::string rest, int shown = 5) : rest_(std::move(rest)), shown_(shown) {}
  ~LimitedLog();
  LimitedLog(const LimitedLog&) = delete;
  LimitedLog& operator=(const LimitedLog&) = delete;

  template <class... A>
  void operator()(fmt::format_string<A...> format, A&&... arguments) {
    if (count_++ < shown_) Log(format, std::forward<A>(arguments)...);
  }

 private:
  std::string rest_;
  int shown_;
  int count_ = 0;
};

// While alive, takes the entries in place of standard error. The newest capture gets them.
class LogCapture {
 public:
  using Sink = std::function<void(std::string_view)>;

  explicit LogCapture(Sink sink);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  Sink sink_;
};

}  // namespace oska
