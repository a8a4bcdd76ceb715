#pragma once
// A virtualised grid in a vertical ScrollRect: rows of equal cells, of which only those in (or
// next to) the view exist. Cells scrolled out of view are recycled for the items scrolled in,
// and the adapter is asked to fill a cell each time the cell shows another item. Items are
// counted, not stored: the program keeps its own list (see GridDataList) and tells the grid
// when the count changes, which lays the grid out again.
//
//   class LevelHolder : public CellViewsHolder { void CollectViews() override; Ref<ItemLevel> item;
//   }; class LevelGrid : public GridAdapter<LevelHolder> {
//     void UpdateCellViewsHolder(LevelHolder& h) override { h.item->Show(models[h.ItemIndex]); }
//   };
//
// The adapter lives on the ScrollRect's object. Its cell template is an object of the scene
// (usually inactive) copied under the content for each cell made.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

/// The views of one cell. Subclasses find their child views in CollectViews.
class CellViewsHolder {
 public:
  virtual ~CellViewsHolder() = default;
  /// The item the cell shows now (−1 while pooled).
  int ItemIndex = -1;
  /// The cell's root object.
  Ref<RectTransform> root;
  /// Called once, right after the cell was made from the template.
  virtual void CollectViews() {}
};

struct GridParams {
  /// Copied for every cell; its RectTransform's size is not used (cellSize is).
  Ref<GameObject> cellTemplate;
  Vec2 cellSize{100, 100};
  Vec2 spacing{10, 10};
  /// Cells per row; 0 or less: as many as fit the view's width.
  int columns = 0;
  /// Space between the content's edges and the cells: left, right, top, bottom.
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  /// Rows kept alive beyond each edge of the view.
  int bufferRows = 1;
  bool operator==(const GridParams&) const = default;
};

class GridAdapterBase : public Component {
 public:
  GridAdapterBase() = default;
  bool operator==(const GridAdapterBase&) const = default;

  GridParams Parameters;

  /// Sets the number of items and lays the grid out again (every live cell is refilled).
  void ResetItems(int count);
  int GetItemsCount() const { return itemCount_; }
  /// Cells that exist now (shown or pooled).
  int CellCount() const { return static_cast<int>(holders_.size()); }
  /// Cells showing an item now.
  int VisibleCellCount() const;
  /// Columns actually used.
  int ColumnCount() const;
  /// Scrolls so that the item's row is at the top of the view.
  void ScrollTo(int itemIndex);
  /// The holder showing `itemIndex`, or null when that item has no live cell.
  CellViewsHolder* GetCellViewsHolderIfVisible(int itemIndex) const;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  /// Makes the holder for a new cell (the subclass's own type).
  virtual std::unique_ptr<CellViewsHolder> CreateViewsHolder() = 0;
  /// Fills a cell for holder.ItemIndex.
  virtual void UpdateViewsHolder(CellViewsHolder& holder) = 0;

 private:
  bool Prepare();
  void Refresh(bool refillAll);
  void PlaceCell(CellViewsHolder& holder);
  float RowHeight() const { return Parameters.cellSize.y + Parameters.spacing.y; }

  Runtime<Ref<ScrollRect>> scroll_;
  Runtime<std::vector<std::unique_ptr<CellViewsHolder>>> holders_;
  Runtime<int> itemCount_;
  Runtime<int> firstShown_, lastShown_{-1};  // item range shown after the last refresh
  Runtime<bool> ready_;
};

/// The grid adapter for holders of type THolder.
template <class THolder>
class GridAdapter : public GridAdapterBase {
 protected:
  /// Called for every cell that must show an item (holder.ItemIndex).
  virtual void UpdateCellViewsHolder(THolder& holder) = 0;
  /// Override to give holders constructor arguments.
  std::unique_ptr<CellViewsHolder> CreateViewsHolder() override {
    return std::make_unique<THolder>();
  }

 private:
  void UpdateViewsHolder(CellViewsHolder& holder) final {
    UpdateCellViewsHolder(static_cast<THolder&>(holder));
  }
};

/// A list of items that keeps a grid's count in step with it.
template <class T>
class GridDataList {
 public:
  explicit GridDataList(GridAdapterBase& adapter) : adapter_(&adapter) {}
  const std::vector<T>& List() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  const T& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
  /// Appends and lays the grid out again.
  void InsertItemsAtEnd(std::vector<T> items) {
    for (T& item : items) items_.push_back(std::move(item));
    Changed();
  }
  void InsertItems(int index, std::vector<T> items) {
    items_.insert(items_.begin() + index, std::make_move_iterator(items.begin()),
                  std::make_move_iterator(items.end()));
    Changed();
  }
  void RemoveItems(int index, int count) {
    items_.erase(items_.begin() + index, items_.begin() + index + count);
    Changed();
  }
  void ResetItems(std::vector<T> items) {
    items_ = std::move(items);
    Changed();
  }

 private:
  void Changed() {
    if (adapter_) adapter_->ResetItems(Count());
  }
  GridAdapterBase* adapter_;
  std::vector<T> items_;
};

}  // namespace engine
