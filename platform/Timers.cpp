#include "platform/Timers.h"

#include <utility>

namespace iv {

Timer::Timer(TimerHub& hub, std::string name) : hub_(hub), name_(std::move(name)) { hub_.timers_.push_back(this); }

void Timer::restart() { dueTick_ = hub_.tick_ + TimerPeriodTicks(interval_); }

void Timer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  restart();
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  restart();
}

void TimerHub::advanceTo(std::int64_t t) {
  if (t > tick_) tick_ = t;
  if (held_) return;
  // Each timer due now fires once, in the order the timers were made; a
  // handler may stop or start any timer, so each is checked just before.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer* tm = timers_[i];
    if (!tm->running() || tm->dueTick_ > tick_) continue;
    tm->dueTick_ = tick_ + TimerPeriodTicks(tm->interval_);
    if (tm->onTick) tm->onTick();
  }
}

}  // namespace iv
