/*
 * Answers time and date queries from a pinned value if one is set, otherwise from the system. One
 * mutex guards both pins, which are independent: pinning the UTC time leaves the date alone.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

std::mutex g_mutex;
std::optional<std::int64_t> g_utc;
std::optional<LocalDate> g_date;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

std::int64_t Clock::UtcNowMilliseconds() {
  {
    std::lock_guard lock(g_mutex);
    if (g_utc) return *g_utc;
  }
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalDate Clock::Today() {
  {
    std::lock_guard lock(g_mutex);
    if (g_date) return *g_date;
  }
  // localtime_r fills a local struct rather than a shared one, so threads can call this at once.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void Clock::SetUtcOverride(std::optional<std::int64_t> utcMilliseconds) {
  std::lock_guard lock(g_mutex);
  g_utc = utcMilliseconds;
}

void Clock::SetDateOverride(std::optional<LocalDate> date) {
  std::lock_guard lock(g_mutex);
  g_date = date;
}

LocalDate Clock::MakeDate(int year, int month, int day) {
  static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  // The leap day counts only after February: 1 March 2024 gives 59 + 1 + 1 = 61. The month must be
  // 1 to 12, as it indexes the table.
  int dayOfYear = kDaysBefore[month - 1] + day + (month > 2 && IsLeap(year) ? 1 : 0);
  return LocalDate{year, month, day, dayOfYear};
}

}  // namespace engine
