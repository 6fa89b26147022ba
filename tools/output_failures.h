#pragma once
// The headless driver's outputs are each attempted on their own: a write that fails is told
// at once on standard error and the run goes on to the other outputs; the driver's status
// then says that one failed.
#include <exception>
#include <functional>

// Writes "weldcalc-headless: WHAT" as one line on standard error.
void ReportFailure(const std::exception& failure);

class OutputFailures {
 public:
  // Runs `write`; a std::runtime_error it throws ("NAME: reason") is reported and counted.
  void Attempt(const std::function<void()>& write);
  bool Any() const { return any_; }

 private:
  bool any_ = false;
};
