#pragma once
// Sends the printer page once ten quiet seconds have passed since text was last added to
// it. A thread of its own sleeps until the page is due, or until new text moves that moment.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/runtime.h"

class PrinterSender {
 public:
  explicit PrinterSender(Runtime& runtime);
  ~PrinterSender();  // stops the thread; the page still pending is the flow's end's affair
  PrinterSender(const PrinterSender&) = delete;
  PrinterSender& operator=(const PrinterSender&) = delete;

 private:
  void Run();

  Runtime& runtime_;
  std::mutex mutex_;
  std::condition_variable changed_;
  unsigned long additions_ = 0;  // text added so far: a change tells the thread to look again
  bool stop_ = false;
  std::thread thread_;
};
