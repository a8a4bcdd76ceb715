#pragma once
// Level resource paths: a folder prefix followed by "LevelN".

#include <string_view>

namespace game::levels {

/// The number N of `path` when it is `prefix` followed by N in decimal ("DM_Level/Level12" with
/// prefix "DM_Level/Level" is 12); 0 when it names no level.
int LevelNumberOf(std::string_view path, std::string_view prefix);

}  // namespace game::levels
