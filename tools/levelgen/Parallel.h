#pragma once
// Runs one job per level of a range on a few threads, the levels handed out in order.

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace levelgen {

/// Calls `job(level)` for every level in [from, to] on `threads` threads (at least one);
/// returns when every call has.
inline void ForEachLevel(int from, int to, int threads, const std::function<void(int)>& job) {
  std::atomic<int> next = from;
  auto work = [&] {
    for (int level = next++; level <= to; level = next++) job(level);
  };
  std::vector<std::jthread> pool;
  for (int i = 1; i < std::max(1, threads); ++i) pool.emplace_back(work);
  work();
}

}  // namespace levelgen
