#pragma once
// What the tests of the real program need: processes started and stopped by their ids, an
// X server of their own, the program's window driven by xdotool and captured by import, and
// the keys of a test written once, as xdotool key names, for the window and the headless run.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "headless_run.h"
#include "png_reader.h"

extern char** environ;

namespace real {

inline std::string ProgramPath() { return std::string(WELDCALC_BINARY_DIR) + "/weldcalc"; }
inline bool ProgramBuilt() { return std::filesystem::exists(ProgramPath()); }

// Bounded waits guard against hangs; they are generous and never measure anything.
constexpr double kPatienceSeconds = 10.0;

inline void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The one way the fixtures wait: asks `done` until it holds, `seconds` at most; whether it held.
inline bool WaitUntil(const std::function<bool()>& done, double seconds = kPatienceSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Pause(0.01);
  }
  return true;
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "weldcalc-real-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The environment of this process with some variables set (a value) or removed (nullopt).
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

inline std::vector<std::string> Environment(const EnvironmentChanges& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    std::string text = *entry;
    if (!changes.count(text.substr(0, text.find('=')))) result.push_back(text);
  }
  for (const auto& [name, value] : changes) {
    if (value) result.push_back(name + "=" + *value);
  }
  return result;
}

// A child process; standard output and error go to a file. Stopped by its id when dropped.
class Process {
 public:
  // `keepFd` stays open in the child as descriptor 3 (for Xvfb's -displayfd).
  Process(const std::vector<std::string>& arguments, const EnvironmentChanges& changes, const std::string& outputPath,
          int keepFd = -1) {
    std::vector<std::string> environment = Environment(changes);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int input = open("/dev/null", O_RDONLY);
      dup2(input, 0);
      dup2(output, 1);
      dup2(output, 2);
      if (keepFd >= 0) dup2(keepFd, 3);
      setpgid(0, 0);  // so that a terminal's signals meant for the test leave it alone
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
  }
  ~Process() { Stop(); }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Pid() const { return pid_; }

  // The exit status once the process has ended within `seconds`, else nothing.
  std::optional<int> WaitExit(double seconds = kPatienceSeconds) {
    WaitUntil([this] { return Ended(); }, seconds);
    return exitStatus_;
  }

  bool Running() { return !WaitExit(0); }

  void Stop() {
    if (pid_ <= 0 || exitStatus_) return;
    kill(pid_, SIGTERM);
    if (!WaitExit(2)) {
      kill(pid_, SIGKILL);
      WaitExit();
    }
  }

 private:
  bool Ended() {
    int status = 0;
    if (!exitStatus_ && waitpid(pid_, &status, WNOHANG) == pid_) {
      exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitStatus_.has_value();
  }

  pid_t pid_ = -1;
  std::optional<int> exitStatus_;
};

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs a shell command to its end (commands here end by themselves or carry a timeout).
inline CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, read);
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string ReadFile(const std::string& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, read);
    std::fclose(file);
  }
  return text;
}

// An Xvfb server on a display number it picks itself, 24 bits deep for exact colours.
class XServer {
 public:
  explicit XServer(const TempDir& scratch) {
    int fds[2];
    if (pipe(fds) != 0) return;
    // -noreset: the keys mapped below would go when the last client leaves.
    server_.emplace(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24",
                                             "-noreset", "-nolisten", "tcp"},
                    EnvironmentChanges{}, scratch / "xvfb.log", fds[1]);
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, static_cast<int>(kPatienceSeconds * 1000)) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
    if (Ready()) MapSpareKeys();
  }
  bool Ready() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }
  void Stop() { server_.reset(); }

 private:
  // xdotool types a character missing from the keymap by mapping a spare key code for the
  // moment, and under load the key can arrive after that mapping is gone. The characters the
  // tests type beyond the keymap get a key code of their own, once.
  void MapSpareKeys() {
    CommandResult keymap = RunCommand("env DISPLAY=" + display_ + " xmodmap -pke");
    std::istringstream lines(keymap.output);
    std::string spare;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string keycode, code, equals, keysym;
      if (words >> keycode >> code >> equals && keycode == "keycode" && !(words >> keysym)) spare = code;
    }
    if (spare.empty() || RunCommand("env DISPLAY=" + display_ + " xmodmap -e 'keycode " + spare + " = eacute'").status != 0) {
      ADD_FAILURE() << "no spare key code for eacute\n" << keymap.output;
    }
  }

  std::optional<Process> server_;
  std::string display_;
};

// The keys of a test as xdotool key names, separated by blanks; the same keys as the bytes
// the headless driver reads (a key without a character code is a 0 and its scan code).
inline std::string HeadlessKeys(const std::string& keyNames) {
  static const std::map<std::string, std::string> named = {
      {"Return", "\r"}, {"BackSpace", "\b"}, {"Tab", "\t"}, {"Escape", "\x1b"}, {"space", " "},
      {"period", "."}, {"minus", "-"}, {"eacute", "\xe9"},
      {"Up", std::string("\0H", 2)}, {"Down", std::string("\0P", 2)}, {"Left", std::string("\0K", 2)},
      {"Right", std::string("\0M", 2)}, {"Home", std::string("\0G", 2)}, {"End", std::string("\0O", 2)},
      {"Prior", std::string("\0I", 2)}, {"Next", std::string("\0Q", 2)}, {"Insert", std::string("\0R", 2)},
      {"Delete", std::string("\0S", 2)}, {"F1", std::string("\0;", 2)}, {"F10", std::string("\0D", 2)},
      {"F11", std::string("\0\x85", 2)}, {"F12", std::string("\0\x86", 2)},
      {"Shift_L", ""}, {"Control_L", ""}, {"Alt_L", ""}, {"Num_Lock", ""}};
  std::istringstream names(keyNames);
  std::string keys;
  for (std::string name; names >> name;) {
    if (auto found = named.find(name); found != named.end()) {
      keys += found->second;
    } else if (name.size() == 1) {
      keys += name;
    } else {
      ADD_FAILURE() << "no headless bytes for the key " << name;
    }
  }
  return keys;
}

struct PixelDifference {
  bool sameSize = false;
  int differing = 0;
  int firstX = -1, firstY = -1;
};

inline PixelDifference Compare(const RgbImage& shot, const ScreenModel& screen) {
  PixelDifference difference;
  difference.sameSize = shot.ok && shot.width == screen.Width() && shot.height == screen.Height();
  if (!difference.sameSize) return difference;
  std::vector<Rgb> expected = screen.ToRgb();
  for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
    const std::uint8_t* got = &shot.rgb[static_cast<std::size_t>(i) * 3];
    if (got[0] != expected[i].r || got[1] != expected[i].g || got[2] != expected[i].b) {
      if (difference.differing++ == 0) {
        difference.firstX = i % screen.Width();
        difference.firstY = i / screen.Width();
      }
    }
  }
  return difference;
}

inline std::ostream& operator<<(std::ostream& out, const PixelDifference& difference) {
  if (!difference.sameSize) return out << "the window's size differs from the screen's";
  return out << difference.differing << " pixels differ, the first at x " << difference.firstX << ", y "
             << difference.firstY;
}

// build/weldcalc (or a stand-in, `command`) in its window on a server of its own. The
// window is taken once the server shows it (mapped and viewable: a program names its window
// before it maps it, and a window not yet shown cannot take the focus), and once it has the
// focus, which the keys go to; on a server of its own, the only window captioned Untitled is
// the program's. Ready says why not when either does not happen within the patience.
class ProgramWindow {
 public:
  ProgramWindow(const TempDir& scratch, EnvironmentChanges environment = {},
                const std::vector<std::string>& command = {ProgramPath()})
      : scratch_(scratch), server_(scratch) {
    if (!server_.Ready()) {
      problem_ = "the X server gave no display number";
      return;
    }
    environment["DISPLAY"] = server_.Display();
    program_.emplace(command, environment, scratch / "program.log");
    problem_ = FindShownWindow();
    if (problem_.empty()) problem_ = TakeFocus();
  }

  ::testing::AssertionResult Ready() const {
    if (problem_.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problem_;
  }
  Process& Program() { return *program_; }
  const std::string& Display() const { return server_.Display(); }
  void StopServer() { server_.Stop(); }
  std::string Log() const { return ReadFile(scratch_ / "program.log"); }
  const std::string& Window() const { return window_; }

  CommandResult Xdotool(const std::string& arguments, const std::string& prefix = "") const {
    return RunCommand(prefix + "env DISPLAY=" + server_.Display() + " xdotool " + arguments);
  }

  void Type(const std::string& keyNames) {
    if (!keyNames.empty()) Xdotool("key --delay 15 " + keyNames);
  }

  // Types text as the headless driver reads it, "\r" for Enter (printable characters only).
  void TypeText(const std::string& text) {
    std::size_t start = 0;
    for (std::size_t end; start <= text.size(); start = end + 1) {
      end = std::min(text.find('\r', start), text.size());
      std::string chunk = text.substr(start, end - start);
      if (!chunk.empty()) Xdotool("type --delay 15 -- '" + chunk + "'");
      if (end < text.size()) Type("Return");
    }
  }

  // The window's place and size as xdotool reports them ("Geometry: 640x400"), read from the
  // server alone: unlike a screenshot, it sends the window no events.
  std::string Geometry() const { return Xdotool("getwindowgeometry " + window_).output; }

  RgbImage Screenshot() const {
    std::string path = scratch_ / "shot.png";
    std::filesystem::remove(path);
    RunCommand("env DISPLAY=" + server_.Display() + " /usr/bin/import -window " + window_ + " png:" + path);
    return ReadPng(path);
  }

  // Waits until the window shows exactly the screen (the flow runs apart, so it may lag).
  PixelDifference WaitUntilShowing(const ScreenModel& screen) const {
    PixelDifference difference;
    WaitUntil([&] {
      difference = Compare(Screenshot(), screen);
      return difference.sameSize && difference.differing == 0;
    });
    return difference;
  }

  // Asks the window to close as a window manager does (WM_DELETE_WINDOW).
  CommandResult Close() const {
    return RunCommand("env DISPLAY=" + server_.Display() + " /usr/bin/python3 " + WELDCALC_SOURCE_DIR +
                      "/tests/real/close_window.py " + window_);
  }

 private:
  // The first line of xdotool's answer when it is a window id, else nothing.
  static std::string WindowId(const CommandResult& answer) {
    std::string line = answer.output.substr(0, answer.output.find('\n'));
    bool id = answer.status == 0 && !line.empty() && std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isdigit(c); });
    return id ? line : "";
  }

  std::string FindShownWindow() {
    bool shown = WaitUntil([this] {
      window_ = WindowId(Xdotool("search --onlyvisible --name '^Untitled$'"));
      return !window_.empty() || !program_->Running();
    });
    if (!window_.empty()) return "";
    if (!shown) return "no window captioned Untitled was shown within " + std::to_string(int(kPatienceSeconds)) + " s";
    return "the program ended with status " + std::to_string(*program_->WaitExit(0)) +
           " before its window was shown";
  }

  // xdotool's windowfocus --sync gives up after a while and still reports success, so the
  // focus is read back.
  std::string TakeFocus() {
    std::string focused;
    bool taken = WaitUntil([this, &focused] {
      Xdotool("windowfocus " + window_);
      focused = WindowId(Xdotool("getwindowfocus"));
      return focused == window_;
    });
    if (taken) return "";
    return "the window " + window_ + " did not take the focus within " + std::to_string(int(kPatienceSeconds)) +
           " s (it stayed on " + (focused.empty() ? "no window" : focused) + ")";
  }

  const TempDir& scratch_;
  XServer server_;
  std::optional<Process> program_;
  std::string window_;
  std::string problem_;  // why the window is not ready, or nothing
};

}  // namespace real
