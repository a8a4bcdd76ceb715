// The prototype board's rules on their own: cover, the bar's triple and close-up, floor names,
// the deck, the level after the last, and the level file's check.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "game/prototype/rules/PrototypeLevel.h"
#include "game/prototype/rules/PrototypeRules.h"

namespace game::prototype {
namespace {

/// Answers a scripted sequence of draws, then the lowest value.
class ScriptedRandom final : public RandomSource {
 public:
  std::vector<int> draws;
  // Holds the bounds of the integer draws in call order, so a test can check the ranges asked for
  // as well as the results.
  std::vector<std::pair<int, int>> asked;
  int Range(int lo, int hi) override {
    asked.emplace_back(lo, hi);
    // With the script used up the answer is the lower bound. The range is recorded before this
    // return, so unscripted draws show up in asked too.
    if (draws.empty()) return lo;
    int v = draws.front();
    draws.erase(draws.begin());
    return v;
  }
  // Float draws neither use up the script nor appear in asked.
  float Range(float lo, float) override { return lo; }
};

// The limit is inclusive and both axes must meet it: (75, -75) covers, while (76, 0) fails on x
// alone although y matches exactly.
TEST(PrototypeRules, OnlyTilesWithin75InBothAxesCover) {
  struct Case {
    Point upper;
    bool covered;
  } cases[] = {
      {{75, -75}, true}, {{-75, 75}, true}, {{0, 0}, true}, {{76, 0}, false}, {{0, -75.5f}, false}};
  for (const Case& c : cases) {
    Point upper[] = {c.upper};
    EXPECT_EQ(IsCovered({0, 0}, upper), c.covered) << c.upper.x << "," << c.upper.y;
  }
  EXPECT_FALSE(IsCovered({0, 0}, {})) << "nothing above";
}

// Builds a bar from kinds listed left to right, where 0 leaves the place empty. The index advances
// past a 0 as well, so Bar({1, 0, 2}) puts kind 2 at place 2, not 1.
BarKinds Bar(std::initializer_list<int> kinds) {
  BarKinds bar;
  int k = 0;
  for (int kind : kinds) {
    if (kind) bar[std::size_t(k)] = kind;
    ++k;
  }
  return bar;
}

// The winner is the kind whose third tile comes first from the left, not the kind that starts
// first. In 2 1 2 1 1 2, kind 1 has its third at place 4 and kind 2 at place 5, so the answer is
// 1, 3, 4.
TEST(PrototypeRules, TheBarClearsTheFirstKindToReachThreeAndClosesUp) {
  struct Case {
    BarKinds bar;
    std::optional<std::array<int, 3>> triple;
  } cases[] = {
      {Bar({1, 2, 1, 2, 3}), std::nullopt},           {Bar({1, 2, 1, 2, 1}), std::array{0, 2, 4}},
      {Bar({2, 1, 2, 1, 1, 2}), std::array{1, 3, 4}},  // kind 1 reaches three first
      {Bar({0, 3, 0, 3, 3}), std::array{1, 3, 4}},     // empty places skipped
      {Bar({4, 4, 4, 4}), std::array{0, 1, 2}},        // the leftmost three of four
  };
  for (const Case& c : cases) EXPECT_EQ(FindTriple(c.bar), c.triple);

  EXPECT_EQ(FirstEmptyPlace(Bar({1, 0, 2})), 1);
  EXPECT_EQ(FirstEmptyPlace(Bar({1, 2, 3, 4, 5, 6, 7})), std::nullopt);
  // The pairs are from and to, listed left to right, and the tiles keep their order: 5 goes from
  // place 1 to 0, 6 from 4 to 1 and 7 from 5 to 2.
  EXPECT_EQ(CloseUpMoves(Bar({0, 5, 0, 0, 6, 7})),
            (std::vector<std::pair<int, int>>{{1, 0}, {4, 1}, {5, 2}}));
  EXPECT_EQ(BarPlaceX(0), -450);
  EXPECT_EQ(BarPlaceX(6), 450);
}

// The second argument is the answer for a name that is not one of the five floors. Floor4 and
// Floor5 share number 3 with Floor3, but Floor6 gets the fallback 9 and is not capped to 3.
TEST(PrototypeRules, FloorNamesGiveTheTileItsFloorNumber) {
  struct Case {
    const char* name;
    int expected;
  } cases[] = {{"Floor1", 1}, {"Floor2", 2}, {"Floor3", 3}, {"Floor4", 3},
               {"Floor5", 3}, {"Floor6", 9}, {"bar", 9},    {"Floor", 9}};
  for (const Case& c : cases) EXPECT_EQ(FloorIndexOfName(c.name, 9), c.expected) << c.name;
}

TEST(PrototypeRules, TheDeckHoldsEachKindsAmountShuffledBySwaps) {
  ScriptedRandom random;
  // The deck starts as 0 2 2 2, since index 1 has amount 0. Drawing 2 for place 0 gives 2 2 0 2,
  // drawing 1 for place 1 changes nothing, drawing 3 for place 2 gives 2 2 2 0, and the last draw
  // swaps place 3 with itself. The entries are indexes into amounts, not picture numbers.
  random.draws = {2, 1, 3, 3};
  std::vector<int> amounts = {1, 0, 3};
  EXPECT_EQ(BuildDeck(amounts, random), (std::vector<int>{2, 2, 2, 0}));
  EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}))
      << "each swap draws from its own index to the end";
}

TEST(PrototypeRules, AfterTheLastLevelARandomEarlierOneIsStored) {
  ScriptedRandom random;
  // The flag in the result tells whether the level was drawn at random. Level 19 still moves on to
  // 20 in the ordinary way, without a draw.
  EXPECT_EQ(NextLevelAfter(5, 20, random), (std::pair{6, false}));
  EXPECT_EQ(NextLevelAfter(19, 20, random), (std::pair{20, false}));
  EXPECT_TRUE(random.asked.empty());
  random.draws = {7, 3};
  EXPECT_EQ(NextLevelAfter(20, 20, random), (std::pair{7, true}));
  // Adding one to INT_MAX would overflow, so the comparison with the last level has to come before
  // the addition.
  EXPECT_EQ(NextLevelAfter(INT_MAX, 20, random), (std::pair{3, true}))
      << "a stored level far past the last";
  EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{1, 20}, {1, 20}})) << "1 … 19";
}

TEST(PrototypeLevelFile, ReadsWhatItWritesAndChecksEveryRule) {
  PrototypeLevel level;
  level.level = 4;
  level.kinds = {2, 5};
  level.amounts = {3, 3};
  // Four places and two places make six, which matches the amounts 3 + 3. The cases below each
  // start from this valid level.
  level.floors = {{{-150, 100}, {0, 100}, {150, 100}, {-150, -50}}, {{-75, 25}, {75, 25}}};
  EXPECT_TRUE(CheckPrototypeLevel(level, 4).empty());
  // The round trip is compared as formatted text, so a value lost in reading would show up as a
  // difference between the two strings.
  PrototypeLevel back = ReadPrototypeLevel(nlohmann::json::parse(FormatPrototypeLevel(level)));
  EXPECT_EQ(FormatPrototypeLevel(back), FormatPrototypeLevel(level));

  struct Case {
    void (*change)(PrototypeLevel&);
    const char* problem;
  } cases[] = {
      {[](PrototypeLevel& l) { l.level = 5; }, "Level 4: the file says it is level 5"},
      {[](PrototypeLevel& l) {
         l.amounts = {3, 2};
       },
       "each kind comes in threes"},
      {[](PrototypeLevel& l) {
         // Both amounts are still multiples of three, so it is the total, 9 against 6 places, that
         // breaks the rule.
         l.amounts = {3, 6};
       },
       "deals 9 tiles onto 6 places"},
      {[](PrototypeLevel& l) {
         l.kinds = {2, 2};
       },
       "kind 2 is listed twice"},
      {[](PrototypeLevel& l) {
         l.kinds = {2, 21};
       },
       "kind 21 is not a picture"},
      {[](PrototypeLevel& l) { l.kinds = {2}; }, "has 1 kinds but 2 amounts"},
      {[](PrototypeLevel& l) {
         // Messages count from one: index 3 of floor index 0 is reported as Floor1 tile 4.
         l.floors[0][3] = {-150, 620};
       },
       "Floor1 tile 4 at (-150, 620) lies off the board"},
      {[](PrototypeLevel& l) {
         // This leaves the two tiles 125 apart, where the valid level keeps them 150 apart.
         l.floors[1][1] = {50, 25};
       },
       "Floor2 tile 2 at (50, 25) overlaps tile 1"},
      {[](PrototypeLevel& l) {
         l.floors.resize(6, {{0, 0}});
       },
       "has 6 floors"},
  };
  // One change can break several rules: amounts of 3 and 2 also deal 5 tiles onto 6 places. The
  // expected text is therefore searched for among the problems instead of being compared with the
  // whole list.
  for (const Case& c : cases) {
    PrototypeLevel broken = level;
    c.change(broken);
    std::vector<std::string> problems = CheckPrototypeLevel(broken, 4);
    EXPECT_TRUE(
        std::any_of(problems.begin(), problems.end(),
                    [&](const std::string& p) { return p.find(c.problem) != std::string::npos; }))
        << "expected \"" << c.problem << "\" among " << testing::PrintToString(problems);
  }

  // These fail while being read, with an exception, and not as entries in a list of problems: a
  // missing level number, a kind that is not a whole number, and a position with a single
  // coordinate.
  for (const char* bad : {R"({"kinds": [1], "amounts": [3], "floors": []})",
                          R"({"level": 1, "kinds": [1.5], "amounts": [3], "floors": []})",
                          R"({"level": 1, "kinds": [1], "amounts": [3], "floors": [[[0]]]})"})
    EXPECT_THROW(ReadPrototypeLevel(nlohmann::json::parse(bad)), PrototypeLevelError) << bad;
}

}  // namespace
}  // namespace game::prototype
