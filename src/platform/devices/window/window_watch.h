#pragma once
// A connection to the display of the program's own, apart from freeglut's. It tells whether
// the display can be reached before freeglut tries (freeglut would end the process with a
// message of its own), and it sees the window destroyed from outside, which freeglut ignores.
#include <string>

struct _XDisplay;

class WindowWatch {
 public:
  WindowWatch() = default;
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  // Opens the connection; false when there is no display.
  bool Connect();
  // The display the program tries to reach.
  static std::string DisplayName();

  // Starts watching the window; its connection breaking counts as the display lost.
  void Watch(unsigned long window);
  // Readable when something about the window has come.
  int Descriptor() const;
  // Reads what has come: true once the window has been destroyed.
  bool WindowGone();

 private:
  _XDisplay* connection_ = nullptr;
  unsigned long window_ = 0;
  bool gone_ = false;
};
