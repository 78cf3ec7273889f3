// Learns from the X server when another program's window appears, so that the program itself needs
// no code for being measured.
#pragma once

#include <memory>

namespace oska {

bool HasDisplay();

class WindowWatch {
 public:
  WindowWatch();
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  // The id of the next window to be shown since the watch began. Throws if none is.
  unsigned long WaitForWindow();

 private:
  struct Connection;  // keeps Xlib's many macros to itself

  std::unique_ptr<Connection> connection_;
};

}  // namespace oska
