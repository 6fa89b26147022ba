/*
 * Attempt runs one write and reports a runtime_error it throws, with the driver's prefix, and
 * records it, so later writes still run.
 */
#include "output_failures.h"

#include <cstdio>
#include <stdexcept>

void ReportFailure(const std::exception& failure) {
  std::fprintf(stderr, "weldcalc-headless: %s\n", failure.what());
}

void OutputFailures::Attempt(const std::function<void()>& write) {
  try {
    write();
  } catch (const std::runtime_error& failure) {
    ReportFailure(failure);
    any_ = true;
  }
}
