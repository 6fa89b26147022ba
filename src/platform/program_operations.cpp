// Operations on the program's run rather than its screen: the beep, the random generator and
// the end.
#include "platform/operations.h"
#include "platform/runtime.h"
#include "platform/runtime_error.h"

void Beep() {
  Runtime& runtime = Runtime::Current();
  runtime.Tones().StartTone(783.99, 0.2);
  runtime.Time().Sleep(0.25);
  runtime.Tones().EndTone();
}

Number RandomNumber() { return Runtime::Current().NextRandom(); }

void EndProgram() { throw ProgramEnd{}; }
