#pragma once
// Automation scripts: one command a line, '#' starts a comment. Names with spaces are written
// in double quotes. Commands:
//   wait SECONDS                 game time
//   waitfor NAME [TIMEOUT]       until an active object of that name exists (default 10 s)
//   tap NAME                     press and release at the centre of the active object NAME
//   tapat X Y                    screen pixels, origin at the top left
//   drag X1 Y1 X2 Y2 [SECONDS]   press at the first point, slide to the second, release (0.3 s)
//   key KEY                      press and release a key (SDL key name, lower case)
//   type TEXT                    the rest of the line, as typed text
//   screenshot FILE
//   expect-active NAME | expect-inactive NAME | expect-text NAME TEXT
//   quit
// NAME is an object name or a '/'-separated path of names, matched from the end.

#include <string>
#include <variant>
#include <vector>

namespace engine {

struct ScriptCommand {
  enum class Kind {
    Wait, WaitFor, Tap, TapAt, Drag, Key, Type, Screenshot, ExpectActive, ExpectInactive, ExpectText, Quit
  };
  Kind kind;
  int line = 0;         ///< 1-based line in the script
  std::string source;   ///< the line as written, for messages
  std::string name;     ///< object name or path; key name; file
  std::string text;     ///< typed or expected text
  double number = 0;    ///< seconds, timeout or x
  double number2 = 0;   ///< y
  double x2 = 0, y2 = 0;  ///< drag: where it ends
  double seconds = 0;     ///< drag: how long it takes
};

struct ScriptError {
  std::string message;  ///< "line N: …"
};

/// Parses a whole script. Returns the commands or the first problem.
std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(const std::string& text);

}  // namespace engine
