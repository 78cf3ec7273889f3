/*
 * Listens on the X server's root window for top-level windows being mapped. The constructor
 * subscribes and WaitForWindow takes the first such event from the queue, so the watch must exist
 * before the program to be observed is started.
 */
#include "programs/bench/window_watch.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <stdexcept>

namespace oska {
namespace {

using DisplayPtr = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

DisplayPtr Connect() { return {XOpenDisplay(nullptr), XCloseDisplay}; }

}  // namespace

bool HasDisplay() {
  // Kept open, or a virtual server would restart whenever the last window has closed.
  static const DisplayPtr display = Connect();
  return display != nullptr;
}

struct WindowWatch::Connection {
  DisplayPtr display = Connect();
};

WindowWatch::WindowWatch() : connection_(std::make_unique<Connection>()) {
  Display* display = connection_->display.get();
  if (!display) throw std::runtime_error("The display has gone");
  XSelectInput(display, XDefaultRootWindow(display), SubstructureNotifyMask);
  // Waits until the server has handled the subscription; otherwise a program started right after
  // could map its window unnoticed. False keeps events already queued.
  XSync(display, False);
}

WindowWatch::~WindowWatch() = default;

unsigned long WindowWatch::WaitForWindow() {
  constexpr int kPatienceMilliseconds = 10'000;
  Display* display = connection_->display.get();
  pollfd socket{XConnectionNumber(display), POLLIN};
  XEvent event;
  // The check reads what has arrived without blocking, so poll sleeps only when no MapNotify is at
  // hand. Other traffic wakes it and starts the ten seconds anew.
  while (!XCheckTypedEvent(display, MapNotify, &event)) {
    if (poll(&socket, 1, kPatienceMilliseconds) <= 0) throw std::runtime_error("No window showed");
  }
  return event.xmap.window;
}

}  // namespace oska
