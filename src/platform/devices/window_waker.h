#pragma once
// Wakes the window's event loop from the program's flow: an Expose event sent over an X
// connection of its own makes freeglut redraw at once, so nothing polls while the program
// is idle. Events are coalesced: one is in flight until the window has begun to redraw.
// (Xlib's names clash with the runtime's, so Xlib stays inside the .cpp files.)
#include <mutex>
#include <string>

struct _XDisplay;

class WindowWaker {
 public:
  WindowWaker() = default;
  ~WindowWaker();
  WindowWaker(const WindowWaker&) = delete;
  WindowWaker& operator=(const WindowWaker&) = delete;

  // Opens the waker's connection to the display; false when there is no display.
  bool Connect();
  // The display the program tries to reach.
  static std::string DisplayName();

  void Attach(unsigned long window);
  // The window is going away: no events from now on.
  void Detach();
  // Any thread: asks for a redraw.
  void Wake();
  // The window's thread, before it reads what to show: later changes need a new event.
  void Redrawing();

 private:
  std::mutex mutex_;
  _XDisplay* connection_ = nullptr;
  unsigned long window_ = 0;
  bool pending_ = false;
};
