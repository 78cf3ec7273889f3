// The log: diagnostics for developers, one line an entry, on standard error. Main thread only.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace oska {

// Writes one entry. A line break inside it is written as the two characters "\n".
void WriteLogEntry(std::string_view entry);

template <class... A>
void Log(fmt::format_string<A...> format, A&&... arguments) {
  WriteLogEntry(fmt::format(format, std::forward<A>(arguments)...));
}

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
