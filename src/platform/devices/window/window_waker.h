#pragma once
// Wakes the window's event loop from the program's flow: the loop sleeps on this
// descriptor beside the display's, so nothing polls while the program is idle. Wakes that
// come before the loop looks are coalesced into one.

class WindowWaker {
 public:
  WindowWaker();
  ~WindowWaker();
  WindowWaker(const WindowWaker&) = delete;
  WindowWaker& operator=(const WindowWaker&) = delete;

  // Any thread: asks for a redraw.
  void Wake();
  // The descriptor the event loop waits on; readable once woken.
  int Descriptor() const { return descriptor_; }
  // The event loop, before it reads what to show: later changes need a new wake.
  void Clear();

 private:
  int descriptor_ = -1;
};
