/*
 * Tests the two stages a level passes through: reading JSON into a layout, which throws on a wrong
 * shape, and checking that layout, which returns one text line per broken rule. Most tests start
 * from a small sound level, apply one edit and compare the message. The rest write layouts out and
 * read them back, holding the file text to an exact form.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/levels/LevelFile.h"

namespace game::levels {
namespace {

using Json = nlohmann::json;

// Level 2: two layers of three tiles, the upper one offset by half a tile.
Json SmallLevel() {
  return Json::parse(R"({"level": 2, "items": [1, 2, 3], "position": [0.0, 1.8], "scale": 1.0,
    "layers": [{"name": "Floor1", "offset": [0.0, 0.0], "cells": [[-1, 0], [0, 0], [1, 0]]},
               {"name": "Floor2", "offset": [0.6, 0.6], "cells": [[-1, 0], [0, 0], [1, 0]]}]})");
}

// Level 1: layer 1 leaves the guided cells (0,0), (-1,0), (-2,0) free and nothing covers them.
Json FirstLevel() {
  return Json::parse(R"({"level": 1, "items": [1, 2], "position": [0.0, 1.8], "scale": 1.0,
    "layers": [{"name": "Floor1", "offset": [0.0, 0.0], "cells": [[0, 2], [1, 2], [2, 2]]},
               {"name": "Floor2", "offset": [0.0, 0.0], "cells": [[1, 2], [2, 2], [3, 2]]},
               {"name": "Floor3", "offset": [0.6, 0.0], "cells": [[2, 2], [3, 2], [2, 3]]}]})");
}

// `count` layers of `perLayer` cells each in rows of `width` from row 1 up, shrunk to fit.
Json ManyTiles(int count, int perLayer, int width, float scale) {
  // Starts from the small level so that the remaining members stay valid. Column x is i % width -
  // width / 2: width 20 gives -10 to 9 and width 17 gives -8 to 8. Rows start at 1, which leaves
  // row 0 with level 1's guided cells free.
  Json level = SmallLevel();
  level["scale"] = scale;
  level["position"] = {0.0, 1.2};
  level["layers"] = Json::array();
  for (int l = 0; l < count; ++l) {
    Json cells = Json::array();
    for (int i = 0; i < perLayer; ++i) cells.push_back({i % width - width / 2, i / width + 1});
    level["layers"].push_back(
        {{"name", "Floor" + std::to_string(l + 1)}, {"offset", {0.0, 0.0}}, {"cells", cells}});
  }
  return level;
}

// A shape error still leaves here as an exception; only broken rules come back as lines.
std::vector<std::string> Check(const Json& data) {
  return CheckLevelLayout(ReadLevelLayout(data), kFloorLayerCount);
}

// No problems give an empty string, so comparing with "" both tests for success and prints each
// problem when it fails.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += "\n  " + line;
  return out;
}

TEST(LevelCheck, SoundLevelsPass) {
  EXPECT_EQ(Lines(Check(SmallLevel())), "");
  EXPECT_EQ(Lines(Check(FirstLevel())), "");
  // At the limits: 798 tiles, x from -10 to 9 on each layer, the left column on the edge.
  Json limits = ManyTiles(14, 57, 20, 0.4f);
  // The leftmost tile's centre is at -0.86 - 10 * 1.2 * 0.4 = -5.66, and half a tile at this scale
  // is 0.24, so its left side lies at -5.9.
  limits["position"][0] = -0.86;
  EXPECT_EQ(Lines(Check(limits)), "");
}

TEST(LevelCheck, EachBrokenRuleIsOneLineNamingTheLevelLayerAndCell) {
  // edit receives a fresh small level and may change it or replace it outright. lines is the full
  // number of problems expected, so an edit must not break a second rule unnoticed.
  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    const char* line;  // the first problem expected, in full or its start
    std::size_t lines = 1;
  };
  const Case cases[] = {
      {"a count not a multiple of 3", [](Json& j) { j["layers"][1]["cells"].erase(0); },
       "Level 2: 5 tiles; the count must be a multiple of 3"},
      {"a cell listed twice",
       [](Json& j) {
         // The third cell is overwritten, not added, so the count stays at 6 and only the
         // duplicate is reported.
         j["layers"][0]["cells"][2] = {0, 0};
       },
       "Level 2, layer 0 (Floor1), cell (0, 0): listed twice"},
      {"an x span of 20",
       [](Json& j) {
         // The small scale puts cell 10 at 10 * 1.2 * 0.25 = 3, well inside the board, so only the
         // span is reported. A span of 19, from -10 to 9, passes in the limits test.
         j["scale"] = 0.25;
         j["layers"][0]["cells"] = {{-10, 0}, {0, 0}, {10, 0}};
       },
       "Level 2, layer 0 (Floor1): cells run from x -10 to 10"},
      {"800 tiles or more", [](Json& j) { j = ManyTiles(16, 51, 17, 0.4f); },
       "Level 2: 816 tiles; keep the level under 800"},
      {"level 1 over 99 tiles",
       [](Json& j) {
         // 102 is a multiple of 3 and below 800, so only the tighter limit of level 1 is broken.
         j = ManyTiles(2, 51, 17, 0.4f);
         j["level"] = 1;
       },
       "Level 1: 102 tiles; keep the level under 100"},
      {"a guided cell taken on level 1",
       [](Json& j) {
         j = FirstLevel();
         // The guided tiles belong to layer 1, so a cell of that layer collides with them, while a
         // tile on layer 2 can cover them, as in the next case.
         j["layers"][1]["cells"][2] = {-1, 0};
       },
       "Level 1, layer 1 (Floor2), cell (-1, 0): taken"},
      {"a guided cell covered on level 1",
       [](Json& j) {
         j = FirstLevel();
         j["layers"][2]["cells"][2] = {-3, 0};  // at x -3.0, half a tile from (-2,0)
       },
       "Level 1, layer 2 (Floor3), cell (-3, 0): covers level 1's guided cell (-2, 0)"},
      {"level 1 with one layer",
       [](Json& j) {
         j = FirstLevel();
         // The higher index goes first, because erasing 1 would move layer 2 down to its place.
         j["layers"].erase(2);
         j["layers"].erase(1);
       },
       "Level 1: level 1 needs at least 2 layers"},
      {"no layers", [](Json& j) { j["layers"] = Json::array(); }, "Level 2: 0 layers", 2},
      {"more layers than registered", [](Json& j) { j = ManyTiles(17, 3, 3, 1.0f); },
       "Level 2: 17 layers; a level has 1 to 16"},
      {"stars not starting at 0",
       [](Json& j) {
         j["config"]["listScrore_Stars"] = {5, 25, 50, 75};
       },
       "Level 2: listScrore_Stars must start at 0"},
      {"stars not ascending",
       [](Json& j) {
         // Equal neighbours count as not ascending. The entry number is zero-based, so entry 2 is
         // the second 50.
         j["config"]["listScrore_Stars"] = {0, 50, 50, 75};
       },
       "Level 2: listScrore_Stars must ascend; entry 2"},
      {"stars above 100",
       [](Json& j) {
         j["config"]["listScrore_Stars"] = {0, 25, 50, 101};
       },
       "Level 2: listScrore_Stars must stay at or below 100"},
      {"negative coins",
       [](Json& j) {
         j["config"]["listRewards_CoinValue"] = {2, -1, 2, 3};
       },
       "Level 2: listRewards_CoinValue holds -1"},
      {"negative timeA", [](Json& j) { j["config"]["timeA"] = -1; }, "Level 2: timeA -1"},
      {"an offset off the half-tile grid",
       [](Json& j) {
         // Only x is off the grid: 0.5 lies between 0 and 0.6, while the y of 0.6 is one full
         // step.
         j["layers"][1]["offset"] = {0.5, 0.6};
       },
       "Level 2, layer 1 (Floor2): offset (0.5, 0.6) is not a multiple of 0.6"},
      {"a tile outside the board",
       [](Json& j) {
         // The message gives the tile's centre on the board: x is 5 * 1.2 = 6, and y is the
         // level's own position, 1.8.
         j["layers"][0]["cells"][2] = {5, 0};
       },
       "Level 2, layer 0 (Floor1), cell (5, 0): the tile at (6, 1.8) reaches outside the board"},
      {"a tile above the board",
       [](Json& j) {
         // Both layers lie in one row each, so raising the level pushes all six tiles out and
         // gives six lines.
         j["position"] = {0.0, 7.5};
       },
       "Level 2, layer 0 (Floor1), cell (-1, 0): the tile at (-1.2, 7.5) reaches outside", 6},
      {"scale 0", [](Json& j) { j["scale"] = 0; }, "Level 2: scale 0 must be above 0"},
      {"an item above 20",
       [](Json& j) {
         j["items"] = {1, 21};
       },
       "Level 2: item 21 is not an item type"},
      {"item 0",
       [](Json& j) {
         j["items"] = {0, 4};
       },
       "Level 2: item 0 is not an item type"},
      {"an item repeated",
       [](Json& j) {
         j["items"] = {1, 2, 2};
       },
       "Level 2: item 2 is listed twice"},
      {"no items", [](Json& j) { j["items"] = Json::array(); },
       "Level 2: \"items\" lists no item type"},
      {"level 0", [](Json& j) { j["level"] = 0; }, "Level 0: the level number must be 1"},
  };
  for (const Case& c : cases) {
    Json data = SmallLevel();
    c.edit(data);
    auto problems = Check(data);
    // The count is asserted first because the next line reads problems[0], which must exist.
    ASSERT_EQ(problems.size(), c.lines) << c.what << Lines(problems);
    // rfind with position 0 can match only at the start, so this is a prefix test and the expected
    // text may stop early.
    EXPECT_EQ(problems[0].rfind(c.line, 0), 0u) << c.what << Lines(problems);
  }
}

TEST(LevelCheck, EveryOffendingTileGetsItsOwnLine) {
  Json data = SmallLevel();
  data["position"] = {5.4, 1.8};  // the right column of both layers leaves the board
  // Layer 0 has tiles at x 4.2, 5.4 and 6.6, and layer 1 at 4.8, 6 and 7.2. The last two of each
  // layer reach outside, which makes four lines, ordered by layer and then by cell.
  auto problems = Check(data);
  ASSERT_EQ(problems.size(), 4u) << Lines(problems);
  EXPECT_NE(problems[0].find("layer 0 (Floor1), cell (0, 0)"), std::string::npos);
  EXPECT_NE(problems[3].find("layer 1 (Floor2), cell (1, 0)"), std::string::npos);
}

TEST(LevelFile, ShapeErrorsNameTheMember) {
  struct Case {
    std::function<void(Json&)> edit;
    const char* message;
  };
  const Case cases[] = {
      {[](Json& j) { j.erase("layers"); }, "Level file: \"layers\" is missing"},
      {[](Json& j) { j["level"] = 2.5; }, "Level file: \"level\" must be an integer, not 2.5"},
      {[](Json& j) { j["items"] = "1,2"; }, "Level file: \"items\" must be a list"},
      {[](Json& j) {
         // Indexes in the reported path are zero-based: this is the first cell of the second
         // layer.
         j["layers"][1]["cells"][0] = {1, 2, 3};
       },
       "Level file: \"layers[1].cells[0]\" must be a list of 2 numbers"},
      {[](Json& j) { j["layers"][0].erase("offset"); },
       "Level file: \"layers[0].offset\" is missing"},
      {[](Json& j) { j["layers"][0]["name"] = 1; },
       "Level file: \"layers[0].name\" must be a string"},
      {[](Json& j) {
         j["config"]["listRewards_CoinValue"] = {2, 1, 2};
       },
       "Level file: \"config.listRewards_CoinValue\" must be a list of 4 numbers"},
      {[](Json& j) {
         j["config"]["listScrore_Stars"] = {0, 25, "50", 75};
       },
       "Level file: \"config.listScrore_Stars[2]\" must be a number"},
      {[](Json& j) {
         // stats may be absent as a whole, but once present it must have its members. config
         // differs: members missing there take defaults.
         j["stats"] = {{"clearRate", 0.5}};
       },
       "Level file: \"stats.deals\" is missing"},
      {[](Json& j) {
         // Two numbers are a valid shape however large they are, so reading must not throw here.
         j["position"] = {0, 1e12};
       },
       ""},  // read; the fit check refuses it
  };
  for (const Case& c : cases) {
    Json data = SmallLevel();
    c.edit(data);
    std::string message;
    try {
      ReadLevelLayout(data);
    } catch (const LevelFormatError& e) {
      message = e.what();
    }
    // An empty expected text is a prefix of any message, so this line alone would let an
    // unexpected error through. The next one requires the message to be empty exactly when the
    // expected text is.
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    EXPECT_EQ(message.empty(), *c.message == '\0') << message;
  }
}

TEST(LevelFile, MissingConfigMembersKeepTheirDefaults) {
  Json data = SmallLevel();
  data["config"] = {{"timeA", 7}};
  LevelLayout layout = ReadLevelLayout(data);
  EXPECT_EQ(layout.config.timeA, 7);
  LevelConfig defaults;
  defaults.timeA = 7;
  // Comparing whole configs covers each member that takes part in equality, not just timeA.
  EXPECT_EQ(layout.config, defaults);
  EXPECT_FALSE(layout.stats);
}

TEST(LevelFile, WritingAndReadingBackKeepsEveryField) {
  LevelLayout layout = ReadLevelLayout(SmallLevel());
  layout.config.timeA = 4.5f;
  layout.config.listScrore_Stars = {0, 30, 60, 90};
  layout.config.listXReward_Percent = {40, 30, 20, 10};
  layout.stats = LevelStats{0.75, 40, 0.6047, 0.8577, 0.925, 0.025};
  // A negative offset on the half-tile grid: -1.8 is three steps of 0.6 to the left.
  layout.layers[1].offset = {-1.8f, 0.6f};

  // The layout must survive both the JSON value and the file text. The last check demands that
  // formatting a layout read from the text gives the same text again, so rewriting an unchanged
  // file leaves no difference.
  EXPECT_EQ(ReadLevelLayout(WriteLevelLayout(layout)), layout);
  std::string text = FormatLevelFile(layout);
  EXPECT_EQ(ReadLevelLayout(Json::parse(text)), layout);
  EXPECT_EQ(FormatLevelFile(ReadLevelLayout(Json::parse(text))), text);
}

TEST(LevelFile, FileTextIsCompactWithShortNumbersAndOneLayerALine) {
  LevelLayout layout = ReadLevelLayout(SmallLevel());
  layout.layers.resize(1);
  // As floats these are not exactly 0.6 and -1.2, so the writer must choose short digits instead
  // of printing the widened values.
  layout.layers[0].offset = {0.6f, -1.2f};
  // The input has no config, yet its defaults are written out in full, whereas the unset stats
  // leave no trace.
  EXPECT_EQ(FormatLevelFile(layout),
            "{\n"
            "  \"level\": 2,\n"
            "  \"items\": [1,2,3],\n"
            "  \"position\": [0.0,1.8],\n"
            "  \"scale\": 1.0,\n"
            "  \"layers\": [\n"
            "    {\"name\":\"Floor1\",\"offset\":[0.6,-1.2],\"cells\":[[-1,0],[0,0],[1,0]]}\n"
            "  ],\n"
            "  \"config\": {\"timeA\":5.0,\"listScrore_Stars\":[0.0,25.0,50.0,75.0],"
            "\"listRewards_CoinValue\":[2,1,2,3],\"listXReward_Value\":[2,3,4,5],"
            "\"listXReward_Percent\":[50,20,20,10]}\n"
            "}\n");
}

}  // namespace
}  // namespace game::levels
