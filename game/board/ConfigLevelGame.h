#pragma once
// The star configuration a level carries: when the star score starts to fall, the score each
// star needs, and the coins a win grants per number of stars held.

#include <array>

namespace game {

struct ConfigLevelGame {
  /// Score lost per second once the score falls.
  static constexpr float scoreInterval_Decrease = 1.0f;
  /// Score gained per cleared triple.
  static constexpr float scoreInterval_Increase = 3.0f;

  /// Seconds after the start or the last cleared triple before the score starts to fall.
  float timeA = 5;
  /// Entry k (1–3): the lowest score (0–100, rounded up) that holds k stars; entry 0 is the floor.
  std::array<float, 4> listScrore_Stars{0, 25, 50, 75};
  /// Coins a win grants, indexed by the stars held (0–3).
  std::array<int, 4> listRewards_CoinValue{2, 1, 2, 3};
  /// Carried with the level; nothing reads them.
  std::array<int, 4> listXReward_Value{2, 3, 4, 5};
  std::array<int, 4> listXReward_Percent{50, 20, 20, 10};

  bool operator==(const ConfigLevelGame&) const = default;
};

}  // namespace game
