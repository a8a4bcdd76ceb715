#pragma once
// The diagnostic log. One global switch drops every line (the first scene turns it off; the
// `--log` flag keeps it on). Lines go to a sink, standard error unless a test installs its own.
// Code that must always reach standard error writes there directly, not through this log.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  /// Writes an informational line. Any thread.
  static void Log(std::string_view message);
  /// Writes a warning line. Any thread.
  static void LogWarning(std::string_view message);
  /// Writes an error line. Any thread.
  static void LogError(std::string_view message);

  /// Turns every kind of line on or off. Off drops lines before they reach the sink.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  /// Replaces where lines go; an empty sink restores standard error. Returns the old sink.
  static Sink SetSink(Sink sink);
};

/// Installs a sink for the life of the object and collects every line; restores the old sink
/// on destruction. For tests.
class ScopedLogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  std::vector<Line> Lines() const;
  /// True when some line of the given level contains the text.
  bool Contains(std::string_view text, LogLevel level) const;
  /// True when some line of any level contains the text.
  bool Contains(std::string_view text) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  Debug::Sink previous_;
};

}  // namespace engine
