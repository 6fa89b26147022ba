#pragma once
// Typed entry: which texts a prompt accepts for each type of value, how keys edit the
// entry, and what value an accepted entry gives.
#include <string>
#include <string_view>

#include "platform/numbers.h"

enum class EntryType { Number, WholeNumber, Text };

// Whether the whole text typed so far is a valid (possibly still incomplete) entry of the type.
bool IsValidEntry(EntryType type, std::string_view typed);

Number NumberFromEntry(std::string_view typed);
WholeNumber WholeNumberFromEntry(std::string_view typed);
TextValue TextFromEntry(std::string_view typed);

// What one key does to an entry in progress.
struct EntryStep {
  enum class Kind {
    Ignored,   // nothing happens
    Refused,   // the key would make the entry invalid: taken back without a message
    Appended,  // `echo` was added to the entry (one character, or blanks for Tab)
    Erased,    // the last character was deleted
    Bell,      // the bell: pause a quarter of a second, nothing stored
    Done,      // Enter: the entry ends
  };
  Kind kind = Kind::Ignored;
  std::string echo;
};

// The entry of one prompt. A key is one character, or a 0 followed by a code for a key
// without a character code.
class EntryEditor {
 public:
  explicit EntryEditor(EntryType type) : type_(type) {}
  EntryStep Apply(std::string_view key);
  const std::string& Typed() const { return typed_; }

 private:
  EntryType type_;
  std::string typed_;
};
