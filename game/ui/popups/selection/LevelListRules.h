#pragma once
// The level list's rules, apart from the screen: which levels it lists with which stars, how a
// level's tile looks for the player's progress, the star total and where the list opens.

#include <string>
#include <vector>

#include "game/profile/Json.h"
#include "game/ui/popups/selection/InfoLevel.h"

namespace game {

/// Levels in the list, and the stars a player can collect over all of them.
inline constexpr int kLevelListCount = 1000;
inline constexpr int kLevelListMaxStars = 3000;

/// How one level's tile shows.
struct LevelTileLook {
  bool interactable = false;
  bool lockShown = false;
  bool textShown = false;
  bool starsShown = false;
  /// Stars drawn lit (the first ones); the others are drawn dark.
  int litStars = 0;
  bool operator==(const LevelTileLook&) const = default;
};

/// Levels 1 … `count`, each with the stars `recorded` holds for it (0 when none).
std::vector<InfoLevel> ListLevels(int count, const nlohmann::ordered_map<int, int>& recorded);

/// The tile of `info` when `currLevel` is the highest level reached: passed levels open with
/// their stars lit (at most 3), the current one open with dark stars, later ones locked unless
/// the tester switch `hackMode` is on (then they show as passed).
LevelTileLook LookOfLevel(const InfoLevel& info, int currLevel, bool hackMode);

/// "stars/3000".
std::string StarTotalText(int stars);

/// The item the list scrolls to so that the current level's row is the second one shown (the
/// first when it is in the top row): 0-based, within the list.
int OpeningItem(int currLevel, int columns, int count = kLevelListCount);

}  // namespace game
