#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "game/art/Painter.h"

namespace game::art {
namespace {

using engine::Color;

TEST(Painter, FillsWithSmoothEdgesAndGradients) {
  Painter p(20, 20);
  p.Fill(RoundedRect({0, 0, 20, 20}, 0), Paint(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 0, 20));
  EXPECT_GT(p.At(10, 0).r, 0.9f);   // top red
  EXPECT_GT(p.At(10, 19).b, 0.9f);  // bottom blue
  Painter q(20, 20);
  q.Fill(RoundedRect({5, 5, 10.5f, 10}, 0), Color::White());
  EXPECT_FLOAT_EQ(q.At(10, 10).a, 1);
  EXPECT_FLOAT_EQ(q.At(3, 10).a, 0);
  EXPECT_NEAR(q.At(15, 10).a, 0.5f, 0.01f);  // the half-covered column
}

TEST(Painter, DrawingAPictureBlendsNoDarkFringe) {
  // An opaque red texel beside a transparent black one, enlarged: in between the red fades
  // out but never darkens, because the texels are mixed premultiplied.
  const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 0, 0};
  const auto texture = engine::Texture::FromPixels(2, 1, rgba);
  Painter p(8, 1);
  p.Draw(*texture, {0, 0, 8, 1});
  for (int x = 0; x < 8; ++x) {
    const Color c = p.At(x, 0);
    if (c.a > 0) {
      EXPECT_NEAR(c.r, 1, 0.01f) << "column " << x;
    }
  }
  EXPECT_NEAR(p.At(0, 0).a, 1, 0.01f);
  EXPECT_LT(p.At(5, 0).a, 0.6f);
}

TEST(Painter, TextureKeepsStraightAlpha) {
  Painter p(1, 1);
  p.Fill(Circle({0.5f, 0.5f}, 5), Color{0.2f, 0.4f, 0.6f, 0.5f});
  const Color c = p.ToTexture()->GetPixel(0, 0);
  EXPECT_NEAR(c.r, 0.2f, 0.01f);
  EXPECT_NEAR(c.b, 0.6f, 0.01f);
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
}

}  // namespace
}  // namespace game::art
