// Times how long a window takes to show its answer to a key: from a key press sent through
// XTest until the X server reports the window drawn (XDamage). The window is one that the
// caller found shown and gave the focus (bench/window_session.sh). The keys named on the
// command line are sent in turn, two to warm up and then fifty timed ones; each timed key's
// seconds are printed on a line of their own. With --changes, every key's frame must also
// change the window's pixels, so that the time is that of the frame showing the key and not
// of some other one.
// usage: key_echo [--changes] WINDOW KEYSYM...   (e.g. key_echo --changes 0x400002 1 BackSpace)
#include <poll.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpKeys = 2;
constexpr int kTimedKeys = 50;
// A frame later than this is a fault of its own, not a figure; so is drawing that goes on
// for this long.
constexpr auto kFrameDeadline = std::chrono::seconds(2);
// No drawing for this long after a frame: the window is done with the key.
constexpr auto kQuietTime = std::chrono::milliseconds(30);

struct Options {
  bool changes = false;
  Window window = 0;
  std::vector<KeyCode> keys;
};

Options ReadOptions(Display* display, int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--changes") {
      options.changes = true;
      continue;
    }
    if (options.window == 0) {
      char* end = nullptr;
      options.window = std::strtoul(argv[i], &end, 0);
      if (*end != '\0' || options.window == 0) throw std::runtime_error("no window id \"" + std::string(argument) + "\"");
      continue;
    }
    KeySym symbol = XStringToKeysym(argv[i]);
    KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) throw std::runtime_error("no key for \"" + std::string(argument) + "\" in the keymap");
    options.keys.push_back(code);
  }
  if (options.keys.empty()) throw std::runtime_error("usage: key_echo [--changes] WINDOW KEYSYM...");
  return options;
}

class DamageWatch {
 public:
  DamageWatch(Display* display, Window window) : display_(display) {
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display, &event_, &error) || !XDamageQueryVersion(display, &major, &minor)) {
      throw std::runtime_error("the X server has no DAMAGE");
    }
    event_ += XDamageNotify;
    damage_ = XDamageCreate(display, window, XDamageReportRawRectangles);
  }
  ~DamageWatch() { XDamageDestroy(display_, damage_); }
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;

  // Waits until something is drawn in the window or `until` passes; false when it passed.
  bool WaitForDrawing(Clock::time_point until) {
    while (true) {
      while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == event_) return true;
      }
      auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
      if (left <= 0) return false;
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1, static_cast<int>(left));
    }
  }

  // Waits until the window has drawn nothing for kQuietTime.
  void WaitForQuiet() {
    Clock::time_point until = Clock::now() + kFrameDeadline;
    while (WaitForDrawing(Clock::now() + kQuietTime)) {
      if (Clock::now() > until) throw std::runtime_error("the window kept drawing without a key");
    }
  }

 private:
  Display* display_;
  int event_ = 0;
  Damage damage_ = 0;
};

class WindowPixels {
 public:
  WindowPixels(Display* display, Window window) : display_(display), window_(window) {}

  std::vector<char> Take() const {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window_, &attributes);
    XImage* image = XGetImage(display_, window_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) throw std::runtime_error("cannot read the window's pixels (is it whole on the screen?)");
    std::vector<char> bytes(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return bytes;
  }

 private:
  Display* display_;
  Window window_;
};

void PressAndRelease(Display* display, KeyCode key) {
  XTestFakeKeyEvent(display, key, True, CurrentTime);
  XTestFakeKeyEvent(display, key, False, CurrentTime);
  XFlush(display);
}

void RequireFocus(Display* display, Window window) {
  Window focused = 0;
  int revert = 0;
  XGetInputFocus(display, &focused, &revert);
  if (focused != window) throw std::runtime_error("the window does not have the focus");
}

int Measure(Display* display, int argc, char** argv) {
  Options options = ReadOptions(display, argc, argv);
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) throw std::runtime_error("the X server has no XTEST");
  RequireFocus(display, options.window);
  DamageWatch damage(display, options.window);
  WindowPixels pixels(display, options.window);

  std::vector<double> seconds;
  for (int sent = 0; sent < kWarmUpKeys + kTimedKeys; ++sent) {
    damage.WaitForQuiet();
    std::vector<char> before = options.changes ? pixels.Take() : std::vector<char>{};
    Clock::time_point pressed = Clock::now();
    PressAndRelease(display, options.keys[sent % options.keys.size()]);
    if (!damage.WaitForDrawing(pressed + kFrameDeadline)) throw std::runtime_error("a key brought no frame");
    Clock::time_point drawn = Clock::now();
    if (options.changes && pixels.Take() == before) throw std::runtime_error("a key's frame left the pixels as they were");
    if (sent >= kWarmUpKeys) seconds.push_back(std::chrono::duration<double>(drawn - pressed).count());
  }
  for (double s : seconds) std::printf("%.6f\n", s);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "key_echo: cannot open the display\n");
    return 1;
  }
  int status = 1;
  try {
    status = Measure(display, argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "key_echo: %s\n", failure.what());
  }
  XCloseDisplay(display);
  return status;
}
