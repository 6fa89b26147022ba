#include "platform/devices/window/window_waker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

WindowWaker::WindowWaker() : descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

WindowWaker::~WindowWaker() { close(descriptor_); }

void WindowWaker::Wake() {
  const std::uint64_t one = 1;
  // Fails only when the counter is full, and then a wake is pending anyway.
  [[maybe_unused]] ssize_t written = write(descriptor_, &one, sizeof one);
}

void WindowWaker::Clear() {
  std::uint64_t count = 0;
  [[maybe_unused]] ssize_t read = ::read(descriptor_, &count, sizeof count);
}
