#pragma once
// Timers as the old desktop had them: objects with an interval and an enabled
// flag, ticked one at a time from the event loop on the system tick.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace iv {

// The old desktop delivered timer messages on its ~55 ms system tick; every
// sequence of the game is paced for that, so every interval is rounded up to it.
inline constexpr int SystemTickMs = 55;

// Whole system ticks between two firings of a timer with this interval.
constexpr int TimerPeriodTicks(int intervalMs) {
  return intervalMs <= 0 ? 0 : (intervalMs + SystemTickMs - 1) / SystemTickMs;
}

class TimerHub;

class Timer {
 public:
  Timer(TimerHub& hub, std::string name);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  // Runs while enabled with a non-zero interval.
  bool running() const { return enabled_ && interval_ > 0; }

  // Changing either value restarts the countdown, as on the old desktop.
  void setInterval(int ms);
  void setEnabled(bool on);
  // The usual "Interval = n: Enabled = True" pair.
  void start(int ms) { setInterval(ms); setEnabled(true); }
  // "Interval = 0: Enabled = False".
  void stop() { setInterval(0); setEnabled(false); }

  std::function<void()> onTick;

 private:
  friend class TimerHub;
  void restart();
  TimerHub& hub_;
  std::string name_;
  int interval_ = 0;
  bool enabled_ = false;
  std::int64_t dueTick_ = 0;
};

// Owns the system tick count and fires due timers. A late timer fires once;
// there is no burst of catch-up ticks.
class TimerHub {
 public:
  std::int64_t now() const { return tick_; }
  // Move to system tick t and fire every timer that is due, each once.
  void advanceTo(std::int64_t t);
  // While held (a blocking sound), ticks pass without firing anything.
  void hold(bool on) { held_ = on; }
  bool held() const { return held_; }
  const std::vector<Timer*>& timers() const { return timers_; }

 private:
  friend class Timer;
  std::int64_t tick_ = 0;
  bool held_ = false;
  std::vector<Timer*> timers_;
};

}  // namespace iv
