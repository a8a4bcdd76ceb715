#pragma once
// The prototype's level file (assets/Level/LevelN.json): the kinds of tile the level deals with
// how many of each, and its floors, bottom first, each a list of hand-placed tile positions in
// the level's canvas units:
//
//   {"level": 3, "kinds": [2, 5, 9], "amounts": [6, 3, 3],
//    "floors": [[[-150, 100], [0, 100], …], [[-75, 25], …]]}
//
// Reading checks the shape; CheckPrototypeLevel checks the rules a playable level keeps.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/prototype/rules/PrototypeRules.h"

namespace game::prototype {

/// The most floors a level has ("Floor1" … "Floor5").
inline constexpr int kMaxFloors = 5;
/// The most tile kinds (pictures 1 … 20).
inline constexpr int kMaxKind = 20;
/// The width of a tile, canvas units; tiles of one floor lie at least this far apart.
inline constexpr float kTileSize = 150;
/// Where tile centres may lie: the board above the bar.
inline constexpr float kBoardHalfWidth = 450;
inline constexpr float kBoardBottom = -400;
inline constexpr float kBoardTop = 600;

struct PrototypeLevel {
  int level = 0;
  std::vector<int> kinds;    ///< the picture of each kind, 1 … 20
  std::vector<int> amounts;  ///< tiles of each kind, same order
  std::vector<std::vector<Point>> floors;

  /// The number of tile places over every floor.
  int PlaceCount() const;
};

/// Level data that does not have the shape above; the message names the member.
class PrototypeLevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The level in `data`. Throws PrototypeLevelError naming the first missing or mistyped member.
PrototypeLevel ReadPrototypeLevel(const nlohmann::json& data);
/// The file text of the level: members in the order above, one floor per line, ending in a
/// newline. The same level always gives the same text.
std::string FormatPrototypeLevel(const PrototypeLevel& level);
/// Every rule a playable level `number` breaks, one line per problem naming the level and,
/// where it applies, the floor and tile; empty when the level is sound.
std::vector<std::string> CheckPrototypeLevel(const PrototypeLevel& level, int number);

}  // namespace game::prototype
