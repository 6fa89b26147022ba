// weldcalc: the program in its window. The program's flow runs on a thread of its own; the
// window, its events and its drawing run on the main thread.
#include <iostream>
#include <string>
#include <thread>

#include "app/program.h"
#include "platform/clock.h"
#include "platform/devices/cups_printer.h"
#include "platform/devices/openal_tone.h"
#include "platform/devices/printer_sender.h"
#include "platform/devices/screen_window.h"
#include "platform/devices/window_waker.h"
#include "platform/runtime.h"

int main() {
  // freeglut would end the process with a message of its own: say it plainly first.
  WindowWaker waker;
  if (!waker.Connect()) {
    std::string name = WindowWaker::DisplayName();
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
  runtime.OnScreenChanged([&waker] { waker.Wake(); });

  ScreenWindow window(runtime, waker);
  PrinterSender sender(runtime);
  std::thread flow([&] {
    runtime.RunFlow(MainModule);
    window.FlowEnded();
  });

  window.Run();
  // Closing the window ends the flow at whatever key it waits for.
  runtime.Keys().Close();
  flow.join();
  printer.Finish();
  tone.Close();
  return 0;
}
