/*
 * Keeps a small set of cell holders and moves them over a long list of items. Start checks the
 * setup and sets ready_, without which the other entry points do no layout. From then on Refresh
 * does the work: it sizes the content for all rows, works out the item range in view, pools the
 * holders outside it and gives them to items that lack one. LateUpdate calls it each frame to
 * follow scrolling, while ResetItems forces a refill.
 */
#include "engine/ui/GridAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void GridAdapterBase::Start() {
  // A count set before Start is only stored; this first refresh then shows it.
  ready_ = Prepare();
  if (ready_) Refresh(true);
}

void GridAdapterBase::OnDestroy() { holders_.clear(); }

bool GridAdapterBase::Prepare() {
  scroll_ = GetComponent<ScrollRect>();
  if (!scroll_ || !scroll_->content) {
    Debug::LogError("GridAdapter on '" + name() +
                    "' needs a ScrollRect with a content rectangle on the same object.");
    return false;
  }
  if (!Parameters.cellTemplate) {
    Debug::LogError("GridAdapter on '" + name() + "' has no cell template (Parameters.cellTemplate).");
    return false;
  }
  // The content spans the view's width and grows downwards from its top.
  RectTransform& content = *scroll_->content;
  // With the anchors stretched across the parent, a width delta of 0 means exactly the parent's
  // width.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, content.sizeDelta().y});
  content.SetAnchoredPosition({0, content.anchoredPosition().y});
  return true;
}

int GridAdapterBase::ColumnCount() const {
  if (Parameters.columns > 0) return Parameters.columns;
  if (!scroll_) return 1;
  float width = scroll_->ViewBounds().width - Parameters.paddingLeft - Parameters.paddingRight;
  float step = Parameters.cellSize.x + Parameters.spacing.x;
  // The last column needs no spacing after it, so one spacing is added to the width: 430 wide with
  // 100 cells and 10 spacing gives 440 / 110 = 4. The minimum of 1 matters because callers divide
  // by the result.
  return std::max(1, step > 0 ? static_cast<int>((width + Parameters.spacing.x) / step) : 1);
}

int GridAdapterBase::VisibleCellCount() const {
  return static_cast<int>(std::count_if(holders_.begin(), holders_.end(),
                                        [](const auto& h) { return h->ItemIndex >= 0; }));
}

CellViewsHolder* GridAdapterBase::GetCellViewsHolderIfVisible(int itemIndex) const {
  // Pooled holders carry −1, so a negative query must not match them.
  for (const auto& h : holders_)
    if (h->ItemIndex == itemIndex && itemIndex >= 0) return h.get();
  return nullptr;
}

void GridAdapterBase::ResetItems(int count) {
  itemCount_ = std::max(0, count);
  if (ready_) Refresh(true);
}

void GridAdapterBase::ScrollTo(int itemIndex) {
  if (!ready_) return;
  int row = std::clamp(itemIndex, 0, std::max(0, itemCount_ - 1)) / ColumnCount();
  RectTransform& content = *scroll_->content;
  float maxScroll = std::max(0.0f, content.size().y - scroll_->ViewBounds().height);
  // A larger y moves the content up. The cap stops the last rows from being scrolled higher than
  // the content's end allows.
  float y = std::min(maxScroll, row * RowHeight());
  scroll_->StopMovement();
  content.SetAnchoredPosition({content.anchoredPosition().x, y});
  Refresh(false);
}

void GridAdapterBase::LateUpdate() {
  if (ready_) Refresh(false);
}

void GridAdapterBase::PlaceCell(CellViewsHolder& holder) {
  int columns = ColumnCount();
  // Item 7 in 3 columns lands in row 2, column 1. With the default sizes and no padding that is x
  // = 110, y = −220, negative because rows run down from the top.
  int row = holder.ItemIndex / columns, column = holder.ItemIndex % columns;
  RectTransform& rt = *holder.root;
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  rt.SetSizeDelta(Parameters.cellSize);
  rt.SetAnchoredPosition(
      {Parameters.paddingLeft + column * (Parameters.cellSize.x + Parameters.spacing.x),
       -(Parameters.paddingTop + row * RowHeight())});
}

void GridAdapterBase::Refresh(bool refillAll) {
  ScrollRect* scroll = scroll_.get();
  if (!scroll || !scroll->content) return;
  RectTransform& content = *scroll->content;
  int columns = ColumnCount();
  // Rounds up so that a part-filled row counts: 10 items in 4 columns give 13 / 4 = 3 rows.
  int rows = (itemCount_ + columns - 1) / columns;
  float height = Parameters.paddingTop + Parameters.paddingBottom +
                 std::max(0, rows) * RowHeight() - (rows > 0 ? Parameters.spacing.y : 0);
  if (content.sizeDelta().y != height) content.SetSizeDelta({content.sizeDelta().x, height});

  // How far the content's top has moved above the view's top, in canvas units.
  Vec3 corners[4];
  content.GetWorldCorners(corners);
  RectTransform& view = scroll->viewport ? *scroll->viewport : static_cast<RectTransform&>(transform());
  float contentTop = view.InverseTransformPoint(corners[1]).y;
  Rect viewRect = view.rect();
  float scrolled = contentTop - viewRect.yMax();
  float rowHeight = RowHeight() > 0 ? RowHeight() : 1;
  // Floor, unlike a cast, also rounds down when the content is pulled below the view's top.
  // Scrolled by 250 with rows of 110 and no padding, the first row is 2, or 1 after one buffer
  // row.
  int firstRow = static_cast<int>(std::floor((scrolled - Parameters.paddingTop) / rowHeight));
  int lastRow = static_cast<int>(
      std::floor((scrolled + viewRect.height - Parameters.paddingTop) / rowHeight));
  firstRow = std::max(0, firstRow - Parameters.bufferRows);
  lastRow = std::min(rows - 1, lastRow + Parameters.bufferRows);
  int first = firstRow * columns;
  // With no items lastRow is at most −1, so `last` falls below `first`: all holders are pooled and
  // the fill loop does not run.
  int last = std::min(itemCount_ - 1, (lastRow + 1) * columns - 1);
  if (!refillAll && first == firstShown_ && last == lastShown_) return;
  firstShown_ = first;
  lastShown_ = last;

  // Gathered before filling, so cells that leave the range are reused before new ones are made.
  // Holders pooled earlier still have index −1 and are collected again here.
  std::vector<CellViewsHolder*> pool;
  for (const auto& h : holders_)
    if (h->ItemIndex < first || h->ItemIndex > last) {
      h->ItemIndex = -1;
      if (GameObject* go = h->root ? &h->root->gameObject() : nullptr) go->SetActive(false);
      pool.push_back(h.get());
    } else if (refillAll) {
      PlaceCell(*h);
      UpdateViewsHolder(*h);
    }
  for (int index = first; index <= last; ++index) {
    if (GetCellViewsHolderIfVisible(index)) continue;
    CellViewsHolder* holder;
    if (!pool.empty()) {
      holder = pool.back();
      pool.pop_back();
    } else {
      GameObject* cell = Instantiate(*Parameters.cellTemplate, &content);
      auto* rt = dynamic_cast<RectTransform*>(&cell->transform());
      if (!rt) {
        Debug::LogError("GridAdapter on '" + name() + "': the cell template needs a RectTransform.");
        Destroy(cell);
        return;
      }
      holders_.push_back(CreateViewsHolder());
      holder = holders_.back().get();
      // Set before CollectViews, which may look for its views below the root.
      holder->root = rt;
      cell->SetActive(true);
      holder->CollectViews();
    }
    // PlaceCell and UpdateViewsHolder both read the index, so it must be set first.
    holder->ItemIndex = index;
    holder->root->gameObject().SetActive(true);
    PlaceCell(*holder);
    UpdateViewsHolder(*holder);
  }
}

}  // namespace engine
