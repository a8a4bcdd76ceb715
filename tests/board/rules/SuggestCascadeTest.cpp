/*
 * Checks which board tiles AI_Suggest picks for a given bar, and what it logs on the way. Its
 * rules are tried in order and the first that yields decides, so each case is built to make the
 * earlier rules fail or to show which of two candidates wins.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/rules/RulesFixtures.h"
#include "game/board/rules/SuggestCascade.h"

namespace game::test {
namespace {

/// Board tiles bottom-most first: a capital letter is an open tile, a small one a covered tile.
std::vector<SuggestTile> Board(const std::string& letters) {
  std::vector<SuggestTile> board;
  for (char c : letters) {
    // Case decides only whether the tile is open: 'C' and 'c' are both item 3.
    const bool open = c >= 'A' && c <= 'Z';
    board.push_back({Item((open ? c - 'A' : c - 'a') + 1), open});
  }
  return board;
}

TEST(SuggestCascadeTest, PicksTheTilesOfTheFirstRuleThatYields) {
  struct Case {
    const char* what;
    const char* bar;
    const char* board;
    std::vector<int> tiles;
  };
  // The order of the indices counts as well. Triples and open pairs come topmost first, as in {4,
  // 3, 1}, while the picks at five and six cells come from the bottom, as in {0, 1}, and may be
  // covered tiles.
  const Case cases[] = {
      {"a pair completed by an open tile", "AAB", "cAcc", {1}},
      {"an open triple met first from the top", "ABB", "CCaCCb", {4, 3, 1}},
      {"no open triple: a covered one", "", "aaBAB", {3, 1, 0}},
      {"five cells: the two bottom-most of the first item with two", "AABCD", "BBaBB", {0, 1}},
      {"five cells, no open A: two bottom-most A", "AABCD", "aaaacC", {0, 1}},
      {"six cells: the bottom-most of the pair", "AABCDE", "abaB", {0}},
      {"six cells: the walk stops at the first pair", "ABCCDE", "DcDcDD", {1}},
      {"the first bar item that yields ends rule 1", "ABCD", "CCAA", {3, 2}},
      {"a single needs two open tiles and room for them", "ABCDEF", "AAA", {}},
      {"six cells, the pair has no tile left", "AABCDE", "BBB", {}},
      {"a full bar", "AABBCCD", "AAA", {}},
      {"cleared board, empty bar", "", "", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AI_Suggest(Bar(c.bar), Board(c.board)).tiles, c.tiles) << c.what;
}

// Six single items log just the opening line; a pair adds its count and its item, here G as
// ITEM_7. With three cells nothing is logged. The texts are compared exactly.
TEST(SuggestCascadeTest, SixCellsLogWhatTheWalkExamines) {
  EXPECT_EQ(AI_Suggest(Bar("AGBCDE"), Board("a")).log,
            (std::vector<std::string>{"Tim 1 item mo cho xuong"}));
  EXPECT_EQ(AI_Suggest(Bar("GGBCDE"), Board("g")).log,
            (std::vector<std::string>{"Tim 1 item mo cho xuong", "countItemData == 2",
                                      "itemData:ITEM_7"}));
  EXPECT_TRUE(AI_Suggest(Bar("AAB"), Board("A")).log.empty());
}

}  // namespace
}  // namespace game::test
