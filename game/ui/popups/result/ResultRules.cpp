/*
 * Pure functions of their arguments, so the popups keep the state and apply the results
 * themselves.
 */
#include "game/ui/popups/result/ResultRules.h"

#include <algorithm>

#include "game/profile/ConfigTypes.h"

namespace game::result {

int WinCoins(int countStar, int current) {
  switch (countStar) {
    case 1:
      return 2;
    case 2:
      return 3;
    case 3:
      return 5;
    default:
      return current;
  }
}

int ChestStarsAdded(int countStar, int recordBefore) {
  // A win of 3 over a record of 1 adds 2; a win of 1 over 3 adds 0.
  return std::max(0, countStar - recordBefore);
}

// `slots` must not be negative, since std::clamp needs ordered bounds.
int ShownStars(int countStar, int slots) { return std::clamp(countStar, 0, std::min(3, slots)); }

ContinueOutcome DecideContinue(int coins, bool alreadyChosen) {
  if (alreadyChosen) return ContinueOutcome::Ignored;
  // Coins equal to the price are enough to revive.
  return coins < ConfigTypes::PRICE_COIN_REVIVE ? ContinueOutcome::OpenShop
                                                : ContinueOutcome::Revive;
}

}  // namespace game::result
