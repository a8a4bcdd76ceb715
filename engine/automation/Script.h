#pragma once
// Automation scripts: one command a line, '#' starts a comment. Names with spaces are written
// in double quotes. Commands:
//   wait SECONDS                 game time
//   waitfor NAME [TIMEOUT]       until exactly one active object of that name exists (10 s)
//   tap NAME                     press and release at the centre of the active object NAME
//   tapat X Y                    screen pixels, origin at the top left
//   drag X1 Y1 X2 Y2 [SECONDS]   press at the first point, slide to the second, release (0.3 s)
//   key KEY                      press and release a key (ScriptKeyList() names them)
//   type TEXT                    the rest of the line, as typed text
//   screenshot FILE
//   expect-active NAME | expect-inactive NAME | expect-text NAME TEXT
//   list [NAME]                  print the active objects (or those NAME matches) on stdout
//   quit
// NAME is an object name or a '/'-separated path of names, matched from the end. Durations are
// finite and at most a day; coordinates are finite and not negative.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct ScriptCommand {
  enum class Kind {
    Wait,
    WaitFor,
    Tap,
    TapAt,
    Drag,
    Key,
    Type,
    Screenshot,
    ExpectActive,
    ExpectInactive,
    ExpectText,
    List,
    Quit
  };
  Kind kind;
  int line = 0;           ///< 1-based line in the script
  std::string source;     ///< the line as written, for messages
  std::string name;       ///< object name or path (empty for a plain `list`); key name; file
  std::string text;       ///< typed or expected text
  double number = 0;      ///< seconds, timeout or x
  double number2 = 0;     ///< y
  double x2 = 0, y2 = 0;  ///< drag: where it ends
  double seconds = 0;     ///< drag: how long it takes
  bool operator==(const ScriptCommand&) const = default;
};

struct ScriptError {
  int line = 0;         ///< 1-based line of the problem
  std::string message;  ///< what is wrong, without the file and line
};

/// Parses a whole script. Returns the commands or the first problem.
std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(std::string_view text);

/// A number as a script would write it: the shortest text that reads back the same ("0.5").
std::string FormatScriptNumber(double value);

/// `text` made safe to print on a terminal: control bytes and backslashes (and, unless
/// `keepNonAscii`, bytes from 0x80 up) become \xNN; anything past `limit` bytes becomes "...".
std::string SafeExcerpt(std::string_view text, std::size_t limit = 40, bool keepNonAscii = false);

}  // namespace engine
