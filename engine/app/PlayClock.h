#pragma once
// PlayClock: times a frame loop from the moment play began, so that the start of a run (a
// sign-in screen paced on the wall clock, a loading scene) stays out of the figure. Play begins
// at the first scene load that a predicate accepts (any load without one); until then frames,
// game time and wall time count from the clock's creation.

#include <cstdint>
#include <string>

#include "engine/app/RunLimits.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"

namespace engine {

class Scene;

class PlayClock {
 public:
  using StartsWith = RunLimits::StartsWith;
  /// Starts counting now, and again when the current engine opens the first scene that
  /// `startsWith` accepts (the first scene it opens, when empty).
  explicit PlayClock(StartsWith startsWith = {});
  ~PlayClock();
  PlayClock(const PlayClock&) = delete;
  PlayClock& operator=(const PlayClock&) = delete;

  /// Counts a frame that has run.
  void CountFrame() { ++frames_; }

  /// One line: the frames, game seconds and wall seconds since play began, and their ratio,
  /// e.g. `Play time: 5400 frames, 90.000 game s in 0.800 wall s since scene 'Play' opened
  /// (112.50x real time)`.
  std::string Report() const;

 private:
  void Restart();

  StartsWith startsWith_;
  bool started_ = false;
  std::string scene_;  // the scene play began with
  std::int64_t frames_ = 0;
  double gameStart_ = 0;
  Clock::Monotonic::time_point wallStart_;
  Event<const Scene&, const Scene&>::Token sceneToken_ = 0;
};

}  // namespace engine
