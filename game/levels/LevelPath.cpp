/*
 * Strips a known prefix from a resource path and reads the remainder as a decimal level number.
 */
#include "game/levels/LevelPath.h"

#include <charconv>

namespace game::levels {

int LevelNumberOf(std::string_view path, std::string_view prefix) {
  if (!path.starts_with(prefix)) return 0;
  const std::string_view digits = path.substr(prefix.size());
  int level = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  // Parsing must consume the whole remainder, so "12b" gives 0 rather than 12.
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? level
                                                                                         : 0;
}

}  // namespace game::levels
