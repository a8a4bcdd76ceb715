/*
 * Measures simulated and monotonic time from the same moment in Awake and, late in each headless
 * frame, sleeps off any lead; because the start is fixed, an overlong sleep shortens later ones.
 */
#include "game/content/WallClockPacer.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace game {

void WallClockPacer::Awake() {
  wallStart_ = engine::Clock::MonotonicNow();
  simulatedStart_ = engine::Time::realtimeSinceStartup();
}

void WallClockPacer::LateUpdate() {
  if (!engine::Application::isHeadless()) return;
  std::chrono::duration<double> simulated(engine::Time::realtimeSinceStartup() - simulatedStart_);
  // With 2.0 s simulated and 1.5 s really passed, the lead is 0.5 s; a slow run gives a negative
  // value and no sleep.
  auto ahead = simulated - (engine::Clock::MonotonicNow() - wallStart_);
  if (ahead.count() > 0) std::this_thread::sleep_for(ahead);
}

}  // namespace game
