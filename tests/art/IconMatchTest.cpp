// The greyscale proof: its parts on small fixtures, and the shipped fruit pictures themselves.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/render/Texture.h"
#include "game/art/FruitIconCheck.h"
#include "game/art/GameArt.h"
#include "game/art/IconMatch.h"
#include "game/art/Painter.h"

namespace game::art {
namespace {

using engine::Color;

GreyImage Drawn(const Shape& shape, int size = 16) {
  Painter p(size, size);
  p.Fill(shape, Color::Black());
  const auto texture = p.ToTexture();
  return Greyscale(*texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, size,
                   Color::White());
}

TEST(IconMatch, GreyscaleAveragesOverTheBackgroundByLuminance) {
  // 4 × 2 texels (top: red, red, green, green; bottom: clear, clear, half-clear black twice)
  // fitted into 2 × 2 pixels over white: each pixel takes 2 × 2 texels, and the picture is
  // centred, so a texel row of background lies above and below it.
  const std::vector<std::uint8_t> rgba{255, 0, 0,   255, 255, 0,   0, 255, 0, 255, 0,
                                       255, 0, 255, 0,   255, 0,   0, 0,   0, 0,   0,
                                       0,   0, 0,   0,   0,   128, 0, 0,   0, 128};
  const auto texture = engine::Texture::FromPixels(4, 2, rgba);
  const GreyImage grey = Greyscale(*texture, {0, 0, 4, 2}, 2, Color::White());
  const float halfBlack = 1 - 128 / 255.0f;
  const std::vector<float> expected{(2 + 2 * 0.299f) / 4, (2 + 2 * 0.587f) / 4, 1,
                                    (2 + 2 * halfBlack) / 4};
  ASSERT_EQ(grey.values.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(grey.values[i], expected[i], 0.005f) << "pixel " << i;
}

TEST(IconMatch, DistinctShapesMatchThemselvesAndLookAlikesDoNot) {
  const std::vector<GreyImage> distinct{Drawn(Circle({8, 8}, 6)),
                                        Drawn(RoundedRect({2, 6, 12, 4}, 1)),
                                        Drawn(RoundedRect({6, 2, 4, 12}, 1))};
  const auto matches = MatchIcons(distinct);
  EXPECT_TRUE(Summarise(matches).allMatch(distinct.size()));
  for (const IconMatch& m : matches) EXPECT_GT(m.margin(), 0);

  // With a copy of the circle added, neither circle can be told from its twin.
  std::vector<GreyImage> alike = distinct;
  alike.push_back(Drawn(Circle({8, 8}, 6)));
  const auto alikeMatches = MatchIcons(alike);
  const auto summary = Summarise(alikeMatches);
  EXPECT_EQ(summary.matchedCount, 2);
  EXPECT_NE(alikeMatches[0].matched, 0);
  EXPECT_NE(alikeMatches[3].matched, 3);
  EXPECT_LE(alikeMatches[static_cast<std::size_t>(summary.closest)].margin(), 0);
}

TEST(IconMatch, ShiftRepeatsTheEdgeAndBlurKeepsFlatAreas) {
  GreyImage dot{3, {0, 0, 0, 0, 1, 0, 0, 0, 0}};
  const GreyImage right = Shifted(dot, 1, 0);
  EXPECT_EQ(right.values, (std::vector<float>{0, 0, 0, 0, 0, 1, 0, 0, 0}));
  const GreyImage soft = Blurred(dot);
  EXPECT_FLOAT_EQ(soft.values[4], 4.0f / 16);
  EXPECT_FLOAT_EQ(soft.values[0], 1.0f / 16);
  const GreyImage flat{3, std::vector<float>(9, 0.25f)};
  EXPECT_EQ(Blurred(flat).values, flat.values);
}

TEST(IconMatch, EveryFruitPictureIsToldApartInGrey) {
  engine::HeadlessApp app;
  RegisterGameArt();
  const auto icons = FruitIconsInGrey();
  ASSERT_EQ(icons.size(), 20u);
  EXPECT_EQ(icons.front().size, kIconCheckPixels);
  const auto matches = MatchIcons(icons);
  for (std::size_t i = 0; i < matches.size(); ++i)
    EXPECT_EQ(matches[i].matched, static_cast<int>(i))
        << "fruit " << i + 1 << " is taken for fruit " << matches[i].matched + 1;
}

}  // namespace
}  // namespace game::art
