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
      const int begin = cellStart_[cell], end = cellStart_[cell + 1];
      for (int a = begin; a < end; ++a)
        for (int b = a + 1; b < end; ++b) {
          const int i = cellItems_[a], j = cellItems_[b];
          if (!boxes[i].Overlaps(boxes[j])) continue;
          // A pair shares several cells; report it in the one holding its overlap's lower
          // left corner (cells are monotonic in x and y, so that is the larger first cell).
          const CellRange& ri = ranges_[i];
          const CellRange& rj = ranges_[j];
          if (std::max(ri.y0, rj.y0) * columns_ + std::max(ri.x0, rj.x0) == cell) visit(i, j);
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
  int Column(float x) const;
  int Row(float y) const;
  void ChooseCells(const std::vector<Aabb2D>& boxes);

  const std::vector<Aabb2D>* boxes_ = nullptr;
  Vec2 origin_;
  float inverseCellSize_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<CellRange> ranges_;
  std::vector<int> cellStart_;  // cell c holds cellItems_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<int> cellItems_;
  std::vector<int> large_;
  std::vector<char> isLarge_;
};

}  // namespace engine
