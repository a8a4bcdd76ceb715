/*
 * Sends each message to the installed sink, or to standard error when there is none. A capture
 * swaps in a sink that stores lines and puts the earlier one back when it ends, so nested captures
 * must end in reverse order.
 */
#include "engine/core/Debug.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> g_enabled{true};
std::mutex g_sinkMutex;
Debug::Sink g_sink;

void WriteToStandardError(LogLevel level, std::string_view message) {
  // Indexed by the level's numeric value, so the order must match LogLevel.
  static constexpr std::string_view kPrefix[] = {"", "[warning] ", "[error] "};
  std::cerr << kPrefix[static_cast<int>(level)] << message << '\n';
}

void Emit(LogLevel level, std::string_view message) {
  // Tested before locking, so a disabled log drops the message without waiting for other threads.
  if (!g_enabled.load(std::memory_order_relaxed)) return;
  // The lock is held while the sink runs, so a sink must not log or replace the sink itself: the
  // mutex is not recursive.
  std::lock_guard lock(g_sinkMutex);
  if (g_sink)
    g_sink(level, message);
  else
    WriteToStandardError(level, message);
}

}  // namespace

void Debug::Log(std::string_view message) { Emit(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Emit(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Emit(LogLevel::Error, message); }
void Debug::SetEnabled(bool enabled) { g_enabled.store(enabled); }
bool Debug::IsEnabled() { return g_enabled.load(); }

Debug::Sink Debug::SetSink(Sink sink) {
  std::lock_guard lock(g_sinkMutex);
  // After the swap the parameter holds the earlier sink, which goes back to the caller.
  std::swap(g_sink, sink);
  return sink;
}

// Shared with the sink's lambda, so the lines live as long as either holder.
struct ScopedLogCapture::State {
  mutable std::mutex mutex;
  std::vector<Line> lines;
};

ScopedLogCapture::ScopedLogCapture() : state_(std::make_shared<State>()) {
  previous_ = Debug::SetSink([state = state_](LogLevel level, std::string_view text) {
    std::lock_guard lock(state->mutex);
    state->lines.push_back({level, std::string(text)});
  });
}

ScopedLogCapture::~ScopedLogCapture() { Debug::SetSink(std::move(previous_)); }

std::vector<ScopedLogCapture::Line> ScopedLogCapture::Lines() const {
  std::lock_guard lock(state_->mutex);
  // Returns a copy made under the lock, so later messages don't affect it.
  return state_->lines;
}

bool ScopedLogCapture::Contains(std::string_view text, LogLevel level) const {
  std::lock_guard lock(state_->mutex);
  for (const auto& line : state_->lines)
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  return false;
}

bool ScopedLogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(state_->mutex);
  for (const auto& line : state_->lines)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
