/*
 * Pure functions of their arguments that work out the list's contents, tile looks, star total and
 * opening position.
 */
#include "game/ui/popups/selection/LevelListRules.h"

#include <algorithm>

namespace game {

std::vector<InfoLevel> ListLevels(int count, const nlohmann::ordered_map<int, int>& recorded) {
  std::vector<InfoLevel> levels;
  // A negative count would turn into a huge size here, hence the floor at 0.
  levels.reserve(static_cast<std::size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    auto found = recorded.find(i + 1);
    levels.emplace_back(i + 1, found != recorded.end() ? found->second : 0);
  }
  return levels;
}

LevelTileLook LookOfLevel(const InfoLevel& info, int currLevel, bool hackMode) {
  if (info.level > currLevel && !hackMode) return {false, true, false, false, 0};
  // The current level shows dark stars even when some are recorded for it.
  if (info.level == currLevel) return {true, false, true, true, 0};
  return {true, false, true, true, std::clamp(info.star, 0, 3)};
}

std::string StarTotalText(int stars) {
  return std::to_string(stars) + "/" + std::to_string(kLevelListMaxStars);
}

int OpeningItem(int currLevel, int columns, int count) {
  columns = std::max(1, columns);
  int current = std::clamp(currLevel, 1, std::max(1, count)) - 1;
  // Going back one row's worth of items: level 50 in 4 columns is item 49, so the result is 45, in
  // the row above. Level 1 would give -4 and is held at 0.
  return std::max(0, current - columns);
}

}  // namespace game
