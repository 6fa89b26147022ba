// weldcalc: the program in its window. The program's flow runs on a thread of its own; the
// window, its events and its drawing run on the main thread, the only one that talks to X.
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <string>
#include <thread>

#include "app/program.h"
#include "platform/clock.h"
#include "platform/devices/printer/cups_printer.h"
#include "platform/devices/window/end_signals.h"
#include "platform/devices/openal_tone.h"
#include "platform/devices/printer/printer_sender.h"
#include "platform/devices/window/screen_window.h"
#include "platform/devices/window/window_waker.h"
#include "platform/devices/window/window_watch.h"
#include "platform/devices/window/x11_window.h"
#include "platform/runtime.h"

int main() {
  // Before any thread starts, so that none of them takes these signals.
  const int signals = BlockEndSignals();

  // freeglut would end the process with a message of its own: say it plainly first.
  WindowWatch watch;
  if (!watch.Connect()) {
    std::string name = WindowWatch::DisplayName();
    if (name.empty()) {
      std::cerr << "weldcalc: no display to open the window on (DISPLAY is not set)\n";
    } else {
      std::cerr << "weldcalc: cannot open the display \"" << name << "\"\n";
    }
    return 1;
  }

  RealClock clock;
  CupsPrinter printer;
  OpenAlTone tone;
  Runtime runtime(KeyBuffer::WhenEmpty::Block, clock, printer, tone);
  WindowWaker waker;
  runtime.OnScreenChanged([&waker] { waker.Wake(); });

  ScreenWindow window(runtime, waker, watch);
  PrinterSender sender(runtime);
  std::thread flow([&] {
    runtime.RunFlow(MainModule);
    window.FlowEnded();
  });

  // Every ending but the credits key ends the flow at whatever key it waits for; the flow
  // hands over the pending page as it ends, and the pages waiting are given their time.
  std::atomic<bool> finished = false;
  auto finish = [&] {
    if (finished.exchange(true)) return;
    runtime.Keys().Close();
    flow.join();
    printer.Finish();
    tone.Close();
  };
  OnDisplayLost([&] {
    std::cerr << "weldcalc: the connection to the display was lost\n";
    finish();
    _exit(1);
  });

  ScreenWindow::End end = window.Run(signals);
  window.Close();
  finish();
  if (end.cause == ScreenWindow::End::Cause::Signal) RaiseAgain(end.signal);
  return 0;
}
