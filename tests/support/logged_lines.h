// Collects what is logged while it lives.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace oska {

class LoggedLines {
 public:
  // The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
  LogCapture capture_{[this](std::string_view line) { lines_.emplace_back(line); }};
};

}  // namespace oska
