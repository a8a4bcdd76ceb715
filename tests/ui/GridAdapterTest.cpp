/*
 * Checks that a scrolling grid shows a long list through a small set of reused cells. The fixture
 * builds a 500 by 700 view with 1000 items, and NumberGrid writes each item's index plus one into
 * its cell, so a label's text proves which item the cell was last filled for. The tests move the
 * content or change the count, then look cells up by item through LabelOf.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/GridAdapter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {
namespace {

class NumberHolder : public engine::CellViewsHolder {
 public:
  engine::Ref<engine::Text> label;
  // Looks the label up once per holder, so that later fills only have to set its text.
  void CollectViews() override { label = root->gameObject().GetComponentInChildren<engine::Text>(true); }
};

class NumberGrid : public engine::GridAdapter<NumberHolder> {
 public:
  // Counts fills, so that a test can tell cells were filled again even where their text would be
  // the same.
  int fills = 0;

 protected:
  void UpdateCellViewsHolder(NumberHolder& holder) override {
    ++fills;
    holder.label->SetText(std::to_string(holder.ItemIndex + 1));
  }
};

class GridAdapterTest : public ::testing::Test {
 protected:
  GridAdapterTest() {
    engine::Image* view = scene.AddImage("grid", {20, 100, 500, 700});
    view->gameObject().AddComponent<engine::RectMask2D>();
    scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = static_cast<engine::RectTransform*>(&scene.Create("content", &view->transform())->transform());
    engine::GameObject* cell = scene.Create("cellTemplate");
    cell->AddComponent<engine::Image>();
    scene.Create("label", &cell->transform())->AddComponent<engine::Text>();
    cell->SetActive(false);
    grid = view->gameObject().AddComponent<NumberGrid>();
    grid->Parameters.cellTemplate = cell;
    grid->Parameters.cellSize = {150, 150};
    grid->Parameters.spacing = {20, 20};
    grid->Parameters.paddingLeft = 5;
    scene.app.Step();
    grid->ResetItems(1000);
  }
  // Returns null for an item that has no visible cell. The cast holds because the grid creates its
  // holders as NumberHolder.
  engine::Text* LabelOf(int item) {
    auto* holder = static_cast<NumberHolder*>(grid->GetCellViewsHolderIfVisible(item));
    return holder ? holder->label.get() : nullptr;
  }
  UITestScene scene;
  engine::ScrollRect* scroll;
  NumberGrid* grid;
};

TEST_F(GridAdapterTest, ShowsAScreenfulAndFillsCellsForTheirItems) {
  EXPECT_EQ(grid->ColumnCount(), 3);  // (500 - 5 + 20) / 170
  EXPECT_EQ(grid->VisibleCellCount(), 3 * 6);  // 700 / 170 → rows 0..4, plus one buffer row
  ASSERT_NE(LabelOf(0), nullptr);
  EXPECT_EQ(LabelOf(0)->text(), "1");
  EXPECT_EQ(LabelOf(9)->text(), "10");
  EXPECT_EQ(LabelOf(40), nullptr);
  // 1000 items in 3 columns need 334 rows; each takes 150 plus 20 spacing, with no spacing after
  // the last.
  EXPECT_FLOAT_EQ(scroll->content->size().y, 334 * 170 - 20);
}

TEST_F(GridAdapterTest, KeepsABoundedNumberOfCellsWhileScrollingThroughAThousandItems) {
  std::set<int> seen;
  int maxCells = 0;
  // Steps of 97 are shorter than a row's 170, so no row is jumped over.
  for (float y = 0; y < 334 * 170; y += 97) {
    scroll->content->SetAnchoredPosition({0, y});
    scene.app.Step();
    maxCells = std::max(maxCells, grid->CellCount());
    int firstRow = static_cast<int>(y / 170);
    // The range reaches past the view on both sides and starts at -6 at the top; items without a
    // visible cell give null and are skipped.
    for (int i = (firstRow - 2) * 3; i < (firstRow + 8) * 3; ++i)
      if (engine::Text* label = LabelOf(i)) {
        // A reused cell must already show its new item, not the one it held before.
        ASSERT_EQ(label->text(), std::to_string(i + 1));
        seen.insert(i);
      }
  }
  EXPECT_LE(maxCells, 3 * 8);  // up to six rows in view, one spare row at each edge
  EXPECT_EQ(seen.size(), 1000u);
}

TEST_F(GridAdapterTest, LaysOutAgainWhenTheCountChanges) {
  int before = grid->fills;
  grid->ResetItems(3);
  EXPECT_EQ(grid->VisibleCellCount(), 3);
  EXPECT_GT(grid->fills, before);
  // Three items fill one row: 170 - 20.
  EXPECT_FLOAT_EQ(scroll->content->size().y, 150);
  engine::GridDataList<int> data(*grid);
  data.InsertItemsAtEnd({1, 2, 3, 4, 5});
  // The new list starts empty and its own size becomes the count, so this is 5 and not 3 + 5.
  EXPECT_EQ(grid->GetItemsCount(), 5);
}

}  // namespace
}  // namespace game::testing
