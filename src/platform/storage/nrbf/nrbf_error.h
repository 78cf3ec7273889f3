// The one error of reading an [MS-NRBF] stream: its bytes or its graph are not as expected.
#pragma once

#include <stdexcept>

namespace oska {

class NrbfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace oska
