#pragma once
// The result popups' rules, plain C++: the coins a win grants, the stars it adds to the chest
// and the stars it shows, and what a tap on the paid continue does.

namespace game::result {

/// The coins a win of `countStar` stars grants: 1 → 2, 2 → 3, 3 → 5; any other count keeps
/// `current` (the popup's value so far, 0 in a new scene).
int WinCoins(int countStar, int current);

/// Stars the chest gains from a win of `countStar` stars on a level whose record was
/// `recordBefore`: the improvement, never below 0.
int ChestStarsAdded(int countStar, int recordBefore);

/// How many of the popup's `slots` stars a win of `countStar` lights: 0 below 1, at most 3.
int ShownStars(int countStar, int slots);

enum class ContinueOutcome {
  Ignored,   ///< this showing already made its choice
  OpenShop,  ///< too few coins: the coin shop opens, nothing else changes
  Revive     ///< the price is paid and play goes on
};

/// What a continue tap does with `coins`, when this showing `alreadyChosen` its way on.
ContinueOutcome DecideContinue(int coins, bool alreadyChosen);

}  // namespace game::result
