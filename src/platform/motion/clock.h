// Game time. It stands still within a frame and moves only when the engine steps, so a test can
// run an hour of play in seconds.
#pragma once

namespace oska {

class Clock {
 public:
  static double Now() { return now_; }
  static float Delta() { return delta_; }

  // Sixty frames of 1/60 s must count as a second, whatever their sum rounds to.
  static bool HasReached(double time) { return now_ >= time - 1e-4; }

  static void Advance(float seconds) {
    now_ += seconds;
    delta_ = seconds;
  }
  static void Reset() { now_ = 0; }

 private:
  static inline double now_ = 0;
  static inline float delta_ = 0;
};

}  // namespace oska
