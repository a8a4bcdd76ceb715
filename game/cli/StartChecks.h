#pragma once
// What the launcher checks before the game starts, so that a bad path fails at once with one
// line instead of after the whole run: the files it will write, the data folder, the script.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/automation/Script.h"

namespace game {

/// Why the game will not start: one line (without the program name) and the exit status.
struct StartRefusal {
  int status = 2;
  std::string message;
  /// The message starts with "SCRIPT:LINE:", the form of every script error, and is printed
  /// without the program's name.
  bool atScriptLine = false;
};

/// Refuses a file to be written later (`flag` names it in the message) whose folder is missing,
/// is not a folder or cannot be written in, or that is itself a folder.
std::optional<StartRefusal> CheckOutputFile(const std::string& flag, const std::string& path);

/// Creates the data folder (and its parents) when it is missing; refuses one that is not a folder
/// or cannot be created. A symbolic link to a folder is a folder.
std::optional<StartRefusal> PrepareDataFolder(const std::string& path);

/// Reads and parses the script at `path`. Problems in the text read "PATH:LINE: message".
std::variant<std::vector<engine::ScriptCommand>, StartRefusal> LoadScript(const std::string& path);

}  // namespace game
