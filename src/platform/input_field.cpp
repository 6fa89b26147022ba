// Reading one typed value at a prompt: the keys edit the entry, the screen echoes it.
#include "platform/entry_rules.h"
#include "platform/operations.h"
#include "platform/runtime.h"
#include "platform/screen_access.h"

namespace {

constexpr double kBellSeconds = 0.25;

// Shows the prompt and "? ", then takes keys until Enter; returns the text typed.
std::string ReadEntry(std::string_view prompt, EntryType type) {
  PrintText(std::string(prompt) + "? ", NoLineEnd);
  EntryEditor editor(type);
  EchoTrail trail;  // what the echo covered, so that Backspace can put it back
  for (;;) {
    const EntryStep step = editor.Apply(WaitForKey());
    switch (step.kind) {
      case EntryStep::Kind::Appended:
        ChangeScreen([&step, &trail](ScreenModel& screen) { screen.Echo(step.echo, trail); });
        break;
      case EntryStep::Kind::Erased:
        ChangeScreen([&trail](ScreenModel& screen) { screen.EraseBack(trail); });
        break;
      case EntryStep::Kind::Bell:
        Runtime::Current().Time().Sleep(kBellSeconds);
        break;
      case EntryStep::Kind::Done:
        ChangeScreen([](ScreenModel& screen) { screen.NewLine(); });
        return editor.Typed();
      case EntryStep::Kind::Ignored:
      case EntryStep::Kind::Refused:
        break;
    }
  }
}

}  // namespace

void InputField(std::string_view prompt, Number& value) {
  value = NumberFromEntry(ReadEntry(prompt, EntryType::Number));
}

void InputField(std::string_view prompt, WholeNumber& value) {
  value = WholeNumberFromEntry(ReadEntry(prompt, EntryType::WholeNumber));
}

void InputField(std::string_view prompt, TextValue& value) {
  value = TextFromEntry(ReadEntry(prompt, EntryType::Text));
}
