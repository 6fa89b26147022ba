/*
 * Reads freeglut's current GLX drawable and display, and pins that window's size by giving the
 * window manager equal minimum and maximum sizes.
 */
#include "platform/devices/x11_window.h"

#include <GL/glx.h>
#include <X11/Xutil.h>

unsigned long CurrentXWindow() { return glXGetCurrentDrawable(); }

void FixCurrentWindowSize(int width, int height) {
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize;
  hints.min_width = hints.max_width = width;
  hints.min_height = hints.max_height = height;
  XSetWMNormalHints(glXGetCurrentDisplay(), glXGetCurrentDrawable(), &hints);
}
