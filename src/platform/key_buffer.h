#pragma once
// The keyboard buffer shared by the window (which adds keys) and the program's flow
// (which takes them). A key is one character, or a 0 and a code for a key without one.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <functional>
#include <string>

class KeyBuffer {
 public:
  // What a wait does when no key is waiting: block until one comes (the window), or stop
  // the flow with KeysExhausted (a headless run, once its keys and OnEmpty's are used up).
  enum class WhenEmpty { Block, Stop };

  explicit KeyBuffer(WhenEmpty whenEmpty) : whenEmpty_(whenEmpty) {}

  void Push(std::string key);
  // A pause of virtual time before the keys pushed after it (headless key scripts);
  // `onPause` is called with its length when a wait reaches it.
  void PushPause(double seconds);
  void OnPause(std::function<void(double)> onPause) { onPause_ = std::move(onPause); }
  // Adds every key of a byte stream: each byte a key, a 0 byte and the next one together.
  // With `moreToCome`, a 0 byte at the end waits for the byte after it: it is left out, and
  // the count of bytes taken, which is returned, says so.
  std::size_t PushBytes(std::string_view bytes, bool moreToCome = false);
  // Where keys come from when none is waiting (the headless driver's standard input, read
  // as the program needs it): a take that finds the buffer empty calls it to push more.
  void OnEmpty(std::function<void()> refill) { onEmpty_ = std::move(refill); }
  std::string TryTake();  // empty when none is waiting
  // Blocks until a key comes; throws ProgramEnd once Close() was called.
  std::string Take();
  // Ends every wait, now and later, with ProgramEnd.
  void Close();

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  struct Entry {
    std::string key;
    double pause = 0;  // an entry with a pause holds no key
  };
  // Runs the pauses at the front of the buffer; called with the lock held, released inside.
  void RunPauses(std::unique_lock<std::mutex>& lock);
  // Runs the pauses, then asks onEmpty_ for keys if none is waiting; likewise with the lock.
  void RunPausesAndRefill(std::unique_lock<std::mutex>& lock);

  std::deque<Entry> keys_;
  std::function<void(double)> onPause_;
  std::function<void()> onEmpty_;
  WhenEmpty whenEmpty_;
  bool closed_ = false;
};
