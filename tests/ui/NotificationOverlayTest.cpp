/*
 * Drives the real overlay in a headless scene: static popup calls reach the installed overlay's
 * board, whose views are ItemNotification objects. The fixture registers the templates, installs
 * the overlay and runs a frame, so a test starts with an empty overlay ready. Some tests then
 * destroy the overlay or withdraw the template to see submissions refused with 0 and an error
 * logged. The layout tests take the first view and call its Layout directly, and the last test
 * checks the background's pixels without any overlay.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/io/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/notices/ItemNotification.h"
#include "game/ui/notices/NoticeTemplates.h"
#include "game/ui/notices/NotificationOverlay.h"
#include "game/ui/notices/NotificationPopup.h"
#include "tests/ui/KitTestScene.h"

namespace game::testing {
namespace {

class NotificationOverlayTest : public ::testing::Test {
 protected:
  NotificationOverlayTest()
      : scene({.width = 1242, .height = 2208}) {  // one overlay unit per pixel
    // Without this template submissions are refused, as one of the tests below shows.
    RegisterNoticeTemplates();
    NotificationOverlay::Install();
    scene.app.Step();
  }
  // Gives null when there is no overlay, no visible notice or a view of another type, so callers
  // assert on it before use.
  ItemNotification* FirstView() {
    NotificationOverlay* overlay = NotificationOverlay::Current();
    if (!overlay || overlay->board().visible().empty()) return nullptr;
    return dynamic_cast<ItemNotification*>(overlay->board().visible()[0].View);
  }
  KitTestScene scene;
};

TEST_F(NotificationOverlayTest, ShowsOnAPersistentOverlayThatAChangeOfSceneEmpties) {
  // An empty scene is enough, as only the change of scene matters.
  engine::SceneManager::RegisterScene("Next", [] {});
  // Text of nothing but white space is refused and shows nothing.
  EXPECT_EQ(NotificationPopup::Show("   \n"), 0);
  EXPECT_TRUE(NotificationOverlay::Current()->board().visible().empty());
  std::int64_t h = NotificationPopup::Show("Buy Success!");
  EXPECT_NE(h, 0);
  ASSERT_NE(FirstView(), nullptr);
  EXPECT_EQ(FirstView()->txtContent->text(), "Buy Success!");
  engine::SceneManager::LoadScene("Next");
  // The load takes effect in this frame: the overlay outlives it, its notices do not.
  scene.app.Step();
  ASSERT_NE(NotificationOverlay::Current(), nullptr);
  EXPECT_TRUE(NotificationOverlay::Current()->board().visible().empty());
  EXPECT_NE(NotificationPopup::Show("again"), 0);
}

TEST_F(NotificationOverlayTest, TapsGoThroughTheNotices) {
  engine::Image* image = scene.AddImage("btn", {0, 0, 1242, 2208});
  auto* button = image->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  NotificationPopup::Show("over the button");
  scene.app.Step();
  // 621 is half of 1242, and 1700 is about 77 % of 2208, the height at which the board prefers a
  // notice's centre. The tap thus lands on the notice, with the full-screen button behind it.
  scene.Tap({621, 1700});
  EXPECT_EQ(clicks, 1);
}

TEST_F(NotificationOverlayTest, AddNotificationPlaysTheNotificationSound) {
  NotificationPopup::AddNotification("Not enough Coin!");
  EXPECT_EQ(scene.sounds->notifications, 1);
  NotificationPopup::HideAll();
  EXPECT_TRUE(NotificationOverlay::Current()->board().visible().empty());
}

TEST_F(NotificationOverlayTest, WithoutATemplateEverySubmissionIsRefused) {
  engine::Resources::RegisterTemplate("ItemNotification", nullptr);
  NotificationPopup::HideAll();
  // The fixture's overlay was installed while the template was registered, so a new one is
  // installed after the template is gone. The Step completes the destruction first.
  engine::Destroy(&NotificationOverlay::Current()->gameObject());
  scene.app.Step();
  NotificationOverlay::Install();
  // Must exist before the call whose message it is to catch.
  engine::ScopedLogCapture log;
  EXPECT_EQ(NotificationPopup::Show("nothing"), 0);
  EXPECT_TRUE(log.Contains("no ItemNotification template", engine::LogLevel::Error));
}

TEST_F(NotificationOverlayTest, WithoutAnInstalledOverlayANoticeIsRefusedAndNothingIsMade) {
  engine::Destroy(&NotificationOverlay::Current()->gameObject());
  scene.app.Step();
  engine::ScopedLogCapture log;
  EXPECT_EQ(NotificationPopup::ShowAmount("coin +", 5), 0);
  EXPECT_TRUE(log.Contains("no notification overlay is installed", engine::LogLevel::Error));
  // A submission must not make an overlay on demand, so neither the current overlay nor an object
  // of that name may exist afterwards.
  EXPECT_EQ(NotificationOverlay::Current(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Notification Overlay"), nullptr);
}

/// The overlay's first view, laid out by each test with its own options.
class NoticeLayoutTest : public NotificationOverlayTest {
 protected:
  void SetUp() override {
    // The text is of no interest; showing it makes the board create the view that the tests lay
    // out again. If that fails, the ASSERT in SetUp keeps the test body from running.
    NotificationPopup::Show("x");
    view = FirstView();
    ASSERT_NE(view, nullptr);
  }
  ItemNotification* view = nullptr;
  NoticeOptions o;
};

// The view's size follows the text's measure: ⌈width⌉ + 1 + 2 × 24 by ⌈line height⌉ + 1 + 2 × 10.
TEST_F(NoticeLayoutTest, SizesTheViewFromTheMeasuredText) {
  auto font = engine::Font::Default();
  int size = view->defaultFontSize;
  engine::Vec2 got = view->Layout("coin +5", o, 1000, 400);
  // A measured width of 100.3 would give 101 + 1 + 48 = 150.
  EXPECT_FLOAT_EQ(got.x, std::ceil(font->Width("coin +5", size)) + 1 + 48);
  EXPECT_FLOAT_EQ(got.y, std::ceil(static_cast<float>(font->LineHeight(size))) + 1 + 20);

  o.MaxWidthRatio = 0.95f;  // counts as 0.8
  std::string longText(400, 'w');
  // The 400 letters need more than a line may hold, so the view takes the full 0.8 × 1000 = 800,
  // not 950.
  EXPECT_FLOAT_EQ(view->Layout(longText, o, 1000, 400).x, 800);

  o.FontSize = 0;  // a size of 0 or less uses 1
  view->Layout("tiny", o, 1000, 400);
  EXPECT_EQ(view->txtContent->fontSize(), 1);
}

TEST_F(NoticeLayoutTest, CutsTextThatNeedsTooManyLinesAtTheEndOfTheLastOneShown) {
  o.MaxLines = 2;
  // A height of 2000 leaves ample room, so MaxLines alone cuts the text, and no ellipsis is added.
  view->Layout("first line\nsecond line\nthird line\nfourth", o, 1000, 2000);
  EXPECT_EQ(view->txtContent->text(), "first line\nsecond line");
  view->Layout("only\nthe first\nfits", o, 1000, 30);  // less height than one line: the first stays
  EXPECT_EQ(view->txtContent->text(), "only");
}

TEST_F(NoticeLayoutTest, RoundsCornersUpToHalfTheSmallerSide) {
  o.CornerRadius = 1000;
  engine::Vec2 size = view->Layout("pill", o, 1000, 400);
  EXPECT_EQ(view->bg->type, engine::Image::Type::Sliced);
  // The sprite's border is 12 pixels, so the multiplier 12 / radius draws it at the wanted radius.
  // With a smaller side of 60 the radius is held to 30 and the multiplier is 0.4.
  EXPECT_FLOAT_EQ(view->bg->pixelsPerUnitMultiplier, 12 / (std::min(size.x, size.y) / 2));
  o.CornerRadius = -1;
  view->Layout("square", o, 1000, 400);
  EXPECT_EQ(view->bg->sprite, nullptr);
  EXPECT_EQ(view->bg->type, engine::Image::Type::Simple);
}

TEST(RoundedBackgroundTest, IsAWhiteSquareWithOpaqueMiddleAndClearCorners) {
  std::vector<std::uint8_t> px = ItemNotification::RoundedBackgroundPixels();
  ASSERT_EQ(px.size(), 26u * 26 * 4);
  // Four bytes per pixel, row by row, with alpha last: pixel (0, 1) has its alpha at 26 × 4 + 3 =
  // 107.
  auto alpha = [&](int x, int y) { return px[(y * 26 + x) * 4 + 3]; };
  // Columns and rows 12 and 13 are the two between the 12-pixel borders (12 + 2 + 12 = 26). They
  // must be opaque from edge to edge, as slicing stretches them.
  for (int i = 0; i < 26; ++i)
    for (int mid : {12, 13}) {
      EXPECT_EQ(alpha(i, mid), 255) << i;
      EXPECT_EQ(alpha(mid, i), 255) << i;
    }
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(25, 25), 0);
  // Checks the first byte of each pixel, the clear corners included.
  for (std::size_t i = 0; i < px.size(); i += 4) EXPECT_EQ(px[i], 255);
  engine::HeadlessApp app;
  auto sprite = ItemNotification::CreateRoundedBackground();
  EXPECT_EQ(sprite->name(), "Notification Rounded Background");
  EXPECT_EQ(sprite->border(), (engine::SpriteBorder{12, 12, 12, 12}));
  EXPECT_EQ(sprite->texture()->width(), 26);
}

}  // namespace
}  // namespace game::testing
