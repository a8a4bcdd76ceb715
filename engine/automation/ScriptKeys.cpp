/*
 * Decides which key names a script may press and lists them for messages. Both functions read the
 * same two tables, so a key added to a table is accepted and listed together, while the letter,
 * digit and function key ranges are written out separately in each function.
 */
#include "engine/automation/ScriptKeys.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr std::array<std::string_view, 24> kNamedKeys = {
    "return",      "escape",   "backspace", "tab",          "space",      "delete",
    "insert",      "home",     "end",       "pageup",       "pagedown",   "left",
    "right",       "up",       "down",      "left ctrl",    "right ctrl", "left shift",
    "right shift", "left alt", "right alt", "keypad enter", "capslock",   "menu"};
constexpr std::string_view kPunctuation = "-=[]\\;',./`";

// The number must fill the whole rest of the name: "f12" passes, "f1x" stops early, "f13" is out
// of range and "f01" is refused for its leading zero.
bool IsFunctionKey(std::string_view name) {
  if (name.size() < 2 || name.front() != 'f') return false;
  int n = 0;
  auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
  return ec == std::errc() && end == name.data() + name.size() && name[1] != '0' && n >= 1 &&
         n <= 12;
}

}  // namespace

bool IsScriptKey(std::string_view name) {
  if (name.size() == 1) {
    char c = name.front();
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kPunctuation.find(c) != std::string_view::npos;
  }
  return IsFunctionKey(name) ||
         std::find(kNamedKeys.begin(), kNamedKeys.end(), name) != kNamedKeys.end();
}

std::string ScriptKeyList() {
  std::string list = "a-z, 0-9, f1-f12";
  for (std::string_view name : kNamedKeys) (list += ", ") += name;
  for (char c : kPunctuation) (list += ", ") += c;
  return list;
}

}  // namespace engine
