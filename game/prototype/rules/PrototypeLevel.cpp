/*
 * Turns level JSON into a PrototypeLevel and back into text, and lists the rules a level breaks.
 * Reading throws at the first fault of shape, so a caller gets a complete level or none. The rule
 * check takes a level already read, never throws for a broken rule and collects the problems as
 * text. Both share no state, so a level built in memory can be checked or written without being
 * read first.
 */
#include "game/prototype/rules/PrototypeLevel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace game::prototype {

namespace {

const nlohmann::json& Member(const nlohmann::json& data, const char* name) {
  // Testing first turns a missing member, or data that is not an object, into this module's own
  // error instead of the JSON library's. The reference returned points into `data`, which must
  // outlive it.
  if (!data.is_object() || !data.contains(name))
    throw PrototypeLevelError(std::string("the member \"") + name + "\" is missing");
  return data.at(name);
}

std::vector<int> IntList(const nlohmann::json& data, const char* name) {
  const nlohmann::json& list = Member(data, name);
  if (!list.is_array()) throw PrototypeLevelError(std::string("\"") + name + "\" is not a list");
  std::vector<int> values;
  for (const auto& v : list) {
    if (!v.is_number_integer())
      throw PrototypeLevelError(std::string("\"") + name +
                                "\" holds a value that is not an integer");
    values.push_back(v.get<int>());
  }
  return values;
}

// The stream's default format drops trailing zeros and keeps six significant digits: 150 gives
// "150" and 12.5 gives "12.5", where std::to_string would give "150.000000".
std::string FormatNumber(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

int PrototypeLevel::PlaceCount() const {
  int count = 0;
  for (const auto& floor : floors) count += int(floor.size());
  return count;
}

// Only the shape is judged here: an empty "floors" list or an amount of 4 is read without
// complaint and is left for CheckPrototypeLevel to report.
PrototypeLevel ReadPrototypeLevel(const nlohmann::json& data) {
  PrototypeLevel level;
  const nlohmann::json& number = Member(data, "level");
  if (!number.is_number_integer()) throw PrototypeLevelError("\"level\" is not an integer");
  level.level = number.get<int>();
  level.kinds = IntList(data, "kinds");
  level.amounts = IntList(data, "amounts");
  const nlohmann::json& floors = Member(data, "floors");
  if (!floors.is_array()) throw PrototypeLevelError("\"floors\" is not a list");
  for (const auto& floor : floors) {
    if (!floor.is_array()) throw PrototypeLevelError("a floor of \"floors\" is not a list");
    auto& places = level.floors.emplace_back();
    for (const auto& p : floor) {
      // The size is tested before the elements, because indexing a constant JSON array past its
      // end is undefined.
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        throw PrototypeLevelError("a tile of \"floors\" is not a pair of numbers [x, y]");
      places.push_back({p[0].get<float>(), p[1].get<float>()});
    }
  }
  return level;
}

std::string FormatPrototypeLevel(const PrototypeLevel& level) {
  auto list = [](const std::vector<int>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
      text += (i ? ", " : "") + std::to_string(values[i]);
    return text + "]";
  };
  std::string text = "{\"level\": " + std::to_string(level.level) +
                     ", \"kinds\": " + list(level.kinds) + ", \"amounts\": " + list(level.amounts) +
                     ",\n \"floors\": [";
  // Separators go in front of each floor and tile but the first, so no comma trails the last one,
  // which JSON forbids.
  for (std::size_t f = 0; f < level.floors.size(); ++f) {
    text += f ? ",\n  [" : "\n  [";
    for (std::size_t i = 0; i < level.floors[f].size(); ++i) {
      const Point& p = level.floors[f][i];
      text += (i ? ", [" : "[") + FormatNumber(p.x) + ", " + FormatNumber(p.y) + "]";
    }
    text += "]";
  }
  return text + "]}\n";
}

// No check stops the ones after it, so one call reports everything. Kinds and amounts are walked
// in separate loops because their lengths may differ in a broken level.
std::vector<std::string> CheckPrototypeLevel(const PrototypeLevel& level, int number) {
  std::vector<std::string> problems;
  const std::string name = "Level " + std::to_string(number);
  auto problem = [&](const std::string& text) { problems.push_back(name + ": " + text); };

  if (level.level != number) problem("the file says it is level " + std::to_string(level.level));
  if (level.floors.empty() || int(level.floors.size()) > kMaxFloors)
    problem("has " + std::to_string(level.floors.size()) + " floors; a level has 1 to " +
            std::to_string(kMaxFloors));
  if (level.kinds.empty()) problem("deals no kind of tile");
  if (level.amounts.size() != level.kinds.size())
    problem("has " + std::to_string(level.kinds.size()) + " kinds but " +
            std::to_string(level.amounts.size()) + " amounts");
  for (std::size_t i = 0; i < level.kinds.size(); ++i) {
    int kind = level.kinds[i];
    if (kind < 1 || kind > kMaxKind)
      problem("kind " + std::to_string(kind) + " is not a picture from 1 to " +
              std::to_string(kMaxKind));
    // Searches only the entries before i, so a repeat is reported where it recurs: kinds 2, 5, 2
    // give one problem, at the third entry.
    if (std::find(level.kinds.begin(), level.kinds.begin() + std::ptrdiff_t(i), kind) !=
        level.kinds.begin() + std::ptrdiff_t(i))
      problem("kind " + std::to_string(kind) + " is listed twice");
  }
  // Tiles leave the bar three of a kind at a time, so any remainder could never be cleared: 6
  // passes, while 4 and 0 are reported.
  for (int amount : level.amounts)
    if (amount <= 0 || amount % 3 != 0)
      problem("deals " + std::to_string(amount) + " tiles of a kind; each kind comes in threes");
  // Every place must get exactly one tile: amounts 6, 3, 3 make 12 and need 12 places over all
  // floors together.
  int dealt = std::accumulate(level.amounts.begin(), level.amounts.end(), 0);
  if (dealt != level.PlaceCount())
    problem("deals " + std::to_string(dealt) + " tiles onto " + std::to_string(level.PlaceCount()) +
            " places");

  for (std::size_t f = 0; f < level.floors.size(); ++f) {
    const auto& floor = level.floors[f];
    const std::string where = "Floor" + std::to_string(f + 1) + " tile ";
    if (floor.empty()) problem("Floor" + std::to_string(f + 1) + " is empty");
    for (std::size_t i = 0; i < floor.size(); ++i) {
      const Point& p = floor[i];
      const std::string at = where + std::to_string(i + 1) + " at (" + FormatNumber(p.x) + ", " +
                             FormatNumber(p.y) + ")";
      // The edges count as on the board, so x = 450 and y = -400 pass.
      if (std::abs(p.x) > kBoardHalfWidth || p.y < kBoardBottom || p.y > kBoardTop)
        problem(at + " lies off the board");
      // Looking only at earlier tiles reports each pair once. Two tiles overlap when they are
      // closer than 150 on both axes: (0, 100) and (140, 200) do, while (0, 100) and (150, 100)
      // merely touch.
      for (std::size_t j = 0; j < i; ++j)
        if (std::abs(floor[j].x - p.x) < kTileSize && std::abs(floor[j].y - p.y) < kTileSize)
          problem(at + " overlaps tile " + std::to_string(j + 1) + " of its floor");
    }
  }
  return problems;
}

}  // namespace game::prototype
