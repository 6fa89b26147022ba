// weldcalc-headless: runs the program without a window, a sound device or a printer, in
// virtual time. Standard input is the keyboard, read as the program needs keys; the screen's
// text grid goes to standard output. A read that fails, or a printer folder that cannot take
// pages, ends the driver with one line on standard error that names the file and the reason,
// and status 1. A write that fails gets such a line too, and the other outputs are still
// written; the status is then 1. SIGTERM, SIGINT and SIGHUP remove the file being written and
// end the driver by the same signal.
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <exception>
#include <string>

#include "app/program.h"
#include "headless_run.h"
#include "key_stream.h"
#include "output_failures.h"
#include "page_files.h"
#include "platform/file_output.h"

namespace {

struct Options {
  std::string pngPath;
  std::string printerDir;
  bool beeps = false;
};

// The options, or nothing when an option is unknown or lacks its (non-empty) path.
std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool pathFollows = i + 1 < argc && argv[i + 1][0] != '\0';
    if (arg == "--png" && pathFollows) {
      options.pngPath = argv[++i];
    } else if (arg == "--printer-dir" && pathFollows) {
      options.printerDir = argv[++i];
    } else if (arg == "--beeps") {
      options.beeps = true;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Ends the process by `signal`, as if it had not been caught, once the temporary file being
// written is removed. Async-signal-safe.
void EndBySignal(int signal) {
  RemoveTemporaryFile();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
}

// The ending signals are caught, each but one that the driver was started with ignored (nohup,
// a background job), which stays ignored. The handler runs with all of them held.
void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = EndBySignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : kEndingSignals) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

// Without --printer-dir the sheets sent go nowhere (and are not kept either).
struct NoPages final : PageSink {
  void Send(const PrinterSheet&) override {}
};

void Run(const Options& options, OutputFailures& failures) {
  NoPages noPages;
  std::optional<PageFiles> pageFiles;
  if (!options.printerDir.empty()) pageFiles.emplace(options.printerDir, failures);
  HeadlessRuntime headless(pageFiles ? static_cast<PageSink*>(&*pageFiles) : &noPages);
  Runtime& runtime = headless.Get();
  KeyStream input(STDIN_FILENO, "standard input");
  runtime.Keys().OnEmpty([&] { input.Refill(runtime.Keys()); });
  runtime.RunFlow(MainModule);

  if (options.beeps) {
    failures.Attempt([&] {
      for (int i = 0; i < headless.Beeps(); ++i) Write(stderr, "standard error", "beep\n");
    });
  }
  failures.Attempt([&] {
    std::string grid;
    for (const std::string& row : TextGrid(runtime.Screen())) grid += row + '\n';
    WriteAndClose(stdout, "standard output", grid);
  });
  if (!options.pngPath.empty()) failures.Attempt([&] { WriteScreenPng(runtime.Screen(), options.pngPath); });
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fputs("usage: weldcalc-headless [--png FILE] [--printer-dir DIR] [--beeps] < keys\n", stderr);
    return 2;
  }
  // A write beyond a file-size limit then fails (File too large) and is reported like any
  // other, instead of the signal ending the driver without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // Likewise a pipe that no one reads any more (Broken pipe).
  std::signal(SIGPIPE, SIG_IGN);
  CatchEndingSignals();
  OutputFailures failures;
  try {
    Run(*options, failures);
  } catch (const std::exception& e) {
    ReportFailure(e);
    return 1;
  }
  return failures.Any() ? 1 : 0;
}
