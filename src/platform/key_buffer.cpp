/*
 * Keys and pauses wait in one deque guarded by mutex_, with each taker first running the pauses at
 * its front and then, if nothing is left, asking onEmpty_ to push more, both with the lock
 * released. Push and PushBytes wake the waiters on ready_ once their entries are in. Close sets
 * closed_ so that every wait, current or later, ends.
 */
#include "platform/key_buffer.h"

#include "platform/runtime_error.h"

void KeyBuffer::Push(std::string key) {
  {
    std::lock_guard lock(mutex_);
    keys_.push_back({std::move(key)});
  }
  ready_.notify_all();
}

void KeyBuffer::PushPause(double seconds) {
  std::lock_guard lock(mutex_);
  keys_.push_back({std::string(), seconds});
}

std::size_t KeyBuffer::PushBytes(std::string_view bytes, bool moreToCome) {
  std::size_t taken = 0;
  {
    std::lock_guard lock(mutex_);
    while (taken < bytes.size()) {
      const bool zero = bytes[taken] == '\0';
      const bool last = taken + 1 == bytes.size();
      // A 0 byte that ends the chunk while more is to come is left for the next call: "a\0" gives
      // the key "a" and returns 1, so the caller must send the 0 again ahead of the next bytes.
      if (zero && last && moreToCome) break;
      // A 0 not at the end joins the byte after it as one two-byte key ("\0H").
      const std::size_t length = zero && !last ? 2 : 1;
      keys_.push_back({std::string(bytes.substr(taken, length))});
      taken += length;
    }
  }
  ready_.notify_all();
  return taken;
}

void KeyBuffer::RunPauses(std::unique_lock<std::mutex>& lock) {
  while (!keys_.empty() && keys_.front().key.empty()) {
    double seconds = keys_.front().pause;
    keys_.pop_front();
    if (onPause_) {
      // The lock is dropped around the callback so that it can push keys (which locks mutex_)
      // without blocking on the lock held here.
      lock.unlock();
      onPause_(seconds);
      lock.lock();
    }
  }
}

void KeyBuffer::RunPausesAndRefill(std::unique_lock<std::mutex>& lock) {
  RunPauses(lock);
  if (keys_.empty() && onEmpty_) {
    lock.unlock();
    onEmpty_();
    lock.lock();
  }
}

std::string KeyBuffer::TryTake() {
  std::unique_lock lock(mutex_);
  RunPausesAndRefill(lock);
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front().key);
  keys_.pop_front();
  return key;
}

std::string KeyBuffer::Take() {
  std::unique_lock lock(mutex_);
  RunPausesAndRefill(lock);
  // In Stop mode the flow ends only once the pauses and the refill have left nothing and Close has
  // not been called; a closed buffer ends with ProgramEnd instead.
  if (whenEmpty_ == WhenEmpty::Stop && keys_.empty() && !closed_) throw KeysExhausted{};
  ready_.wait(lock, [this] { return closed_ || !keys_.empty(); });
  if (closed_) throw ProgramEnd{};
  std::string key = std::move(keys_.front().key);
  keys_.pop_front();
  return key;
}

void KeyBuffer::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  ready_.notify_all();
}
