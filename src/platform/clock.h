#pragma once
// Time as the runtime sees it: the real clock sleeps, the virtual one advances at once.

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds since an arbitrary start
  virtual void Sleep(double seconds) = 0;
};

class RealClock final : public Clock {
 public:
  double Now() const override;
  void Sleep(double seconds) override;
};

class VirtualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void Sleep(double seconds) override {
    if (seconds > 0) now_ += seconds;
  }

 private:
  double now_ = 0;
};
