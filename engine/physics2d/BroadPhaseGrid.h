#pragma once
// The trigger pass's broad phase: a uniform grid, rebuilt every pass by counting sort, each box
// listed once, in the cell of its lower left corner. Cells are at least as large as the boxes
// in them, so two overlapping boxes sit in the same or neighbouring cells; a box much larger
// than the mean is kept aside and tested against every other box. Building and visiting are
// linear in the number of boxes when they are of similar size.

#include <algorithm>
#include <vector>

#include "engine/physics2d/Shape2D.h"

namespace engine {

class BroadPhaseGrid {
 public:
  /// Sorts the boxes into cells, keeping memory between builds. `boxes` must stay alive and
  /// unchanged until the next Build.
  void Build(const std::vector<Aabb2D>& boxes);

  /// Calls visit(i, j) with i < j once for every pair of boxes whose interiors overlap, in an
  /// order that depends only on the boxes.
  template <class Visit>
  void ForEachPair(Visit&& visit) const {
    ForEachPairOf([](int) { return true; }, visit);
  }

  /// Like ForEachPair, for the pairs with at least one box for which marked(index) is true;
  /// the work follows the marked boxes and their neighbours.
  template <class Marked, class Visit>
  void ForEachPairOf(Marked&& marked, Visit&& visit) const {
    const std::vector<Aabb2D>& boxes = *boxes_;
    const int count = static_cast<int>(boxes.size());
    for (int a = 0; a < count; ++a) {
      if (isLarge_[a] || !marked(a)) continue;
      const Aabb2D& box = boxes[a];
      const Cell home = cellOf_[a];
      for (int y = std::max(home.y - 1, 0); y <= std::min(home.y + 1, rows_ - 1); ++y) {
        const int row = y * columns_;
        const Item* begin = items_.data() + cellStart_[row + std::max(home.x - 1, 0)];
        const Item* end = items_.data() + cellStart_[row + std::min(home.x + 1, columns_ - 1) + 1];
        for (const Item* b = begin; b < end; ++b)
          // A pair of two marked boxes is reported by the first.
          if (b->index != a && box.Overlaps(b->box) && (b->index > a || !marked(b->index)))
            visit(std::min(a, b->index), std::max(a, b->index));
      }
    }
    for (int large : large_) {
      const bool largeMarked = marked(large);
      for (int k = 0; k < count; ++k) {
        if (k == large || (isLarge_[k] && k < large)) continue;
        if ((largeMarked || marked(k)) && boxes[large].Overlaps(boxes[k]))
          visit(std::min(large, k), std::max(large, k));
      }
    }
  }

 private:
  struct Cell {
    int x, y;
  };
  // A box as listed in its cell, copied so that a row of cells is read front to back.
  struct Item {
    Aabb2D box;
    int index;
  };
  int Column(float x) const;
  int Row(float y) const;
  void ChooseCells(const std::vector<Aabb2D>& boxes);

  const std::vector<Aabb2D>* boxes_ = nullptr;
  Vec2 origin_;
  float inverseCellSize_ = 1;
  float largeExtent_ = 0;  // boxes wider or taller than this are kept aside
  int columns_ = 1, rows_ = 1;
  std::vector<Cell> cellOf_;    // per box
  std::vector<int> cellStart_;  // cell c holds items_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<Item> items_;
  std::vector<int> large_;
  std::vector<char> isLarge_;
};

}  // namespace engine
