#pragma once
// When a frame loop stops on its own, besides Application::Quit().

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct RunLimits {
  /// Stop after this many frames.
  std::optional<std::int64_t> frames;
  /// Stop once this much game time (Time::time()) has passed, seconds.
  std::optional<double> seconds;
  /// Write a PNG of the last frame here (empty: none).
  std::string screenshotPath;
};

}  // namespace engine
