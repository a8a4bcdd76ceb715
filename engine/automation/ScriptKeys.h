#pragma once
// The key names a script's `key` command accepts: the names the SDL back end gives key events
// (SDL's key names in lower case), for the keys a game's tests press.

#include <string>
#include <string_view>

namespace engine {

/// True when `name` (lower case) is a key a script may press.
bool IsScriptKey(std::string_view name);

/// Every accepted name on one line, for error messages and the README.
std::string ScriptKeyList();

}  // namespace engine
