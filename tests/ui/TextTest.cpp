/*
 * Checks how a text element measures, wraps, truncates and breaks its string on a canvas that
 * draws two pixels per unit. The fixture supplies one text of 200 by 100 units at font size 20, so
 * expected values come from the default font at 40 pixels. The tests change the text, rectangle or
 * spacing and read the layout straight away, without stepping the app in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Font.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {
namespace {

using engine::Text;

class UITextTest : public ::testing::Test {
 protected:
  UITextTest() : scene({.width = 1080, .height = 1920}) {
    auto* scaler = scene.canvasObject->AddComponent<engine::CanvasScaler>();
    // 1080 / 540 and 1920 / 960 both give 2, so the scale does not depend on which axis is
    // matched.
    scaler->referenceResolution = {540, 960};  // 2 generator pixels per canvas unit
    scene.app.Step();
    engine::GameObject* go = scene.Create("txt");
    UITestScene::Place(go, {0, 0, 200, 100});
    text = go->AddComponent<Text>();
    text->SetFontSize(20);
  }
  UITestScene scene;
  Text* text;
};

TEST_F(UITextTest, MeasuresAtTheCanvasScaleBeforeDrawing) {
  text->SetText("Hello notice");
  EXPECT_FLOAT_EQ(text->pixelsPerUnit(), 2);
  auto font = engine::Font::Default();
  // Glyphs are measured at 20 * 2 = 40 pixels, then halved to get back to canvas units.
  EXPECT_FLOAT_EQ(text->preferredWidth(), font->Width("Hello notice", 40) / 2);
  const engine::UITextLayout& layout = text->cachedLayout();
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_FLOAT_EQ(layout.lines[0].height, static_cast<float>(font->LineHeight(40)));
}

TEST_F(UITextTest, WrapsAtTheRectangleAndReportsWhereEachLineStarts) {
  text->SetText("one two three four five six seven eight nine ten");
  const engine::UITextLayout& layout = text->cachedLayout();
  ASSERT_GT(layout.lines.size(), 1u);
  const std::string& source = text->text();
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const engine::UILineInfo& line = layout.lines[i];
    EXPECT_EQ(source.compare(line.startCharIdx, line.text.size(), line.text), 0) << i;
    // Line widths are in pixels: 200 units make 400, plus a little room for rounding.
    EXPECT_LE(line.width, 200 * 2 + 1e-3) << i;
    if (i > 0) {
      EXPECT_LT(line.topY, layout.lines[i - 1].topY);
    }
  }
  float lineSkip = static_cast<float>(engine::Font::Default()->LineSkip(40));
  EXPECT_FLOAT_EQ(layout.lines[1].topY, -lineSkip);
  text->SetLineSpacing(1.5f);
  EXPECT_FLOAT_EQ(text->cachedLayout().lines[1].topY, -lineSkip * 1.5f);
}

TEST_F(UITextTest, TruncatesLinesBelowTheRectangleButKeepsTheFirst) {
  text->SetText("a\nb\nc\nd\ne\nf");
  float lineHeight = engine::Font::Default()->LineHeight(40) / 2.0f;
  // Room for two and a half lines, so some of the six must go.
  text->rectTransform().SetSizeDelta({200, lineHeight * 2.5f});
  int shown = text->visibleLineCount();
  EXPECT_GE(shown, 1);
  EXPECT_LT(shown, 6);
  text->rectTransform().SetSizeDelta({200, 1});
  EXPECT_EQ(text->visibleLineCount(), 1);
  text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
  EXPECT_EQ(text->visibleLineCount(), 6);
}

TEST_F(UITextTest, LongWordsBreakBetweenCodePoints) {
  // 30 units are 60 pixels, too narrow for a word without spaces; ñ takes two bytes in UTF-8, so a
  // break at an arbitrary byte could cut one in half.
  text->rectTransform().SetSizeDelta({30, 100});
  text->SetText("ñññññññññññññññ");
  const engine::UITextLayout& layout = text->cachedLayout();
  ASSERT_GT(layout.lines.size(), 1u);
  std::string joined;
  for (const auto& line : layout.lines) joined += line.text;
  EXPECT_EQ(joined, text->text());  // no code point was split
}

}  // namespace
}  // namespace game::testing
