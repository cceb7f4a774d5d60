/*
 * Feeds a timer hub numbered ticks by hand, so nothing waits on real time, and counts the handler
 * calls that result. Timers join a hub at construction, start with a period in milliseconds and
 * fire as advanceTo moves the hub on.
 */
#include <gtest/gtest.h>

#include "platform/Timers.h"

using namespace iv;

TEST(Timers, IntervalsRoundUpToTheSystemTick) {
  // The cases fit a 55 ms tick: 1000 needs 19, as 18 reach only 990.
  struct Case { int ms, ticks; } cases[] = {{0, 0}, {1, 1}, {10, 1}, {30, 1}, {50, 1}, {55, 1}, {56, 2}, {100, 2}, {1000, 19}};
  for (const auto& c : cases) EXPECT_EQ(TimerPeriodTicks(c.ms), c.ticks) << c.ms;
}

TEST(Timers, FireOnTheirPeriodAndStopAtIntervalZero) {
  TimerHub hub;
  Timer fast(hub, "fast"), slow(hub, "slow");
  int f = 0, s = 0;
  fast.onTick = [&] { ++f; };
  slow.onTick = [&] { ++s; };
  fast.start(10);
  slow.start(100);
  for (int t = 1; t <= 10; ++t) hub.advanceTo(t);
  EXPECT_EQ(f, 10);
  EXPECT_EQ(s, 5);
  fast.setInterval(0);  // enabled, but stopped
  hub.advanceTo(11);
  EXPECT_EQ(f, 10);
  EXPECT_FALSE(fast.running());
}

TEST(Timers, LateTimersFireOnceWithoutCatchingUp) {
  TimerHub hub;
  Timer a(hub, "a"), b(hub, "b");
  int na = 0, nb = 0;
  a.onTick = [&] { ++na; };
  b.onTick = [&] { ++nb; };
  a.start(50);
  b.start(200);
  hub.hold(true);  // a blocking sound
  hub.advanceTo(40);
  hub.hold(false);
  EXPECT_EQ(na, 0);
  hub.advanceTo(41);
  EXPECT_EQ(na, 1);
  EXPECT_EQ(nb, 1);
  hub.advanceTo(42);
  EXPECT_EQ(na, 2);
  EXPECT_EQ(nb, 1);
}

// Both timers are due at tick 1; first runs first and stops second, whose pending call must then
// be dropped.
TEST(Timers, AHandlerMayStopOrStartAnyTimer) {
  TimerHub hub;
  Timer first(hub, "first"), second(hub, "second");
  int n2 = 0;
  first.onTick = [&] { second.stop(); first.stop(); };
  second.onTick = [&] { ++n2; };
  first.start(1);
  second.start(1);
  hub.advanceTo(1);
  EXPECT_EQ(n2, 0);
  EXPECT_FALSE(first.running());
  second.start(1);
  hub.advanceTo(2);
  EXPECT_EQ(n2, 1);
}
