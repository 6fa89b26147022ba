#pragma once
// Keys read from a file (the headless driver's standard input) as the program needs them,
// one read at a time, so that memory does not grow with the length of the input.
#include <cstddef>
#include <string>

#include "platform/key_buffer.h"

class KeyStream {
 public:
  // The most bytes one read takes: the keys waiting in the buffer come from one read.
  static constexpr std::size_t kReadSize = 4096;

  // Reads from the open file `fd`; `name` names it in a read error's message.
  KeyStream(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

  // Pushes the next keys into `keys`: at least one, unless the input has ended. A 0 byte at
  // the end of a read is held until the next read brings the byte that goes with it.
  // Throws std::runtime_error ("NAME: reason") when a read fails.
  void Refill(KeyBuffer& keys);

 private:
  int fd_;
  std::string name_;
  bool holdingZero_ = false;
  bool ended_ = false;
};
