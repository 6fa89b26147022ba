#include "platform/devices/window/screen_window.h"

#include <poll.h>

#include <mutex>
#include <utility>
#include <vector>

#define GL_GLEXT_PROTOTYPES  // glWindowPos2i
#include <GL/freeglut.h>

#include "platform/devices/window/end_signals.h"
#include "platform/devices/window/window_keys.h"
#include "platform/devices/window/x11_window.h"

namespace {

ScreenWindow* active = nullptr;  // freeglut's callbacks carry no context

}  // namespace

ScreenWindow::ScreenWindow(Runtime& runtime, WindowWaker& waker, WindowWatch& watch)
    : runtime_(runtime), waker_(waker), watch_(watch) {
  active = this;
  // The program takes no command-line options, so freeglut sees none either.
  char name[] = "weldcalc";
  char* argv[] = {name, nullptr};
  int argc = 1;
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  // One buffer: a frame draws only the rows that changed over what the buffer holds.
  glutInitDisplayMode(GLUT_RGB | GLUT_SINGLE);
  {
    std::lock_guard lock(runtime_.Mutex());
    width_ = runtime_.Screen().Width();
    height_ = runtime_.Screen().Height();
  }
  glutInitWindowSize(width_, height_);
  // Without a window manager freeglut's default place is (-1, -1), a row and a column off the screen.
  glutInitWindowPosition(0, 0);
  window_ = glutCreateWindow("Untitled");
  glutDisplayFunc(OnDisplay);
  glutReshapeFunc(OnReshape);
  glutKeyboardFunc(OnKeyboard);
  glutSpecialFunc(OnSpecial);
  glutCloseFunc(OnClose);
  // The screen's pixels go to the window as they are, top row first: rows are drawn
  // downwards from a position given in window coordinates.
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelZoom(1, -1);
  FixCurrentWindowSize(width_, height_);
  IgnoreErrorsAbout(CurrentXWindow());
  WatchConnection(CurrentDisplay());
  watch_.Watch(CurrentXWindow());
}

ScreenWindow::End ScreenWindow::Run(int signals) {
  while (true) {
    glutMainLoopEvent();
    if (closed_) return {End::Cause::Closed};
    if (watch_.WindowGone()) return {End::Cause::Destroyed};
    if (flowEnded_) return {End::Cause::FlowEnded};
    // A resize asked while drawing is carried out by freeglut's next pass, not by an event.
    if (std::exchange(resizeAsked_, false)) continue;
    if (int signal = Sleep(signals)) return {End::Cause::Signal, signal};
  }
}

int ScreenWindow::Sleep(int signals) {
  // Events Xlib has already read wait in its queue, and their descriptor stays quiet.
  if (EventsQueued(CurrentDisplay())) return 0;
  pollfd sources[] = {{DisplayDescriptor(CurrentDisplay()), POLLIN, 0},
                      {watch_.Descriptor(), POLLIN, 0},
                      {waker_.Descriptor(), POLLIN, 0},
                      {signals, POLLIN, 0}};
  if (poll(sources, std::size(sources), -1) <= 0) return 0;
  if (sources[2].revents) {
    waker_.Clear();
    woken_ = true;
    glutSetWindow(window_);
    glutPostRedisplay();
  }
  return sources[3].revents ? TakeEndSignal(signals) : 0;
}

void ScreenWindow::Close() {
  glutExit();
  active = nullptr;
}

void ScreenWindow::FlowEnded() {
  flowEnded_ = true;
  waker_.Wake();
}

void ScreenWindow::OnDisplay() { active->Draw(); }
void ScreenWindow::OnReshape(int width, int height) { active->Reshaped(width, height); }

void ScreenWindow::OnKeyboard(unsigned char key, int, int) { active->runtime_.Keys().Push(KeyFromCharacter(key)); }

void ScreenWindow::OnSpecial(int key, int, int) {
  std::string code = KeyFromSpecial(key);
  if (!code.empty()) active->runtime_.Keys().Push(std::move(code));
}

void ScreenWindow::OnClose() { active->closed_ = true; }

void ScreenWindow::Draw() {
  // A redraw that freeglut asks for itself (the window mapped or exposed) draws everything.
  const bool whole = !std::exchange(woken_, false) || std::exchange(wholeFrame_, false);
  int width = 0;
  int height = 0;
  ShownFrame::Rows rows;
  {
    std::lock_guard lock(runtime_.Mutex());
    width = runtime_.Screen().Width();
    height = runtime_.Screen().Height();
    if (width == shownWidth_ && height == shownHeight_) rows = frame_.Take(runtime_.Screen(), whole);
  }
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    FixCurrentWindowSize(width, height);
    glutReshapeWindow(width, height);
    resizeAsked_ = true;
  }
  // Drawn once the window has taken the new size (the reshape asks for a redraw).
  if (shownWidth_ != width || shownHeight_ != height) return;
  if (rows.count == 0) return;

  static_assert(sizeof(Rgb) == 3);
  glWindowPos2i(0, height - rows.first);
  glDrawPixels(width, rows.count, GL_RGB, GL_UNSIGNED_BYTE, frame_.Row(rows.first));
  glFlush();
}

void ScreenWindow::Reshaped(int width, int height) {
  shownWidth_ = width;
  shownHeight_ = height;
  wholeFrame_ = true;
  glViewport(0, 0, width, height);
  // Without a window manager nothing enforces the size hints: take the screen's size back.
  if (width != width_ || height != height_) glutReshapeWindow(width_, height_);
  glutPostRedisplay();
}
