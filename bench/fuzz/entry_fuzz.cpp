// Random keys into the typed-entry editor. The first byte picks the type (number, whole
// number, text); the rest are keys as the keyboard buffer splits them (a 0 byte and the
// next one form one key). After every key the entry must still be valid, hold at most 255
// characters and give a value in range; every prefix of it must be valid too, so that
// Backspace can never leave an invalid entry behind.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/entry_rules.h"
#include "platform/key_buffer.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckValue(EntryType type, const std::string& typed) {
  switch (type) {
    case EntryType::Number:
      Check(std::isfinite(NumberFromEntry(typed)));
      break;
    case EntryType::WholeNumber: {
      // Read again by the C library: the decimal form as it stands, the ampersand forms
      // as 16-bit patterns.
      const bool ampersand = !typed.empty() && typed[0] == '&';
      const int radix = !ampersand ? 10 : (typed.size() > 1 && (typed[1] | 0x20) == 'h') ? 16 : 8;
      const long value = std::strtol(typed.c_str() + (ampersand ? std::min<std::size_t>(2, typed.size()) : 0),
                                     nullptr, radix);
      const long expected = ampersand ? static_cast<std::int16_t>(static_cast<std::uint16_t>(value)) : value;
      Check(WholeNumberFromEntry(typed) == expected);
      break;
    }
    case EntryType::Text:
      Check(TextFromEntry(typed).size() <= typed.size());
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto type = static_cast<EntryType>(data[0] % 3);
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  KeyBuffer keys(KeyBuffer::WhenEmpty::Stop);
  keys.PushBytes(bytes);
  EntryEditor editor(type);
  for (std::string key = keys.TryTake(); !key.empty(); key = keys.TryTake()) {
    const std::string before = editor.Typed();
    const EntryStep step = editor.Apply(key);
    const std::string& typed = editor.Typed();
    switch (step.kind) {
      case EntryStep::Kind::Appended:
        Check(!step.echo.empty() && typed == before + step.echo);
        break;
      case EntryStep::Kind::Erased:
        Check(typed.size() + 1 == before.size() && before.compare(0, typed.size(), typed) == 0);
        break;
      default:
        Check(step.echo.empty() && typed == before);
        break;
    }
    Check(typed.size() <= 255);
    Check(IsValidEntry(type, typed));
    CheckValue(type, typed);
    if (step.kind == EntryStep::Kind::Done) break;
  }
  const std::string& typed = editor.Typed();
  for (std::size_t length = 0; length < typed.size(); ++length) {
    Check(IsValidEntry(type, std::string_view(typed).substr(0, length)));
  }
  return 0;
}
