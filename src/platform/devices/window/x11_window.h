#pragma once
// What the window needs of X11 beyond freeglut, kept apart because Xlib's names clash with
// the runtime's. Everything here runs on the main thread, the only one that talks to X.
#include <functional>

struct _XDisplay;

// The X window id of freeglut's current window.
unsigned long CurrentXWindow();
// Tells the window manager that the window has this size and no other.
void FixCurrentWindowSize(int width, int height);

// freeglut's connection: the descriptor its events arrive on, and whether events already
// wait in its queue (then the descriptor may stay quiet).
_XDisplay* CurrentDisplay();
int DisplayDescriptor(_XDisplay* connection);
bool EventsQueued(_XDisplay* connection);

// Errors about `window` are ignored from now on: destroyed from outside, it can meet a
// redraw before its DestroyNotify is read, and that error must not end the process.
void IgnoreErrorsAbout(unsigned long window);

// Xlib ends the process when a connection breaks (the server stopped, the client killed);
// `lost` runs instead, on the thread that noticed, and must not return.
void OnDisplayLost(std::function<void()> lost);
// Applies OnDisplayLost to a connection.
void WatchConnection(_XDisplay* connection);
