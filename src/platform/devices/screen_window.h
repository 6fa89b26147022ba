#pragma once
// The program's window (freeglut): shows the screen model one window pixel per screen pixel,
// takes the active screen's size, turns key presses into keyboard-buffer keys and runs the
// event loop on the main thread. It redraws only when woken by a change of the model.
#include <atomic>

#include "platform/devices/window_waker.h"
#include "platform/runtime.h"

class ScreenWindow {
 public:
  // Opens the window; the display must be reachable (freeglut exits otherwise).
  ScreenWindow(Runtime& runtime, WindowWaker& waker);
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // Runs the event loop until the user closes the window or the flow has ended.
  void Run();
  // Any thread: the program's flow is over, the window is to close.
  void FlowEnded();

 private:
  static void OnDisplay();
  static void OnReshape(int width, int height);
  static void OnKeyboard(unsigned char key, int x, int y);
  static void OnSpecial(int key, int x, int y);
  static void OnClose();

  void Draw();
  void Reshaped(int width, int height);

  Runtime& runtime_;
  WindowWaker& waker_;
  int width_ = 0;  // the active screen's size, as last drawn
  int height_ = 0;
  int shownWidth_ = 0;  // the window's size, as last reported
  int shownHeight_ = 0;
  std::atomic<bool> flowEnded_ = false;
};
