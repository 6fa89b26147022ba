#include "app/program.h"
#include "platform/numbers.h"
#include "platform/operations.h"
#include "platform/runtime_error.h"

// A run-time error abandons whatever screen raised it: the exception unwinds the screen
// and the menu, the handler reports it, and the menu starts afresh from this loop, so
// nothing piles up however many errors a run sees. ProgramEnd and KeysExhausted are not
// caught here: they end the flow.
void MainModule() {
  SetArithmeticMode();
  SetScreenMode(ScreenMode::Text);
  SetColors(7, 9, 0);
  for (;;) {
    try {
      MainMenu();
    } catch (const RuntimeError& error) {
      ErrorHandler(error.number);
    }
  }
}
