#pragma once
// The frame clocks. Game time is the real frame delta clamped to maximumDeltaTime and then
// multiplied by timeScale; real (unscaled) time is never clamped or scaled. Both deltas stay
// constant through a frame and can be read from any hook.

#include <cstdint>

namespace engine {

class Time {
 public:
  /// Scaled game seconds of this frame.
  static float deltaTime();
  /// Unscaled real seconds of this frame.
  static float unscaledDeltaTime();
  /// Scaled game seconds since start.
  static double time();
  /// Unscaled seconds since start, counting time spent without frames (in the background).
  static double unscaledTime();
  static double realtimeSinceStartup() { return unscaledTime(); }
  static float timeScale();
  /// Takes effect from the next read on; never touches real time.
  static void SetTimeScale(float scale);
  /// Frames stepped so far; the first frame is 1.
  static std::int64_t frameCount();
  /// The longest game delta of one frame, in seconds (default 1/3).
  static constexpr float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine
