// A software device that redraws only what changed gives, frame after frame, the same pixels as
// one that draws every call: moving, added and removed calls, textures whose pixels change
// (between frames and after being drawn), textures that die while their calls are pending,
// frames without a clear, viewport changes, letterbox bars, and reads in the middle of a frame;
// and so does one that draws only the frames read.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSize = 64;

std::vector<std::uint8_t> CheckerPixels(std::uint8_t shade) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < 16; ++i)
    rgba.insert(rgba.end(), {static_cast<std::uint8_t>(i % 2 ? shade : 40), 90,
                             static_cast<std::uint8_t>(255 - shade), 200});
  return rgba;
}

std::shared_ptr<Texture> Checker(std::uint8_t shade) {
  return Texture::FromPixels(4, 4, CheckerPixels(shade));
}

// A square of side `size` centred at (x, y), turned `turn` radians.
void Square(RenderDevice& d, const Texture* t, float x, float y, float size, float turn,
            Color color = Color::White()) {
  Vec2 corners[4];
  for (int k = 0; k < 4; ++k) {
    float a = turn + 3.14159265f * (0.75f - 0.5f * static_cast<float>(k));
    corners[k] = {x + size * 0.7071f * std::cos(a), y + size * 0.7071f * std::sin(a)};
  }
  d.DrawQuad(t, corners, {0, 0, 1, 1}, color);
}

void Background(RenderDevice& d) { d.Clear({0.2f, 0.3f, 0.4f, 1}); }

struct Scenario {
  std::string name;
  int frames;
  /// Draws frame `f` on `d`, with `t`: the same texture for each device, its own copy.
  std::function<void(RenderDevice& d, int f, Texture& t)> draw;
};
void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

class PartialRedrawTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(PartialRedrawTest, GivesThePixelsOfDrawingEverything) {
  const Scenario& s = GetParam();
  auto whole = RenderDevice::CreateSoftware(kSize, kSize);
  auto partial = RenderDevice::CreateSoftware(kSize, kSize);
  partial->SetRedrawsOnlyChanges(true);
  // Draws only the frames read: every third one and the last, so each read catches up over
  // frames it never drew.
  auto onRead = RenderDevice::CreateSoftware(kSize, kSize);
  onRead->SetRedrawsOnlyChanges(true);
  onRead->SetDrawsOnlyWhenRead(true);
  std::shared_ptr<Texture> textures[3] = {Checker(200), Checker(200), Checker(200)};
  RenderDevice* devices[3] = {whole.get(), partial.get(), onRead.get()};
  for (int f = 0; f < s.frames; ++f) {
    for (int i = 0; i < 3; ++i) {
      RenderDevice& d = *devices[i];
      d.BeginFrame();
      s.draw(d, f, *textures[i]);
      d.Flush();
    }
    std::vector<Pixel> expected = whole->ReadPixels();
    ASSERT_EQ(partial->ReadPixels(), expected) << s.name << ", frame " << f;
    if (f % 3 == 2 || f + 1 == s.frames) {
      ASSERT_EQ(onRead->ReadPixels(), expected) << s.name << ", drawn when read, frame " << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, PartialRedrawTest,
    ::testing::Values(
        Scenario{"MovingAndTurning", 12,
                 [](RenderDevice& d, int f, Texture& t) {
                   Background(d);
                   Square(d, &t, 16, 16, 20, 0.3f);
                   Square(d, &t, 10.0f + 3.3f * f, 40, 14, 0.1f * f, {1, 1, 1, 0.6f});
                   Square(d, nullptr, 50, 12, 9, 0, {1, 0.5f, 0, 0.5f});
                 }},
        Scenario{"ManyChangesApartAndOverlapping", 10,
                 [](RenderDevice& d, int f, Texture& t) {
                   Background(d);
                   for (int i = 0; i < 6; ++i)  // more separate changes than areas, some merging
                     Square(d, &t, 6.0f + 10 * i, 6.0f + 10 * ((i * 7 + f) % 6), 3, 0.3f * f,
                            {1, 1, 1, 0.7f});
                   d.FillRect({20, 20, 12, 30}, {1, 0, 0, 0.4f});
                 }},
        Scenario{"StillTurnedPicturesBesideAChange", 8,
                 [](RenderDevice& d, int f, Texture& t) {
                   Background(d);
                   for (int i = 0; i < 4; ++i)
                     Square(d, &t, 14.0f + 12 * i, 14.0f + 12 * i, 30, 0.35f + 0.2f * i);
                   if (f % 2) Square(d, nullptr, 30.0f + f, 32, 6, 0, {1, 1, 0, 1});
                 }},
        Scenario{"CallsAddedAndRemovedInTheMiddle", 10,
                 [](RenderDevice& d, int f, Texture& t) {
                   Background(d);
                   for (int i = 0; i < 5; ++i)
                     if ((f + i) % 3) Square(d, &t, 8.0f + 12 * i, 30, 16, 0.2f * i);
                   if (f % 4 == 1) d.FillRect({20, 20, 30, 10}, {0, 1, 0, 0.5f});
                 }},
        Scenario{"SameFramesAndATextureChangedBetweenThem", 8,
                 [](RenderDevice& d, int f, Texture& t) {
                   if (f == 4) {
                     t.SetPixel(1, 1, Color::White());
                     t.Apply();
                   }
                   Background(d);
                   Square(d, &t, 32, 32, 30, 0.5f);
                 }},
        Scenario{"TextureChangedAfterItWasDrawn", 6,
                 [](RenderDevice& d, int f, Texture& t) {
                   Background(d);
                   Square(d, &t, 20, 20, 24, 0.4f);
                   t.SetPixels(CheckerPixels(static_cast<std::uint8_t>(30 * f)));
                   Square(d, &t, 44, 44, 24, 0.4f);
                 }},
        Scenario{"TextureChangedBeforeItIsDrawnAgain", 8,
                 [](RenderDevice& d, int f, Texture& t) {
                   if (f % 3 != 1) Background(d);  // frames 1, 4, 7 draw over the last one
                   if (f % 2) t.SetPixels(CheckerPixels(static_cast<std::uint8_t>(20 * f)));
                   Square(d, &t, 30.0f + (f % 3), 30, 24, 0.4f, {1, 1, 1, 0.5f});
                 }},
        Scenario{"TexturesThatDieEveryFrame", 8,
                 [](RenderDevice& d, int f, Texture&) {
                   Background(d);
                   auto t = Checker(static_cast<std::uint8_t>(25 * f));
                   Square(d, t.get(), 32, 32, 28, 0.25f);
                 }},
        Scenario{"NoClearSoHalfTransparentFillsAddUp", 6,
                 [](RenderDevice& d, int, Texture&) {
                   d.FillRect({8, 8, 40, 40}, {1, 1, 1, 0.25f});
                 }},
        Scenario{"ViewportChanges", 6,
                 [](RenderDevice& d, int f, Texture& t) {
                   d.SetViewport(f < 3 ? Rect{0, 0, kSize, kSize} : Rect{0, 8, kSize, 48});
                   d.BeginFrame();
                   Background(d);
                   Square(d, &t, 30, 20, 20, 0.2f);
                 }},
        Scenario{"LetterboxedFramesThatRepeat", 6,
                 [](RenderDevice& d, int f, Texture& t) {
                   if (f == 0) {
                     d.SetViewport({0, 8, kSize, 48});
                     d.BeginFrame();
                   }
                   Background(d);
                   Square(d, &t, 30, 20, 20, f < 4 ? 0.2f : 0.4f);
                 }},
        Scenario{"ReadInTheMiddleOfAFrame", 6,
                 [](RenderDevice& d, int f, Texture& t) {
                   Background(d);
                   Square(d, &t, 20, 20, 20, 0.1f * (f % 2));
                   d.ReadPixel(0, 0);
                   Square(d, &t, 40, 40, 20, 0.3f);
                 }}),
    [](const auto& info) { return info.param.name; });

TEST(PartialRedraw, RepeatedFramesAreKeptAndSmallChangesRedrawnInPart) {
  auto device = RenderDevice::CreateSoftware(kSize, kSize);
  device->SetRedrawsOnlyChanges(true);
  auto texture = Checker(120);
  for (int f = 0; f < 5; ++f) {
    device->BeginFrame();
    Background(*device);
    Square(*device, texture.get(), 20, 20, 16, f < 3 ? 0.0f : 0.5f);
    device->Flush();
  }
  RenderDevice::RedrawCounts counts = device->redrawCounts();
  EXPECT_EQ(counts.whole, 1);      // the first frame
  EXPECT_EQ(counts.partial, 1);    // the turn
  EXPECT_EQ(counts.unchanged, 3);  // frames 1, 2 and 4 repeat the one before
}

TEST(PartialRedraw, FramesNobodyReadsAreNotDrawn) {
  auto device = RenderDevice::CreateSoftware(kSize, kSize);
  device->SetRedrawsOnlyChanges(true);
  device->SetDrawsOnlyWhenRead(true);
  auto texture = Checker(120);
  for (int f = 0; f < 6; ++f) {
    device->BeginFrame();
    Background(*device);
    Square(*device, texture.get(), 20, 20, 16, 0.1f * f);
    device->Flush();
    if (f == 2) device->ReadPixel(0, 0);
  }
  device->ReadPixels();
  RenderDevice::RedrawCounts counts = device->redrawCounts();
  EXPECT_EQ(counts.whole, 1);    // frame 2, read first
  EXPECT_EQ(counts.partial, 1);  // frame 5, read at the end
  EXPECT_EQ(counts.unread, 4);   // frames 0, 1, 3 and 4
}

}  // namespace
}  // namespace engine
