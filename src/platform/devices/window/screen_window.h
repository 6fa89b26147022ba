#pragma once
// The program's window (freeglut): shows the screen model one window pixel per screen pixel,
// takes the active screen's size, turns key presses into keyboard-buffer keys and runs the
// event loop on the main thread. The loop sleeps until the display, the flow (through the
// waker), the watch or an ending signal has something for it, and redraws only when woken.
#include <atomic>

#include "platform/devices/window/window_waker.h"
#include "platform/devices/window/window_watch.h"
#include "platform/runtime.h"
#include "platform/shown_frame.h"

class ScreenWindow {
 public:
  // Opens the window, whole on the screen; the display must be reachable (freeglut exits
  // otherwise), which `watch`, already connected, has found.
  ScreenWindow(Runtime& runtime, WindowWaker& waker, WindowWatch& watch);
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // Why the event loop ended.
  struct End {
    enum class Cause { FlowEnded, Closed, Destroyed, Signal } cause;
    int signal = 0;  // for Cause::Signal
  };
  // Runs the event loop until the flow has ended, the user closes the window, the window is
  // destroyed from outside, or one of the ending signals arrives on `signals`.
  End Run(int signals);
  // Closes the window at once (it may be gone already) and lets go of the display.
  void Close();
  // Any thread: the program's flow is over, the window is to close.
  void FlowEnded();

 private:
  static void OnDisplay();
  static void OnReshape(int width, int height);
  static void OnKeyboard(unsigned char key, int x, int y);
  static void OnSpecial(int key, int x, int y);
  static void OnClose();

  // Sleeps until one of the descriptors has something; returns a signal number or 0.
  int Sleep(int signals);
  void Draw();
  void Reshaped(int width, int height);

  Runtime& runtime_;
  WindowWaker& waker_;
  WindowWatch& watch_;
  int window_ = 0;  // freeglut's id
  int width_ = 0;  // the active screen's size, as last drawn
  int height_ = 0;
  int shownWidth_ = 0;  // the window's size, as last reported
  int shownHeight_ = 0;
  ShownFrame frame_;
  bool woken_ = false;       // the next redraw is the flow's: only changed rows need drawing
  bool wholeFrame_ = true;   // the window's size was (re)reported: draw everything
  bool resizeAsked_ = false;  // by Draw, for freeglut's next pass
  bool closed_ = false;
  std::atomic<bool> flowEnded_ = false;
};
