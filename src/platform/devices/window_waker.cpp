#include "platform/devices/window_waker.h"

#include <X11/Xlib.h>

namespace {

Display* wakerConnection = nullptr;
XErrorHandler previousHandler = nullptr;

// An event already on its way when the window closed can meet a window that no longer
// exists; that error concerns nobody, so only errors of other connections are passed on.
int IgnoreWakerErrors(Display* display, XErrorEvent* error) {
  if (display == wakerConnection) return 0;
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

WindowWaker::~WindowWaker() {
  if (!connection_) return;
  XCloseDisplay(connection_);
  if (wakerConnection == connection_) {
    XSetErrorHandler(previousHandler);
    wakerConnection = nullptr;
  }
}

bool WindowWaker::Connect() {
  XInitThreads();  // this connection is used from the flow's thread
  connection_ = XOpenDisplay(nullptr);
  return connection_ != nullptr;
}

std::string WindowWaker::DisplayName() { return XDisplayName(nullptr); }

void WindowWaker::Attach(unsigned long window) {
  std::lock_guard lock(mutex_);
  window_ = window;
  // Installed once the window exists, after freeglut has set up its own handler.
  if (wakerConnection != connection_) {
    wakerConnection = connection_;
    previousHandler = XSetErrorHandler(IgnoreWakerErrors);
  }
}

void WindowWaker::Detach() {
  std::lock_guard lock(mutex_);
  window_ = 0;
}

void WindowWaker::Wake() {
  std::lock_guard lock(mutex_);
  if (window_ == 0 || pending_) return;
  pending_ = true;
  XEvent event{};
  event.xexpose.type = Expose;
  event.xexpose.display = connection_;
  event.xexpose.window = window_;
  event.xexpose.count = 0;
  XSendEvent(connection_, window_, False, ExposureMask, &event);
  XFlush(connection_);
}

void WindowWaker::Redrawing() {
  std::lock_guard lock(mutex_);
  pending_ = false;
}
