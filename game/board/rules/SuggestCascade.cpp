#include "game/board/rules/SuggestCascade.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

/// Board tiles by item type, each list in walk order, and the types in the order first met.
struct TilesByType {
  std::array<std::vector<int>, 21> lists;
  std::vector<int> order;

  void Add(const ItemData* item, int tile) {
    auto& list = lists[int(item->itemType)];
    if (list.empty()) order.push_back(int(item->itemType));
    list.push_back(tile);
  }
  const std::vector<int>& operator[](const ItemData* item) const {
    return lists[int(item->itemType)];
  }
  /// The first three tiles of the first type, in first-met order, that has three.
  std::vector<int> FirstTriple() const {
    for (int type : order)
      if (lists[type].size() >= 3) return {lists[type][0], lists[type][1], lists[type][2]};
    return {};
  }
};

/// Rule 1: complete a pair or a single in the bar with open tiles.
std::vector<int> CompleteFromBar(const BarItems& bar, const TilesByType& open) {
  const int n = int(bar.size());
  std::vector<const ItemData*> seen;
  for (const ItemData* d : bar) {
    if (std::find(seen.begin(), seen.end(), d) != seen.end()) break;
    seen.push_back(d);
    const int c = CountItemData(bar, d);
    const auto& tiles = open[d];
    if (c == 2 && n <= 6 && !tiles.empty()) return {tiles[0]};
    if (c == 1 && n <= 5 && tiles.size() >= 2) return {tiles[0], tiles[1]};
  }
  return {};
}

/// Rule 2 with five cells: two bottom-most tiles of the first bar item with two on the board.
std::vector<int> TwoForFirstItem(const BarItems& bar, const TilesByType& all) {
  for (const ItemData* d : bar) {
    const auto& tiles = all[d];
    if (tiles.size() >= 2) return {tiles[tiles.size() - 1], tiles[tiles.size() - 2]};
  }
  return {};
}

/// Rule 2 with six cells: the bottom-most tile of the first pair, walking up to the first repeat.
std::vector<int> OneForFirstPair(const BarItems& bar, const TilesByType& all,
                                 std::vector<std::string>& log) {
  log.emplace_back("Tim 1 item mo cho xuong");
  std::vector<const ItemData*> seen;
  for (const ItemData* d : bar) {
    if (std::find(seen.begin(), seen.end(), d) != seen.end()) break;
    seen.push_back(d);
    if (CountItemData(bar, d) != 2) continue;
    log.emplace_back("countItemData == 2");
    log.emplace_back(std::string("itemData:") + ItemData::NameOf(d->itemType));
    if (const auto& tiles = all[d]; !tiles.empty()) return {tiles.back()};
  }
  return {};
}

}  // namespace

SuggestResult AI_Suggest(const BarItems& bar, const std::vector<SuggestTile>& board) {
  TilesByType open;
  TilesByType all;
  for (int i = int(board.size()) - 1; i >= 0; --i) {
    if (board[i].open) open.Add(board[i].itemData, i);
    all.Add(board[i].itemData, i);
  }

  SuggestResult result;
  const int n = int(bar.size());
  if (n >= 1) result.tiles = CompleteFromBar(bar, open);
  if (!result.tiles.empty()) return result;
  if (n <= 4) {
    result.tiles = open.FirstTriple();
    if (result.tiles.empty()) result.tiles = all.FirstTriple();
  } else if (n == 5) {
    result.tiles = TwoForFirstItem(bar, all);
  } else if (n == 6) {
    result.tiles = OneForFirstPair(bar, all, result.log);
  }
  return result;
}

}  // namespace game
