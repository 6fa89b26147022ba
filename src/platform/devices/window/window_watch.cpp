/*
 * Watches one window for destruction over a second Xlib connection: Watch asks for its structure
 * events and hands a broken connection to the OnDisplayLost callback, and WindowGone drains the
 * queue until a DestroyNotify for that window arrives. Connect must succeed before the other
 * calls.
 */
#include "platform/devices/window/window_watch.h"

#include <X11/Xlib.h>

#include "platform/devices/window/x11_window.h"

WindowWatch::~WindowWatch() {
  if (connection_) XCloseDisplay(connection_);
}

bool WindowWatch::Connect() {
  connection_ = XOpenDisplay(nullptr);
  return connection_ != nullptr;
}

std::string WindowWatch::DisplayName() { return XDisplayName(nullptr); }

void WindowWatch::Watch(unsigned long window) {
  window_ = window;
  WatchConnection(connection_);
  XSelectInput(connection_, window, StructureNotifyMask);
  XFlush(connection_);
}

int WindowWatch::Descriptor() const { return ConnectionNumber(connection_); }

bool WindowWatch::WindowGone() {
  while (!gone_ && XPending(connection_) > 0) {
    XEvent event;
    XNextEvent(connection_, &event);
    // The loop stops as soon as this turns true, so once set it is never cleared.
    gone_ = event.type == DestroyNotify && event.xdestroywindow.window == window_;
  }
  return gone_;
}
