#pragma once
// One level as stored in assets/DM_Level/LevelN.json: its item types, its layers of occupied
// tile-map cells (bottom first), where the level root sits, its star configuration and the
// measured statistics the game ignores. Plain data; LevelFile reads, writes and checks it.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game::levels {

/// Drawing layers "Floor1" … registered for boards: a level may have at most this many layers.
inline constexpr int kFloorLayerCount = 16;
/// Level 1's layer that receives the three guided tiles the game adds, and their cells.
inline constexpr int kGuidedLayer = 1;
inline constexpr std::array<std::array<int, 2>, 3> kGuidedCells{{{0, 0}, {-1, 0}, {-2, 0}}};

struct LevelLayer {
  std::string name;                       ///< "Floor" + (index + 1)
  std::array<float, 2> offset{};          ///< the layer transform's local position, level units
  std::vector<std::array<int, 2>> cells;  ///< occupied cells (x right, y up), in file order

  bool operator==(const LevelLayer&) const = default;
};

/// The star meter's settings of one level (the board's `ConfigLevelGame`).
struct LevelConfig {
  float timeA = 5;  ///< seconds before the star score starts to fall
  std::array<float, 4> listScrore_Stars{0, 25, 50, 75};
  std::array<int, 4> listRewards_CoinValue{2, 1, 2, 3};
  std::array<int, 4> listXReward_Value{2, 3, 4, 5};
  std::array<int, 4> listXReward_Percent{50, 20, 20, 10};

  bool operator==(const LevelConfig&) const = default;
};

/// What a solver measured on the level; the game never reads it.
struct LevelStats {
  double clearRate = 0;  ///< share of deals cleared, 0–1
  int deals = 0;         ///< deals played to measure it
  double rateLow = 0;    ///< the Wilson 95 % interval of the clear rate
  double rateHigh = 0;
  double solvable = 0;  ///< share of deals a solver that sees every face proved solvable
  double unknown = 0;   ///< share it gave up on within its node cap

  bool operator==(const LevelStats&) const = default;
};

struct LevelLayout {
  int level = 0;                    ///< 1-based level number
  std::vector<int> items;           ///< item types (1–20) the level deals
  std::array<float, 2> position{};  ///< the level root's local position
  float scale = 1;                  ///< the level root's uniform scale
  std::vector<LevelLayer> layers;   ///< bottom first; index = floorIndex
  LevelConfig config;
  std::optional<LevelStats> stats;

  bool operator==(const LevelLayout&) const = default;
};

}  // namespace game::levels
