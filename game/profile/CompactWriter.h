#pragma once
// Writes a JSON value as compact text, byte for byte what Json::dump() writes, but several
// times faster on save files, whose text is mostly plain ASCII strings and integers: those
// are copied directly, and every other string or number goes through dump() itself.

#include <string>

#include "game/profile/Json.h"

namespace game {

class CompactWriter {
 public:
  /// The compact text of `value`. Throws Json::type_error for a string that is not UTF-8,
  /// as dump() does.
  static std::string Write(const Json& value);
};

}  // namespace game
