#include "engine/physics2d/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A box wider or taller than this many mean extents is tested against everything instead, so
// that a few big boxes do not make every cell big.
constexpr double kLargePerMeanExtent = 4;
// Cells a hair larger than the largest box they hold, so that rounding in the cell lookup
// cannot put two overlapping boxes more than one cell apart.
constexpr double kCellPerMaxExtent = 1.001;
// At most this many cells per box, so that sparse scenes do not allocate huge grids.
constexpr double kMaxCellsPerItem = 4;

double Extent(const Aabb2D& b) { return std::max(b.max.x - b.min.x, b.max.y - b.min.y); }

}  // namespace

int BroadPhaseGrid::Column(float x) const {
  return std::clamp(static_cast<int>(std::floor((x - origin_.x) * inverseCellSize_)), 0,
                    columns_ - 1);
}

int BroadPhaseGrid::Row(float y) const {
  return std::clamp(static_cast<int>(std::floor((y - origin_.y) * inverseCellSize_)), 0, rows_ - 1);
}

void BroadPhaseGrid::ChooseCells(const std::vector<Aabb2D>& boxes) {
  Aabb2D world = boxes.front();
  double extentSum = 0;
  for (const Aabb2D& b : boxes) {
    world.min = {std::min(world.min.x, b.min.x), std::min(world.min.y, b.min.y)};
    world.max = {std::max(world.max.x, b.max.x), std::max(world.max.y, b.max.y)};
    extentSum += Extent(b);
  }
  largeExtent_ =
      static_cast<float>(kLargePerMeanExtent * extentSum / static_cast<double>(boxes.size()));
  double largest = 0;
  for (const Aabb2D& b : boxes)
    if (Extent(b) <= largeExtent_) largest = std::max(largest, Extent(b));
  const double width = world.max.x - world.min.x, height = world.max.y - world.min.y;
  double cell = std::max(kCellPerMaxExtent * largest, 1e-6);
  const double maxCells = kMaxCellsPerItem * static_cast<double>(boxes.size()) + 16;
  double cells = (std::floor(width / cell) + 1) * (std::floor(height / cell) + 1);
  if (cells > maxCells) {
    // Sparse: grow the cells until the grid is small enough.
    cell *= std::sqrt(cells / maxCells);
    while ((std::floor(width / cell) + 1) * (std::floor(height / cell) + 1) > maxCells)
      cell *= 1.25;
  }
  origin_ = world.min;
  inverseCellSize_ = static_cast<float>(1 / cell);
  columns_ = static_cast<int>(std::floor(width / cell)) + 1;
  rows_ = static_cast<int>(std::floor(height / cell)) + 1;
}

void BroadPhaseGrid::Build(const std::vector<Aabb2D>& boxes) {
  boxes_ = &boxes;
  large_.clear();
  isLarge_.assign(boxes.size(), 0);
  cellOf_.resize(boxes.size());
  if (boxes.empty()) {
    cellStart_.assign(1, 0);
    items_.clear();
    return;
  }
  ChooseCells(boxes);
  const int cellCount = columns_ * rows_;
  cellStart_.assign(static_cast<std::size_t>(cellCount) + 1, 0);

  // Counting sort: count per cell, turn counts into end positions, then fill backwards so that
  // each cell lists its boxes in ascending order.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (Extent(boxes[i]) > largeExtent_) {
      isLarge_[i] = 1;
      large_.push_back(static_cast<int>(i));
      continue;
    }
    const Cell cell{Column(boxes[i].min.x), Row(boxes[i].min.y)};
    cellOf_[i] = cell;
    ++cellStart_[cell.y * columns_ + cell.x];
  }
  for (int c = 1; c < cellCount; ++c) cellStart_[c] += cellStart_[c - 1];
  cellStart_[cellCount] = cellStart_[cellCount - 1];
  items_.resize(static_cast<std::size_t>(cellStart_[cellCount]));
  for (int i = static_cast<int>(boxes.size()) - 1; i >= 0; --i) {
    if (isLarge_[i]) continue;
    const Cell cell = cellOf_[i];
    items_[--cellStart_[cell.y * columns_ + cell.x]] = {boxes[i], i};
  }
}

}  // namespace engine
