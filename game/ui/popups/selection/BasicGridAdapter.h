#pragma once
// The level list's grid: the engine's virtualised grid, fed with the 1000 levels and their
// stars once, half a second (game time) after the grid starts (again after it is shown next
// when it was hidden before they came). Only the cells in view exist; each fills its ItemLevel
// (on the cell's child "itemLevelView") when it shows another level.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GridAdapter.h"
#include "game/ui/popups/selection/InfoLevel.h"
#include "game/ui/popups/selection/ItemLevel.h"

namespace game {

struct MyGridItemModel {
  InfoLevel infoLevel;
};

class MyGridItemViewsHolder : public engine::CellViewsHolder {
 public:
  /// The tile on the cell's child "itemLevelView".
  engine::Ref<ItemLevel> itemLevel;
  void CollectViews() override;
};

class BasicGridAdapter : public engine::GridAdapter<MyGridItemViewsHolder> {
 public:
  BasicGridAdapter() = default;
  bool operator==(const BasicGridAdapter&) const = default;

  /// The levels listed; empty until the data has come.
  const std::vector<MyGridItemModel>& Models() const;

  /// Builds `count` models after 0.5 s of game time and hands them to OnDataRetrieved.
  void RetrieveDataAndUpdate(int count);
  engine::Coroutine FetchMoreItemsFromDataSourceAndUpdate(int count);
  /// Appends `items` and lays the grid out again.
  void OnDataRetrieved(std::vector<MyGridItemModel> items);
  /// Redraws the live tiles (the tester switch may have changed) and scrolls so that `level`
  /// shows near the top; waits for the data when it has not come yet.
  void ScrollToLevel(int level);

 protected:
  void Start() override;
  void OnEnable() override;
  void UpdateCellViewsHolder(MyGridItemViewsHolder& holder) override;

 private:
  using Data = engine::GridDataList<MyGridItemModel>;
  engine::Runtime<std::shared_ptr<Data>> data_;
  engine::Runtime<std::optional<int>> pendingScroll_;
};

}  // namespace game
