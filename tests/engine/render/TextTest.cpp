// Text measuring and drawing through SDL2_ttf with the system fonts, and colour emoji sprites.

#include <gtest/gtest.h>

#include <array>

#include "engine/render/Emoji.h"
#include "engine/render/FontLocator.h"
#include "engine/render/PixelScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// Measures text through TextGenerator and checks drawn text by the box of its lit pixels. Expected
// sizes are taken from the font at run time, so the exact comparisons do not depend on one font's
// numbers, and drawn ink is compared with a few pixels of tolerance. The TextTest cases need only
// the fixture's app; the WorldText cases draw with a PixelScene. A wrap width of 0 turns wrapping
// off.
TextSettings Settings(int size, float wrap = 0, float spacing = 1) {
  TextSettings s;
  s.fontSize = size;
  s.wrapWidth = wrap;
  s.lineSpacing = spacing;
  return s;
}

class TextTest : public ::testing::Test {
 protected:
  HeadlessApp app;
};

TEST_F(TextTest, MeasuringIsConsistentAcrossLinesSizesAndStyles) {
  TextSettings s = Settings(20);
  float a = TextGenerator::PreferredWidth("Level", s);
  float ab = TextGenerator::PreferredWidth("Level 12", s);
  EXPECT_GT(a, 20);
  EXPECT_GT(ab, a);
  // Doubling the size should about double the width; 1.8 leaves room for rounding of glyph widths.
  EXPECT_GT(TextGenerator::PreferredWidth("Level", Settings(40)), 1.8f * a);
  TextSettings bold = s;
  bold.fontStyle = FontStyle::Bold;
  EXPECT_GT(TextGenerator::PreferredWidth("Level", bold), a);

  // Spacing stretches the step between lines, not the lines themselves. With a skip of 24 and a
  // height of 23, say, the second line starts at 36 and the whole is 59 high.
  TextLayout two = TextGenerator::Layout("Level\nLevel 12", Settings(20, 0, 1.5f));
  ASSERT_EQ(two.lines.size(), 2u);
  std::shared_ptr<Font> font = Font::Default();
  EXPECT_FLOAT_EQ(two.lines[0].top, 0);
  EXPECT_FLOAT_EQ(two.lines[1].top, font->LineSkip(20) * 1.5f);
  EXPECT_FLOAT_EQ(two.lines[1].height, static_cast<float>(font->LineHeight(20)));
  EXPECT_FLOAT_EQ(two.height, two.lines[1].top + two.lines[1].height);
  EXPECT_FLOAT_EQ(two.width, ab);
  EXPECT_FLOAT_EQ(two.lines[0].width, a);
  // Empty text has no lines here, although LineBreaker::Break returns one empty line for it.
  EXPECT_TRUE(TextGenerator::Layout("", s).lines.empty());
  EXPECT_FLOAT_EQ(TextGenerator::PreferredHeight("", s), 0);
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndInsideOverlongWords) {
  TextSettings s = Settings(16, 90);
  TextLayout layout = TextGenerator::Layout("coins are added to your wallet", s);
  ASSERT_GT(layout.lines.size(), 1u);
  std::string joined;
  for (const TextLine& line : layout.lines) {
    EXPECT_LE(line.width, 90) << line.text;
    // Wrapping drops the space at each break, so joining with single spaces gives back the whole
    // text if nothing else was lost.
    joined += (joined.empty() ? "" : " ") + line.text;
  }
  EXPECT_EQ(joined, "coins are added to your wallet");

  TextLayout word = TextGenerator::Layout("Supercalifragilistic", Settings(16, 40));
  ASSERT_GT(word.lines.size(), 2u);
  std::string glued;
  for (const TextLine& line : word.lines) {
    EXPECT_LE(line.width, 40) << line.text;
    glued += line.text;
  }
  EXPECT_EQ(glued, "Supercalifragilistic");
}

TEST_F(TextTest, WindowsLineEndsBreakLikeNewlinesAndSpacingBelowZeroStacksLines) {
  TextLayout crlf = TextGenerator::Layout("Level\r\nLevel 12\r", Settings(20));
  ASSERT_EQ(crlf.lines.size(), 2u);
  EXPECT_EQ(crlf.lines[0].text, "Level");
  EXPECT_EQ(crlf.lines[1].text, "Level 12");
  // The start is a byte offset into the original text, carriage return included: five letters, the
  // return and the newline make 7.
  EXPECT_EQ(crlf.lines[1].start, 7u);
  EXPECT_FLOAT_EQ(crlf.width, TextGenerator::PreferredWidth("Level 12", Settings(20)));

  // Spacing of -2 acts like 0: no line moves above the first, and the height is that of one line.
  TextLayout stacked = TextGenerator::Layout("a\nb\nc", Settings(20, 0, -2));
  ASSERT_EQ(stacked.lines.size(), 3u);
  for (const TextLine& line : stacked.lines) EXPECT_FLOAT_EQ(line.top, 0);
  EXPECT_FLOAT_EQ(stacked.height, static_cast<float>(Font::Default()->LineHeight(20)));
}

TEST(WorldText, DrawsPixelsAroundItsAnchor) {
  test::PixelScene scene(128, 64);
  GameObject* go = GameObject::Create("label");
  auto* text = go->AddComponent<TextMesh>();
  text->text = "HELLO";
  text->fontSize = 24;
  text->pixelsPerUnit = 1;  // one text pixel per screen pixel with this camera
  text->color = {1, 1, 0, 1};
  scene.app().Step();
  std::vector<Pixel> pixels = scene.app().device().ReadPixels();
  int lit = 0, minX = 128, maxX = 0;
  // Counts pixels more than half lit in red, so faint antialiased edges do not widen the measured
  // extent.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x)
      if (pixels[y * 128 + x].r > 128) {
        ++lit;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  EXPECT_GT(lit, 100);
  float width = TextGenerator::PreferredWidth("HELLO", Settings(24));
  EXPECT_NEAR((minX + maxX) / 2.0, 64, 3) << "centred on the object";
  EXPECT_NEAR(maxX - minX, width, 6);
  EXPECT_EQ(pixels[32 * 128 + 64].b, 0) << "tinted yellow";
}

// The lit pixels' bounding box of a frame: {minX, minY, maxX, maxY}, or minX > maxX if none.
std::array<int, 4> LitBounds(test::PixelScene& scene, int width, int height) {
  // Draws a frame first, so changes made to the text before the call are in the picture.
  scene.app().Step();
  std::vector<Pixel> pixels = scene.app().device().ReadPixels();
  // Starts inverted, so the first lit pixel sets all four sides.
  std::array<int, 4> box{width, height, -1, -1};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (pixels[y * width + x].r > 128)
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
  return box;
}

TEST(WorldText, WrapsAtItsWidthInWorldUnitsOnlyWhenAsked) {
  test::PixelScene scene(256, 128);
  auto* text = GameObject::Create("label")->AddComponent<TextMesh>();
  text->text = "HELLO HELLO";
  text->fontSize = 24;
  text->pixelsPerUnit = 2;  // two text pixels per screen pixel
  // Scale 2 cancels the 2 pixels per unit, so a text pixel is a screen pixel and widths compare
  // directly.
  text->transform().SetLocalScale({2, 2, 1});
  std::array<int, 4> one = LitBounds(scene, 256, 128);
  float word = TextGenerator::PreferredWidth("HELLO", Settings(24));
  // For a word 70 pixels wide this is 37 units, or 74 text pixels: one word fits, two do not.
  text->wrapWidth = (word + 4) / 2;  // room for one word, in world units at scale 1
  std::array<int, 4> two = LitBounds(scene, 256, 128);

  float lineSkip = static_cast<float>(Font::Default()->LineSkip(24));
  EXPECT_NEAR(one[2] - one[0], TextGenerator::PreferredWidth("HELLO HELLO", Settings(24)), 6);
  EXPECT_NEAR(two[2] - two[0], word, 6);
  // Both boxes begin and end at the same letter shapes, so the margins around the ink cancel and
  // only the line skip is left.
  EXPECT_NEAR((two[3] - two[1]) - (one[3] - one[1]), lineSkip, 2) << "one more line";
  EXPECT_NEAR((two[0] + two[2]) / 2.0, 128, 3) << "still centred on the object";
}

TEST(WorldText, LinesThatAreNoLongerDrawnLeaveTheCache) {
  test::PixelScene scene;
  auto* text = GameObject::Create("timer")->AddComponent<TextMesh>();
  for (int frame = 0; frame < 600; ++frame) {
    text->text = std::to_string(frame);  // a new line every frame, as a countdown makes
    scene.app().Step();
  }
  // A cache that kept everything would end near 600 lines. The factor of two lets lines linger
  // past kKeepFrames for a while.
  EXPECT_LT(RenderSystem::Require().textCache().size(), 2 * TextCache::kKeepFrames);
}

TEST_F(TextTest, EmojiPicturesBecomeCachedColourSprites) {
  std::shared_ptr<Sprite> apple = Emoji::LoadSprite("\xF0\x9F\x8D\x8E");  // red apple
  ASSERT_TRUE(apple);
  EXPECT_GE(apple->texture()->height(), Emoji::kPixelSize);
  Color centre =
      apple->texture()->GetPixel(apple->texture()->width() / 2, apple->texture()->height() / 2);
  EXPECT_GT(centre.a, 0.9f);
  EXPECT_GT(centre.r, centre.g + 0.3f) << "a red picture, not a white glyph";
  // Compares pointers: the second call returns the same sprite, not an equal one.
  EXPECT_EQ(Emoji::LoadSprite("\xF0\x9F\x8D\x8E"), apple);
  EXPECT_THROW(Emoji::LoadSprite("A"), FontError);
}

TEST_F(TextTest, AMissingFontNamesTheFileAndThePackage) {
  try {
    // The error has to say which file was wanted, which package the caller named for it and where
    // fonts are looked for.
    FontLocator::Find("NoSuchFace.ttf", "fonts-nothing");
    FAIL();
  } catch (const FontError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("NoSuchFace.ttf"), std::string::npos);
    EXPECT_NE(message.find("fonts-nothing"), std::string::npos);
    EXPECT_NE(message.find("/usr/share/fonts"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
