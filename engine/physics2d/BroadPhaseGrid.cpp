#include "engine/physics2d/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A box covering more cells than this is tested against everything instead.
constexpr int kMaxCellsPerBox = 16;
// Cells a little larger than the mean box: fewer cells per box to fill, about as many pairs
// to look at.
constexpr double kCellPerMeanExtent = 1.5;
// At most this many cells per box, so that sparse scenes do not allocate huge grids.
constexpr double kMaxCellsPerItem = 4;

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
    extentSum += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
  }
  const double width = world.max.x - world.min.x, height = world.max.y - world.min.y;
  double cell = std::max(kCellPerMeanExtent * extentSum / static_cast<double>(boxes.size()), 1e-6);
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
  ranges_.clear();
  isLarge_.assign(boxes.size(), 0);
  if (boxes.empty()) {
    cellStart_.assign(1, 0);
    cellItems_.clear();
    return;
  }
  ChooseCells(boxes);
  const int cellCount = columns_ * rows_;
  cellStart_.assign(static_cast<std::size_t>(cellCount) + 1, 0);

  // Counting sort: count per cell, turn counts into end positions, then fill backwards so that
  // each cell lists its boxes in ascending order.
  ranges_.reserve(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    CellRange r{Column(boxes[i].min.x), Row(boxes[i].min.y), Column(boxes[i].max.x),
                Row(boxes[i].max.y)};
    ranges_.push_back(r);
    if ((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kMaxCellsPerBox) {
      isLarge_[i] = 1;
      large_.push_back(static_cast<int>(i));
      continue;
    }
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) ++cellStart_[y * columns_ + x];
  }
  for (int c = 1; c < cellCount; ++c) cellStart_[c] += cellStart_[c - 1];
  cellStart_[cellCount] = cellStart_[cellCount - 1];
  cellItems_.resize(static_cast<std::size_t>(cellStart_[cellCount]));
  for (int i = static_cast<int>(boxes.size()) - 1; i >= 0; --i) {
    if (isLarge_[i]) continue;
    const CellRange& r = ranges_[i];
    const Item item{boxes[i], i, r.x0, r.y0};
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) cellItems_[--cellStart_[y * columns_ + x]] = item;
  }
}

}  // namespace engine
