#include "key_stream.h"

#include <unistd.h>

#include <cerrno>

#include "platform/file_output.h"

void KeyStream::Refill(KeyBuffer& keys) {
  char bytes[kReadSize + 1];
  while (!ended_) {
    // The held 0 byte, if any, goes in front of what this read brings.
    const std::size_t held = holdingZero_ ? 1 : 0;
    bytes[0] = '\0';
    const ssize_t count = read(fd_, bytes + held, kReadSize);
    if (count < 0) throw FileError(name_, errno);
    ended_ = count == 0;
    const std::size_t size = held + static_cast<std::size_t>(count);
    const std::size_t taken = keys.PushBytes({bytes, size}, !ended_);
    holdingZero_ = taken < size;
    if (taken > 0) return;
  }
}
