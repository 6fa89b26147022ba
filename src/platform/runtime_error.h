#pragma once
// Run-time errors travel as exceptions to the start-up routine, which hands them to the
// program's error handler. Ending the program is a second exception that unwinds the flow.

namespace error_number {
constexpr int kIllegalFunctionCall = 5;
constexpr int kOverflow = 6;
constexpr int kDivisionByZero = 11;
}  // namespace error_number

struct RuntimeError {
  int number;
};

// The program ends: the credits key, or the window closed while the flow waited.
struct ProgramEnd {};

// The headless driver's keys ran out while the program waited for one.
struct KeysExhausted {};

[[noreturn]] inline void RaiseError(int number) { throw RuntimeError{number}; }
