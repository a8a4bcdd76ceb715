#pragma once
// When a frame loop stops on its own, besides Application::Quit(), and what it reports.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Scene;

struct RunLimits {
  /// Stop after this many frames.
  std::optional<std::int64_t> frames;
  /// Stop once this much game time (Time::time()) has passed, seconds.
  std::optional<double> seconds;
  /// Write a PNG of the last frame here (empty: none).
  std::string screenshotPath;
  /// Log the play time at the end (Debug::Log; see PlayClock).
  bool logsPlayTime = false;
  /// The play time counts from the first scene load for which this returns true; unset, from
  /// the first scene load.
  using StartsWith = std::function<bool(const Scene& opened)>;
  StartsWith playStartsWith;
};

}  // namespace engine
