#pragma once
// Keeps a headless run from running ahead of the wall clock. Headless frames advance a
// simulated clock as fast as the machine allows, while an SDK on its own threads answers in
// wall-clock time; with this component in a scene, the scene's real-time waits (a 5 s
// configuration timeout, a script's `waitfor … 20`) last about as long as they say. Does
// nothing in a window, where the display paces the frames.

#include "engine/core/Clock.h"
#include "engine/core/Component.h"

namespace game {

class WallClockPacer : public engine::Component {
 public:
  bool operator==(const WallClockPacer&) const = default;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Runtime<engine::Clock::Monotonic::time_point> wallStart_;
  engine::Runtime<double> simulatedStart_{0};  // Time::realtimeSinceStartup at Awake, seconds
};

}  // namespace game
