/*
 * Reaches freeglut's window through the current GLX display and drawable. It also sets
 * process-wide Xlib handlers: an error handler that drops errors about one window id and passes
 * the rest to the handler it replaced, and a connection exit handler that runs the stored onLost
 * callback.
 */
#include "platform/devices/window/x11_window.h"

#include <GL/glx.h>
#include <X11/Xutil.h>

#include <atomic>

namespace {

std::atomic<unsigned long> ignoredWindow = 0;
XErrorHandler previousErrorHandler = nullptr;
std::function<void()> onLost;

int IgnoreWindowErrors(Display* display, XErrorEvent* error) {
  if (ignoredWindow != 0 && error->resourceid == ignoredWindow) return 0;
  return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

// Xlib's own handler prints two lines of its own; the program says it in one, in `onLost`.
int QuietIoError(Display*) { return 0; }

void ConnectionLost(Display*, void*) {
  if (onLost) onLost();
}

}  // namespace

unsigned long CurrentXWindow() { return glXGetCurrentDrawable(); }

void FixCurrentWindowSize(int width, int height) {
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize;
  hints.min_width = hints.max_width = width;
  hints.min_height = hints.max_height = height;
  XSetWMNormalHints(glXGetCurrentDisplay(), glXGetCurrentDrawable(), &hints);
}

_XDisplay* CurrentDisplay() { return glXGetCurrentDisplay(); }
int DisplayDescriptor(_XDisplay* connection) { return ConnectionNumber(connection); }
bool EventsQueued(_XDisplay* connection) { return XEventsQueued(connection, QueuedAlready) > 0; }

void IgnoreErrorsAbout(unsigned long window) {
  // Only a call made while no window is ignored installs the handler, so a later id just replaces
  // the ignored one without chaining the handler onto itself.
  if (ignoredWindow.exchange(window) == 0) previousErrorHandler = XSetErrorHandler(IgnoreWindowErrors);
}

void OnDisplayLost(std::function<void()> lost) { onLost = std::move(lost); }

void WatchConnection(_XDisplay* connection) {
  // The I/O error handler is process-wide and set again on each call; the exit handler is set for
  // this connection alone.
  XSetIOErrorHandler(QuietIoError);
  XSetIOErrorExitHandler(connection, ConnectionLost, nullptr);
}
