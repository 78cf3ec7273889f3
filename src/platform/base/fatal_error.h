// Something that the game cannot run without is missing: a display, an asset.
#pragma once

#include <stdexcept>

namespace oska {

// `main` prints the message as one line and exits, so the message names the cause in plain words.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace oska
