/*
 * Runs a NoticeBoard against fake views and a clock the tests move by hand, so timing, merging,
 * queueing and layout can be checked to the exact step. The fixture gives the board two callbacks,
 * one that makes views and one that returns the current geometry. Tests submit notices at now,
 * then Tick the board to present and expire them or Paint it to place and draw them. Bounds, text
 * and alpha are therefore read after a Paint, while the visible and pending lists are read after a
 * Submit or Tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "game/ui/notices/NoticeBoard.h"

namespace game::testing {
namespace {

using engine::Rect;
using engine::Vec2;
using Policy = NoticeQueuePolicy;

/// A view 200 units wide and 50 per line of text, that remembers what it was told.
class FakeView : public NoticeView {
 public:
  // The height follows from line breaks alone: "D\nA\nC" has two breaks, so three lines and 150
  // units, unless maxHeight is less.
  Vec2 Layout(const std::string& content, const NoticeOptions&, float, float maxHeight) override {
    text = content;
    ++layouts;
    float lines = 1 + static_cast<float>(std::count(content.begin(), content.end(), '\n'));
    return {200, std::min(50 * lines, maxHeight)};
  }
  void Draw(Vec2 p, float a) override {
    position = p;
    alpha = a;
  }
  void SetShown(bool s) override { shown = s; }
  std::string text;
  Vec2 position;
  // Stays -1 until the first Draw, so an undrawn view can't be mistaken for a transparent one.
  float alpha = -1;
  bool shown = false;
  int layouts = 0;
};

class NoticeBoardTest : public ::testing::Test {
 protected:
  // The callbacks read views and geometry through this, so both members are declared before board
  // and outlive it. The board gets raw pointers; views keeps ownership.
  NoticeBoardTest()
      : board([this] { return views.emplace_back(std::make_unique<FakeView>()).get(); },
              [this] { return geometry; }) {
    // The safe area is in pixels and the overlay rectangle has its origin in the centre: pixel y
    // 400 is overlay y 400 - 500 = -100.
    geometry = {1000, 1000, {0, 0, 1000, 1000}, {-500, -500, 1000, 1000}};
  }
  std::int64_t Text(const std::string& text, NoticeOptions o = {}) {
    return board.Submit(text, std::nullopt, o, now);
  }
  // The amount is passed apart from the text, so that notices sharing the key can add their
  // amounts up.
  std::int64_t Coins(std::int64_t amount) {
    NoticeOptions o;
    o.MergeKey = "currency.coin.gain";
    return board.Submit("coin +", amount, o, now);
  }
  /// Three visible notices, 0.12 s apart; returns with now at the third's presentation.
  void FillScreen(int priority = 0) {
    NoticeOptions o;
    o.Priority = priority;
    for (int i = 0; i < 3; ++i) {
      Text("visible " + std::to_string(i), o);
      if (i < 2) Advance(0.12);
    }
    // A failed ASSERT leaves only this helper; the calling test still goes on.
    ASSERT_EQ(board.visible().size(), 3u);
  }
  // Ticks without painting, so views are not drawn by it.
  void Advance(double seconds) {
    now += seconds;
    board.Tick(now);
  }
  // The cast holds because the fixture's factory makes nothing but FakeViews. The index is into
  // the visible list, which shifts as notices leave, and not into views.
  FakeView& ViewOf(std::size_t visibleIndex) {
    return *static_cast<FakeView*>(board.visible()[visibleIndex].View);
  }

  engine::HeadlessApp app;  // owners are components
  std::vector<std::unique_ptr<FakeView>> views;
  NoticeBoard::Geometry geometry;
  NoticeBoard board;
  double now = 100;
};

TEST_F(NoticeBoardTest, CoinGainsWithinTheMergeWindowAddUp) {
  std::int64_t first = Coins(5);
  Advance(0.3);
  EXPECT_EQ(Coins(3), first);
  ASSERT_EQ(board.visible().size(), 1u);
  EXPECT_EQ(board.visible()[0].DisplayText(), "coin +8");
  board.Paint(now);
  EXPECT_EQ(ViewOf(0).text, "coin +8");

  Advance(0.51);  // longer than the window since the last update
  EXPECT_NE(Coins(1), first);
  // Counts both lists, so the check holds whether the new notice is shown or waits.
  EXPECT_EQ(board.visible().size() + board.pending().size(), 2u);
}

TEST_F(NoticeBoardTest, TextsWithoutAKeyNeverMergeAndArePresentedApart) {
  std::int64_t a = Text("Buy Success!");
  std::int64_t b = Text("Buy Success!");
  EXPECT_NE(a, b);
  EXPECT_EQ(board.visible().size(), 1u);
  EXPECT_EQ(board.pending().size(), 1u);
  // Tries both sides of the 0.12 s spacing: at 0.11 s the second text still waits, at 0.12 s it is
  // shown.
  Advance(0.11);
  EXPECT_EQ(board.pending().size(), 1u);
  Advance(0.01);
  EXPECT_EQ(board.visible().size(), 2u);
}

TEST_F(NoticeBoardTest, AFourthNoticeWaitsUntilTheOldestHasExpired) {
  FillScreen();
  Text("fourth");
  double firstShown = now - 0.24;
  // A notice lasts 0.12 s before its hold, 1 s of hold and 0.5 s of fade-out. The first is shown
  // at 100, so it ends at 101.62, and the fourth must still wait at 101.61.
  double firstEnd = firstShown + 0.12 + 1 + 0.5;
  now = firstEnd - 0.01;
  board.Tick(now);
  EXPECT_EQ(board.pending().size(), 1u);
  now = firstEnd;
  board.Tick(now);
  EXPECT_EQ(board.pending().size(), 0u);
  EXPECT_EQ(board.visible().back().Content, "fourth");
  EXPECT_EQ(board.viewsMade(), 3);  // the released view was reused
}

TEST_F(NoticeBoardTest, ReplaceOldestPushesOutTheOldestOfNoHigherPriority) {
  FillScreen(1);
  // Lets the spacing run out, so that priority alone can make "low" wait.
  Advance(0.12);
  NoticeOptions replace;
  replace.Overflow = Policy::ReplaceOldest;
  replace.Priority = 0;
  Text("low", replace);
  EXPECT_EQ(board.pending().size(), 1u);  // all three rank higher: it waits
  board.Clear();
  FillScreen(0);
  Advance(0.12);
  replace.Priority = 0;
  Text("equal", replace);
  ASSERT_EQ(board.visible().size(), 3u);
  EXPECT_EQ(board.visible()[0].Content, "visible 1");
  EXPECT_EQ(board.visible()[2].Content, "equal");
}

TEST_F(NoticeBoardTest, DropIfBusyIsRefusedUnlessItCanShowAtOnce) {
  NoticeOptions drop;
  drop.Overflow = Policy::DropIfBusy;
  EXPECT_NE(Text("first", drop), 0);
  EXPECT_EQ(Text("too soon", drop), 0);  // within 0.12 s of the last presentation
  Advance(0.12);
  Text("second");
  Text("queued");
  EXPECT_EQ(board.pending().size(), 1u);
  // The clock moves without a Tick, which would present "queued" and empty the queue before the
  // next submission.
  now += 0.12;
  EXPECT_EQ(Text("behind a queue", drop), 0);  // it could show, but something is waiting
  board.Tick(now);
  EXPECT_EQ(board.visible().size(), 3u);
  Advance(0.12);
  EXPECT_EQ(Text("screen full", drop), 0);
}

TEST_F(NoticeBoardTest, AFullQueueTakesOnlyAHigherPriorityInPlaceOfItsLast) {
  FillScreen();
  // Screen full and no time passing, each of these goes to the queue, from "wait 0" to "wait 23".
  for (int i = 0; i < NoticeBoard::MaxPending; ++i) ASSERT_NE(Text("wait " + std::to_string(i)), 0);
  EXPECT_EQ(Text("equal"), 0);
  NoticeOptions high;
  high.Priority = 5;
  EXPECT_NE(Text("urgent", high), 0);
  ASSERT_EQ(board.pending().size(), 24u);
  EXPECT_EQ(board.pending().front().Content, "urgent");  // highest first
  EXPECT_EQ(board.pending().back().Content, "wait 22");  // the last one made room
  // Priority 1 lies between 5 and 0, so this lands behind "urgent" and ahead of the waiting texts.
  high.Priority = 1;
  Text("second", high);
  EXPECT_EQ(board.pending()[1].Content, "second");  // first come first within a priority
}

TEST_F(NoticeBoardTest, MergedTextsStackNewestFirstWithinMaxLines) {
  NoticeOptions o;
  o.MergeKey = "shop";
  o.MaxLines = 3;
  std::int64_t h = Text("A", o);
  for (const char* t : {"B", "C", "A", "D"}) EXPECT_EQ(Text(t, o), h);
  // Newest first, the last three submissions are D, A and C; the limit of three lines leaves B
  // out.
  EXPECT_EQ(board.visible()[0].DisplayText(), "D\nA\nC");
  // 0 is what a refused submission returns, so hiding it must leave the board alone.
  board.Hide(0);
  EXPECT_EQ(board.visible().size(), 1u);
  board.Hide(h);  // the merged notice goes as a whole
  EXPECT_TRUE(board.visible().empty());
}

TEST_F(NoticeBoardTest, AMergeIntoAFadingNoticeMakesItOpaqueAgain) {
  NoticeOptions o;
  o.MergeKey = "currency.coin.gain";
  // The merge below comes 1.37 s after the first submission, past the default window, so a wider
  // one is needed.
  o.MergeWindow = 5;
  std::int64_t h = board.Submit("coin +", 5, o, now);
  now += 0.12 + 1 + 0.25;  // half way through the fade-out
  board.Paint(now);
  EXPECT_LT(ViewOf(0).alpha, 1);
  EXPECT_EQ(board.Submit("coin +", 1, o, now), h);
  board.Paint(now);
  EXPECT_FLOAT_EQ(ViewOf(0).alpha, 1);
  // The hold starts afresh from the merge, with no second 0.12 s lead-in.
  EXPECT_DOUBLE_EQ(board.visible()[0].HoldUntil, now + 1);
}

TEST_F(NoticeBoardTest, NoticesLiveOnlyWhileTheirOwnerIsActiveAndEnabled) {
  auto* owner = engine::GameObject::Create("owner")->AddComponent<engine::Component>();
  NoticeOptions o;
  o.Owner = owner;
  o.MergeKey = "k";
  Text("owned", o);
  Text("queued", o);
  NoticeOptions other = o;
  other.Owner = nullptr;
  EXPECT_NE(Text("queued", other), board.visible()[0].Handle);  // another owner never merges
  owner->SetEnabled(false);
  board.Tick(now);
  EXPECT_EQ(board.visible().size() + board.pending().size(), 1u);
  // Enabled again, so that the refusal below is due to the destruction and not to a disabled
  // owner.
  owner->SetEnabled(true);
  engine::Destroy(&owner->gameObject());
  EXPECT_EQ(Text("late", o), 0);  // a dying owner refuses at once
  app.Step();
  EXPECT_EQ(Text("later", o), 0);
}

TEST_F(NoticeBoardTest, ACollidingNoticeGoesToTheNearestFreePlaceAndRisesOnlyToTheNextOne) {
  FillScreen();
  board.Paint(now);
  // Preferred centre at 77 % of the height: y = -500 + 770 - 25 = 245.
  EXPECT_FLOAT_EQ(board.visible()[0].Bounds.y, 245);
  // The free places below (183) and above (307) are both 62 away from 245; the lower one is taken
  // first.
  EXPECT_FLOAT_EQ(board.visible()[1].Bounds.y, 245 - 12 - 50);  // just below, one gap apart
  EXPECT_FLOAT_EQ(board.visible()[2].Bounds.yMax(), 245 + 50 + 12 + 50);  // then above the first
  EXPECT_FLOAT_EQ(board.gap(), 12);

  // Half way through the second one's fade it would rise 225, but the first is 12 above.
  now = board.visible()[1].HoldUntil + 0.25;
  board.Paint(now);
  // Draw gets the centre: 183 + 25 = 208. The rise is 0 because the first notice, 0.37 s into its
  // own 0.5 s fade, is still there with just one gap between them.
  EXPECT_FLOAT_EQ(ViewOf(1).position.y, 245 - 62 + 25 + 0);
  EXPECT_FLOAT_EQ(ViewOf(1).alpha, 0.5f);
}

TEST_F(NoticeBoardTest, NoticesThatDoNotFitAreStackedTopDown) {
  geometry.safeAreaPixels = {0, 400, 1000, 150};  // a band 150 units high
  FillScreen();
  board.Paint(now);
  float gap = std::min(150.0f / 6, 12.0f);
  // The gap is min(25, 12) = 12, so each view gets (150 - 24) / 3 = 42 units, less than the 50 it
  // wants. Three such views and two gaps fill the band exactly.
  float maxHeight = (150 - 2 * gap) / 3;
  const auto& v = board.visible();
  EXPECT_FLOAT_EQ(v[0].Bounds.height, maxHeight);
  for (std::size_t i = 1; i < v.size(); ++i)
    EXPECT_NEAR(v[i].Bounds.yMax(), v[i - 1].Bounds.y - gap, 1e-3) << i;
  EXPECT_GE(v.back().Bounds.y, -100 - 1e-3);  // bottom of the band in overlay units
}

TEST_F(NoticeBoardTest, ClearByKeyAndClearEmptyTheBoard) {
  NoticeOptions shop;
  shop.MergeKey = "shop";
  Text("shop one", shop);
  Coins(2);
  Advance(0.12);
  board.ClearByKey("shop");
  ASSERT_EQ(board.visible().size(), 1u);
  EXPECT_EQ(board.visible()[0].DisplayText(), "coin +2");
  board.ClearByKey("");
  EXPECT_EQ(board.visible().size(), 1u);
  board.Clear();
  EXPECT_TRUE(board.visible().empty());
  EXPECT_EQ(board.nextPresentation(), 0);
  // Both notices were visible at once, so two views were made, and both are back in the pool.
  EXPECT_EQ(board.poolSize(), 2u);
}

TEST_F(NoticeBoardTest, LaysOutOnlyWhenSomethingChanged) {
  Coins(1);
  board.Paint(now);
  int layouts = ViewOf(0).layouts;
  for (int i = 0; i < 10; ++i) Advance(0.01);
  EXPECT_EQ(ViewOf(0).layouts, layouts);
  // Merges into the visible notice and changes its text to "coin +2", which costs one new layout.
  Coins(1);
  board.Paint(now);
  EXPECT_EQ(ViewOf(0).layouts, layouts + 1);
  geometry.safeAreaPixels = {0, 0, 1000, 900};  // a notch appears
  board.Paint(now);
  EXPECT_EQ(ViewOf(0).layouts, layouts + 2);
}

}  // namespace
}  // namespace game::testing
