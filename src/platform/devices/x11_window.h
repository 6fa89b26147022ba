#pragma once
// What the window needs of X11 beyond freeglut, kept apart because Xlib's names clash with
// the runtime's. Both work on freeglut's current window, on the main thread.

// The X window id of freeglut's current window.
unsigned long CurrentXWindow();
// Tells the window manager that the window has this size and no other.
void FixCurrentWindowSize(int width, int height);
