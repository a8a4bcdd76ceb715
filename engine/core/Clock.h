#pragma once
// Clocks that are not the frame clock: a monotonic clock for waits between threads, and the
// UTC time and local date, which tests can set. Game code never reads the system clock itself.

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

struct LocalDate {
  int year = 1970;
  int month = 1;  ///< 1…12
  int day = 1;    ///< 1…31
  int dayOfYear = 1;  ///< 1…366
  bool operator==(const LocalDate&) const = default;
};

class Clock {
 public:
  using Monotonic = std::chrono::steady_clock;

  /// Milliseconds since the Unix epoch, UTC. Any thread.
  static std::int64_t UtcNowMilliseconds();
  /// Today's date in the device's time zone. Any thread.
  static LocalDate Today();
  /// A real monotonic time point for deadlines between threads; never simulated.
  static Monotonic::time_point MonotonicNow() { return Monotonic::now(); }

  /// Pins the UTC clock (milliseconds since the epoch); nullopt returns to the system clock.
  static void SetUtcOverride(std::optional<std::int64_t> utcMilliseconds);
  /// Pins the local date; nullopt returns to the system clock.
  static void SetDateOverride(std::optional<LocalDate> date);
  /// The date for a calendar day, with its day of the year filled in.
  static LocalDate MakeDate(int year, int month, int day);
};

}  // namespace engine
