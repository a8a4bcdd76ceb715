#pragma once
// The trigger pass's broad phase: a uniform grid, rebuilt every pass by counting sort, whose
// cell size follows the boxes' mean extent, so that building and visiting are linear in the
// number of boxes when they are of similar size. A box spanning many cells is kept aside and
// tested against every other box.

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
    const std::vector<Aabb2D>& boxes = *boxes_;
    for (int cell = 0; cell + 1 < static_cast<int>(cellStart_.size()); ++cell) {
      const Item* begin = cellItems_.data() + cellStart_[cell];
      const Item* end = cellItems_.data() + cellStart_[cell + 1];
      for (const Item* a = begin; a < end; ++a)
        for (const Item* b = a + 1; b < end; ++b) {
          if (!a->box.Overlaps(b->box)) continue;
          // A pair shares several cells; report it in the one holding its overlap's lower
          // left corner (cells are monotonic in x and y, so that is the larger first cell).
          if (std::max(a->y0, b->y0) * columns_ + std::max(a->x0, b->x0) == cell)
            visit(a->index, b->index);
        }
    }
    for (int large : large_)
      for (int k = 0; k < static_cast<int>(boxes.size()); ++k) {
        if (k == large || (isLarge_[k] && k < large)) continue;
        if (boxes[large].Overlaps(boxes[k])) visit(std::min(large, k), std::max(large, k));
      }
  }

 private:
  struct CellRange {
    int x0, y0, x1, y1;
  };
  // A box as listed in each of its cells, copied so that a cell is read front to back.
  struct Item {
    Aabb2D box;
    int index;
    int x0, y0;  // the box's first column and row
  };
  int Column(float x) const;
  int Row(float y) const;
  void ChooseCells(const std::vector<Aabb2D>& boxes);

  const std::vector<Aabb2D>* boxes_ = nullptr;  // for the large boxes
  Vec2 origin_;
  float inverseCellSize_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<CellRange> ranges_;
  std::vector<int> cellStart_;  // cell c holds cellItems_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<Item> cellItems_;
  std::vector<int> large_;
  std::vector<char> isLarge_;
};

}  // namespace engine
