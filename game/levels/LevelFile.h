#pragma once
// The level file: one level per file (assets/DM_Level/LevelN.json), shaped so that the engine's
// tile-map loader reads its "layers" as they are:
//
//   {"level": 12, "items": [3, 7, 12], "position": [0.0, 1.8], "scale": 1.0,
//    "layers": [{"name": "Floor1", "offset": [0.0, 0.0], "cells": [[-1, 0], [0, 0]]}, …],
//    "config": {"timeA": 5, "listScrore_Stars": [0, 25, 50, 75], …},
//    "stats": {"clearRate": 0.99, "deals": 50, "rateLow": 0.95, "rateHigh": 1.0,
//              "solvable": 1.0, "unknown": 0.0}}
//
// "config" and "stats" may be left out (the defaults of LevelConfig; no stats), and so may every
// stats member after "deals" (0). Reading checks
// the shape; CheckLevelLayout checks the rules a playable level keeps.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/levels/LevelLayout.h"

namespace game::levels {

/// Level data that does not have the shape above; the message names the member.
class LevelFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The level in `data`. Throws LevelFormatError naming the first missing or mistyped member.
LevelLayout ReadLevelLayout(const nlohmann::json& data);
/// Reads and parses the level file at `path`; throws LevelFormatError naming the path on an
/// unreadable file or bad JSON, and naming the member on a bad shape.
LevelLayout LoadLevelFile(const std::string& path);
/// The level as a JSON document of the shape above (config always written, stats if present).
nlohmann::json WriteLevelLayout(const LevelLayout& layout);
/// The file text of the level: members in the order above, one layer per line, ending in a
/// newline. The same layout always gives the same text.
std::string FormatLevelFile(const LevelLayout& layout);
/// Every rule a playable level breaks, one line per problem naming the level and, where it
/// applies, the layer and cell; empty when the level is sound. `floorLayerCount` is the number
/// of "FloorN" drawing layers registered.
std::vector<std::string> CheckLevelLayout(const LevelLayout& layout,
                                          int floorLayerCount = kFloorLayerCount);

}  // namespace game::levels
