// Which of two overlapping sprites ends up on top, read from the pixels of a headless frame.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/PixelScene.h"

namespace engine {
namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;
using test::ToPixel;

// The defaults give two placements equal keys, so a case has to spell out what differs. The cases
// below rank the fields in the order declared: layer first, then order, then z, with a smaller z
// nearer the camera.
struct Placement {
  const char* layer = "Default";
  int order = 0;
  float z = 0;
};

struct OrderCase {
  const char* name;
  Placement first;   // created first (earlier in the hierarchy), red
  Placement second;  // created second, green
  Color expectedOnTop;
};

// Each case runs as its own test, named after its `name` field, so names must be unique and valid
// as identifiers.
class DrawOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrderTest, TheExpectedSpriteIsOnTop) {
  test::PixelScene scene;
  // The list runs from bottom to top. It is set before any frame because a sprite on an
  // unregistered layer is not drawn at all.
  SortingLayer::SetLayers({"Back", "Default", "Front"});
  const OrderCase& c = GetParam();
  // Red is created before green, which is what the tie-breaking case relies on. Swapping the pairs
  // would turn its result round.
  for (auto [placement, color] : {std::pair{c.first, kRed}, std::pair{c.second, kGreen}}) {
    // Both quads sit at x 0, y 0 and differ only in depth, so they overlap at the centre pixel
    // that is read.
    SpriteRenderer* r = scene.Quad("quad", color, {0, 0, placement.z});
    r->sortingLayerName = placement.layer;
    r->sortingOrder = placement.order;
  }
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(c.expectedOnTop));
}

// Where red is expected, creation order alone would put green on top, so the earlier key must have
// decided. In the first case "Front" with order -5 still beats "Default" with order 50, as the
// layer is compared before the order.
INSTANTIATE_TEST_SUITE_P(
    Rules, DrawOrderTest,
    ::testing::Values(
        OrderCase{"LaterLayerWinsOverHigherOrder", {"Front", -5, 0}, {"Default", 50, 0}, kRed},
        OrderCase{"RegisteredOrderNotNameOrder", {"Default", 0, 0}, {"Back", 0, 0}, kRed},
        OrderCase{"HigherOrderWithinALayer", {"Default", 2, 0}, {"Default", 1, 0}, kRed},
        OrderCase{"OrderBeatsDepth", {"Default", 1, 50}, {"Default", 0, -50}, kRed},
        OrderCase{"NearerWinsAtEqualOrder", {"Default", 0, -1}, {"Default", 0, 3}, kRed},
        OrderCase{"FartherDrawsFirst", {"Default", 0, 800}, {"Default", 0, 799}, kGreen},
        OrderCase{"HierarchyBreaksFullTies", {"Default", 0, 0}, {"Default", 0, 0}, kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawOrder, HierarchyOrderFollowsSiblingIndexAndChildrenComeAfterParents) {
  test::PixelScene scene;
  SpriteRenderer* parent = scene.Quad("parent", kRed, {0, 0, 0});
  scene.Quad("child", kGreen, {0, 0, 0}, {1, 1}, &parent->transform());
  // Placed away from the centre at first, so the first read compares only parent and child.
  SpriteRenderer* sibling = scene.Quad("sibling", kBlue, {20, 20, 0});
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kGreen)) << "a child draws after its parent";

  sibling->transform().SetLocalPosition({0, 0, 0});
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kBlue)) << "a later root draws last";
  // The roots now draw as sibling, parent, child: blue, then red, then green on top.
  sibling->transform().SetAsFirstSibling();
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kGreen));
}

// Activation, enabling, a layer name and the layer list change nothing in the hierarchy's shape,
// yet each shows in the very next frame.
TEST(DrawOrder, ChangesThatLeaveTheHierarchyAloneShowInTheNextFrame) {
  test::PixelScene scene;
  SortingLayer::SetLayers({"Back", "Default", "Front"});
  SpriteRenderer* red = scene.Quad("red", kRed, {0, 0, 0});
  SpriteRenderer* green = scene.Quad("green", kGreen, {0, 0, 0});
  // One sprite is hidden through its object and the other through its component, so both switches
  // are covered. With neither drawn, the centre shows black.
  red->gameObject().SetActive(false);
  green->SetEnabled(false);
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(Color::Black()));
  red->gameObject().SetActive(true);
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kRed));
  green->SetEnabled(true);
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kGreen));
  // Red was created first and lost the tie on "Default"; a higher layer now outranks creation
  // order.
  red->sortingLayerName = "Front";
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kRed));
  // Neither renderer is touched here. Reversing the list makes "Front" the lowest layer, so red
  // drops below green.
  SortingLayer::SetLayers({"Front", "Default", "Back"});
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kGreen));
}

TEST(DrawOrder, AnUnknownLayerIsAnErrorNamingItAndIsNotDrawnAsDefault) {
  test::PixelScene scene;
  // Capturing starts before the first frame, since the error is logged only once.
  ScopedLogCapture log;
  SpriteRenderer* r = scene.Quad("tile", kRed, {0, 0, 0});
  r->sortingLayerName = "Floor9";
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(Color::Black()));
  scene.app().Step(3);
  int errors = 0;
  for (const auto& line : log.Lines())
    if (line.level == LogLevel::Error && line.text.find("'Floor9'") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1) << "reported once, not every frame";

  SortingLayer::Register("Floor9");
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kRed)) << "drawn once the layer exists";
  EXPECT_EQ(SortingLayer::Register("Floor9"), 1) << "a second registration keeps the place";
  EXPECT_TRUE(log.Contains("already registered", LogLevel::Error));
}

TEST(DrawOrder, SpritesUseTheFullWorldTransformOfTheirParents) {
  test::PixelScene scene;
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalScale({2, 2, 1});
  // Were the rotation ignored, the bar would be 16 wide and 4 tall: the reads 7 pixels above and
  // below would miss it, and the one 4 to the right would hit it.
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  // 8 × 2 before the parent: rotated a quarter turn and doubled, 4 wide and 16 tall.
  scene.Quad("bar", kRed, {0, 0, 0}, {8, 2}, &parent->transform());
  scene.app().Step();
  // The bar reaches 8 pixels above and below the centre and 2 to each side. So 7 is inside and 10
  // outside vertically, and 4 is outside horizontally. Without the parent's scale it would reach
  // only 4, and the reads at 7 would fail.
  EXPECT_EQ(scene.Read(32, 32 - 7), ToPixel(kRed));
  EXPECT_EQ(scene.Read(32, 32 + 7), ToPixel(kRed));
  EXPECT_EQ(scene.Read(32 + 4, 32), ToPixel(Color::Black()));
  EXPECT_EQ(scene.Read(32, 32 - 10), ToPixel(Color::Black()));
}

TEST(DrawOrder, CulledAndClippedRenderersAreNotDrawn) {
  test::PixelScene scene;
  SpriteRenderer* beyondFar = scene.Quad("far", kRed, {0, 0, 2000});
  SpriteRenderer* otherLayer = scene.Quad("ui", kGreen, {0, 0, 0});
  otherLayer->gameObject().SetLayer(5);
  // Clears bit 5 and leaves the other layers visible.
  scene.camera().cullingMask = ~(1u << 5);
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(Color::Black()));
  // The green quad stays masked out. Were it drawn, it would cover red, being nearer at z 0.
  beyondFar->transform().SetPosition({0, 0, 800});
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kRed)) << "z ≈ 800 is inside the far plane";
}

}  // namespace
}  // namespace engine
