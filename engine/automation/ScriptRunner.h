#pragma once
// Runs a parsed automation script against the live game, one command after another, as a
// timed sequence on a persistent object. Taps are real pointer input (press in one frame,
// release in the next). When the script ends the application quits with status 0; a failed
// command prints "SCRIPT:LINE: command: what was found" to standard error and quits with 1.
// A name that matches several active objects fails the command, listing their paths. `list`
// prints the active objects with their screen rectangles on standard output.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/automation/Script.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ScriptRunner : public Component {
 public:
  bool operator==(const ScriptRunner&) const = default;
  /// Writes a PNG of the last rendered frame; returns false with a reason on failure.
  using Screenshotter = std::function<bool(const std::string& path, std::string& error)>;

  /// Creates a persistent runner for the commands; `scriptName` prefixes failure messages.
  static ScriptRunner* Launch(std::vector<ScriptCommand> commands, std::string scriptName,
                              Screenshotter screenshot);

 protected:
  void Start() override;

 private:
  Coroutine Run();
  Coroutine Execute(const ScriptCommand& c);
  Coroutine Tap(Vec2 screen);
  Coroutine Drag(Vec2 from, Vec2 to, double seconds);
  void Fail(const ScriptCommand& c, const std::string& found);
  /// The one active object the command names, or null after failing the command.
  GameObject* FindOne(const ScriptCommand& c);

  std::vector<ScriptCommand> commands_;
  std::string scriptName_;
  std::shared_ptr<const Screenshotter> screenshot_;  // shared by copies
  Runtime<bool> failed_{false};
};

}  // namespace engine
