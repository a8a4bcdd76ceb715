// The software renderer at the device level: exact texels of upright copies, clipping at the
// image and viewport edges, mirrors and quarter turns, the fill rule of polygons, and the
// integer blending (one pixel against hand-computed values, the grouped row and bilinear loops
// against the pixel-by-pixel reference).

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/FillPolygon.h"
#include "engine/render/PixelMath.h"
#include "engine/render/PixelRows.h"
#include "engine/render/PixelScene.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareTextureCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Small shapes are drawn and their exact pixels checked at three levels: a RenderDevice,
// FillPolygon on a canvas over a plain vector, and the pixel functions called directly. Device
// tests compare with colours worked out by hand. The lower levels take their expected values from
// single-pixel functions such as Over and Bilinear, or from a second drawing made under other
// conditions. Random inputs come from fixed seeds, so a failure repeats when the same build runs
// again.
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kR{255, 0, 0, 255}, kG{0, 255, 0, 255}, kB{0, 0, 255, 255}, kW{255, 255, 255, 255};

// Texels are listed row by row from the top left, width × height of them, and flattened to bytes
// in r, g, b, a order.
std::shared_ptr<Texture> TextureOf(int width, int height, std::vector<Pixel> texels,
                                   FilterMode filter) {
  std::vector<std::uint8_t> rgba;
  for (Pixel p : texels) rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
  auto texture = Texture::FromPixels(width, height, rgba);
  texture->SetFilterMode(filter);
  return texture;
}

// Corners of an upright rectangle in device pixels (y down), in DrawQuad's order: the
// picture's bottom left, bottom right, top right, top left.
struct Quad {
  Vec2 corners[4];
};
// The bottom corners take y1 because y grows downwards. Upright(0, 0, 8, 1) gives (0, 1), (8, 1),
// (8, 0), (0, 0) and covers the top row of an 8-pixel image.
Quad Upright(float x0, float y0, float x1, float y1) {
  return {{{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}};
}
// The same rectangle turned a quarter turn anticlockwise on screen about its centre.
Quad QuarterTurn(float x0, float y0, float x1, float y1) {
  Quad q = Upright(x0, y0, x1, y1);
  Vec2 c{(x0 + x1) / 2, (y0 + y1) / 2};
  // An offset (dx, dy) from the centre becomes (dy, -dx). In the square from 0 to 8, the picture's
  // bottom left (0, 8) has offset (-4, 4) and moves to (8, 8), the bottom right. A 10 × 2
  // rectangle becomes 2 × 10.
  for (Vec2& p : q.corners) p = {c.x + (p.y - c.y), c.y - (p.x - c.x)};
  return q;
}

// Each test gets a new device cleared to opaque black. Row checks what was drawn where it belongs,
// and CountNot checks the whole image for pixels touched elsewhere.
class SoftwareRaster : public ::testing::Test {
 protected:
  std::unique_ptr<RenderDevice> device = RenderDevice::CreateSoftware(8, 8);

  void SetUp() override { device->Clear(Color::Black()); }
  // The defaults show the whole texture untinted; a null texture draws the plain colour.
  void Draw(const Texture* texture, const Quad& q, Rect uv = {0, 0, 1, 1},
            Color color = Color::White()) {
    device->DrawQuad(texture, q.corners, uv, color);
  }
  std::vector<Pixel> Row(int y) {
    std::vector<Pixel> row;
    for (int x = 0; x < device->outputWidth(); ++x) row.push_back(device->ReadPixel(x, y));
    return row;
  }
  // Counts pixels that differ in any channel, so a colour equal to the background goes unnoticed;
  // tests therefore draw colours that differ from it.
  int CountNot(Pixel background) {
    int n = 0;
    for (Pixel p : device->ReadPixels()) n += !(p == background);
    return n;
  }
};

TEST_F(SoftwareRaster, UprightCopiesAreTexelExactScaledAndMirrored) {
  auto texture = TextureOf(4, 1, {kR, kG, kB, kW}, FilterMode::Point);
  Draw(texture.get(), Upright(0, 0, 8, 1));  // each texel two pixels wide
  EXPECT_EQ(Row(0), (std::vector<Pixel>{kR, kR, kG, kG, kB, kB, kW, kW}));
  // The rect starts at u = 1 with width -1, so the quad's left edge samples the texture's right
  // end.
  Draw(texture.get(), Upright(0, 1, 4, 2), {1, 0, -1, 1});  // mirrored by the texture rect
  EXPECT_EQ(Row(1), (std::vector<Pixel>{kW, kB, kG, kR, kBlack, kBlack, kBlack, kBlack}));
  // The picture's bottom left is given at x = 4 and its bottom right at x = 0, which flips it
  // without touching the texture rect.
  Draw(texture.get(), Quad{{{4, 3}, {0, 3}, {0, 2}, {4, 2}}});  // mirrored by the corners
  EXPECT_EQ(Row(2), (std::vector<Pixel>{kW, kB, kG, kR, kBlack, kBlack, kBlack, kBlack}));

  // Bilinear at the texture's own size copies it exactly, even half off the image.
  auto smooth = TextureOf(4, 1, {kR, kG, kB, kW}, FilterMode::Bilinear);
  // Four texels over x from -2 to 2: the first two fall off the left edge, leaving texels 2 and 3
  // (blue, white) on pixels 0 and 1.
  Draw(smooth.get(), Upright(-2, 3, 2, 4));
  EXPECT_EQ(Row(3), (std::vector<Pixel>{kB, kW, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack}));
  // Here the right half is cut, so pixels 6 and 7 show texels 0 and 1.
  Draw(smooth.get(), Upright(6, 4, 10, 5));
  EXPECT_EQ(Row(4), (std::vector<Pixel>{kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kR, kG}));
  // No texel is black, so the total is the five rows' drawn pixels, 20 in all.
  EXPECT_EQ(CountNot(kBlack), 8 + 4 + 4 + 2 + 2) << "nothing outside the rows drawn";
}

TEST_F(SoftwareRaster, QuadsOfOnePixelAndOffTheImageTouchOnlyTheirPixels) {
  auto white = TextureOf(1, 1, {kW}, FilterMode::Bilinear);
  Draw(white.get(), Upright(3, 5, 4, 6));
  EXPECT_EQ(device->ReadPixel(3, 5), kW);
  EXPECT_EQ(CountNot(kBlack), 1);
  Draw(white.get(), Upright(-20, -20, -10, 30));
  // Starts exactly at x = 8, the first column past the image, to catch a right edge that is off by
  // one.
  Draw(white.get(), Upright(8, 0, 9, 8));
  // Turned about (-25, 3), this covers x from -26 to -24 and crosses the image's rows, so only
  // horizontal clipping keeps it out.
  Draw(nullptr, QuarterTurn(-30, 2, -20, 4));
  EXPECT_EQ(CountNot(kBlack), 1) << "quads beyond the edges draw nothing";
  EXPECT_EQ(device->ReadPixel(-1, 0), Pixel{}) << "reads outside the image are empty";
}

TEST_F(SoftwareRaster, QuarterTurnsAndRotatedQuadsShowTheRightTexels) {
  // Top left red, top right green, bottom left blue, bottom right white.
  auto texture = TextureOf(2, 2, {kR, kG, kB, kW}, FilterMode::Point);
  // Each texel covers a 4 × 4 block, and the pixels read below lie well inside the blocks, away
  // from their borders.
  Draw(texture.get(), QuarterTurn(0, 0, 8, 8));
  // Turned anticlockwise, the top-right texel comes to the top left.
  EXPECT_EQ(device->ReadPixel(1, 1), kG);
  EXPECT_EQ(device->ReadPixel(6, 1), kW);
  EXPECT_EQ(device->ReadPixel(1, 6), kR);
  EXPECT_EQ(device->ReadPixel(6, 6), kB);
  EXPECT_EQ(CountNot(kBlack), 64) << "a quarter turn covers its square exactly";

  // Turned 45° clockwise about the image's centre: the picture's top-left corner points up.
  device->Clear(Color::Black());
  // Half the diagonal of a square of side 8, about 5.66. The diamond therefore reaches past the
  // image's four sides but leaves its corners bare: the centre of pixel (0, 0) is 3.5 + 3.5 = 7
  // away, counted along the axes.
  float d = 8 / std::sqrt(2.0f);
  Quad diamond{{{4 - d, 4}, {4, 4 + d}, {4 + d, 4}, {4, 4 - d}}};
  Draw(texture.get(), diamond);
  EXPECT_EQ(device->ReadPixel(0, 0), kBlack);
  EXPECT_EQ(device->ReadPixel(3, 1), kR);
  EXPECT_EQ(device->ReadPixel(6, 3), kG);
  EXPECT_EQ(device->ReadPixel(1, 4), kB);
  EXPECT_EQ(device->ReadPixel(4, 6), kW);
}

TEST_F(SoftwareRaster, HalfTransparentPixelsBlendOverTheColourBelow) {
  device->Clear({0, 0, 1, 1});  // blue
  auto half = TextureOf(1, 1, {{255, 0, 0, 128}}, FilterMode::Point);
  // Red keeps 128, blue keeps 255 × 127 / 255 = 127, and alpha adds up to 128 + 127 = 255.
  Draw(half.get(), Upright(0, 0, 1, 1));
  // Premultiplied red 128 plus blue × (255 − 128) / 255.
  EXPECT_EQ(device->ReadPixel(0, 0), (Pixel{128, 0, 127, 255}));
  auto red = TextureOf(1, 1, {kR}, FilterMode::Point);
  Draw(red.get(), Upright(1, 0, 2, 1), {0, 0, 1, 1}, {1, 1, 1, 128 / 255.0f});
  EXPECT_EQ(device->ReadPixel(1, 0), (Pixel{128, 0, 127, 255})) << "the same faded by the tint";
  // The turned unit square still covers just pixel (2, 0). Red times cyan is opaque black, and as
  // the pixel below is blue, reading black shows that it was drawn.
  Draw(red.get(), QuarterTurn(2, 0, 3, 1), {0, 0, 1, 1}, {0, 1, 1, 1});
  EXPECT_EQ(device->ReadPixel(2, 0), kBlack) << "red tinted cyan on the polygon path";
  device->FillRect({3, 0, 1, 1}, {1, 0, 0, 128 / 255.0f});
  EXPECT_EQ(device->ReadPixel(3, 0), (Pixel{128, 0, 127, 255}));
}

TEST_F(SoftwareRaster, TrianglesSharingAnEdgeCoverEachPixelOnce) {
  // A half-transparent white square in two triangles whose shared diagonal runs through pixel
  // centres: a pixel drawn twice would be brighter, one drawn by neither would stay black.
  const Vertex2D v[4] = {{{0, 8}, 255, 255, 255, 128, {}},
                         {{8, 8}, 255, 255, 255, 128, {}},
                         {{8, 0}, 255, 255, 255, 128, {}},
                         {{0, 0}, 255, 255, 255, 128, {}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  device->DrawTriangles(nullptr, v, 4, indices, 6);
  EXPECT_EQ(CountNot({128, 128, 128, 255}), 0);
  // Only indices 0 to 3 exist. Drawing any part of this triangle would brighten pixels already at
  // 128, which the count below would show.
  const int bad[3] = {0, 1, 9};
  device->DrawTriangles(nullptr, v, 4, bad, 3);
  EXPECT_EQ(CountNot({128, 128, 128, 255}), 0)
      << "a triangle with an index beyond the vertices is skipped";
}

TEST_F(SoftwareRaster, VertexColoursBlendAcrossTrianglesAndTintTheTexture) {
  // Red on the left, blue on the right, over a white texture.
  auto white = TextureOf(1, 1, {kW}, FilterMode::Bilinear);
  // Colour depends on x alone, so both triangles must give the same ramp. Pixel 0 has its centre
  // at 0.5 of 8, so its red is about 255 × 7.5 / 8 = 239, and each step to the right loses about
  // 32.
  const Vertex2D v[4] = {{{0, 8}, 255, 0, 0, 255, {0, 1}},
                         {{8, 8}, 0, 0, 255, 255, {1, 1}},
                         {{8, 0}, 0, 0, 255, 255, {1, 0}},
                         {{0, 0}, 255, 0, 0, 255, {0, 0}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  device->DrawTriangles(white.get(), v, 4, indices, 6);
  // Row 1 lies mostly in the second triangle, above the diagonal, and row 6 mostly in the first,
  // so comparing them compares the two triangles.
  for (int y : {1, 6}) {
    std::vector<Pixel> row = Row(y);
    EXPECT_GT(row[0].r, 200);
    EXPECT_LT(row[0].b, 55);
    EXPECT_GT(row[7].b, 200);
    for (int x = 1; x < 8; ++x) {
      EXPECT_LT(row[x].r, row[x - 1].r) << x;
      EXPECT_GT(row[x].b, row[x - 1].b) << x;
      // Red and blue are rounded separately, which can put their sum one off.
      EXPECT_NEAR(row[x].r + row[x].b, 255, 1) << "the two colours share each pixel, " << x;
      EXPECT_EQ(row[x], Row(y == 1 ? 6 : 1)[x]) << "the same on both triangles";
    }
  }
}

TEST(SoftwareViewport, DrawingIsRelativeToTheViewportAndClippedToIt) {
  auto device = RenderDevice::CreateSoftware(12, 4);
  device->SetViewport({4, 0, 4, 4});
  // Comes after SetViewport, so that the frame starts with the viewport already in place; the
  // Clear that follows colours the viewport and leaves the bars black.
  device->BeginFrame();  // black bars
  device->Clear({0, 1, 0, 1});
  auto white = TextureOf(1, 1, {kW}, FilterMode::Point);
  // Relative to the viewport's left edge at 4 this spans device x from 1 to 24, so without
  // clipping it would cross both bars.
  Quad wide = Upright(-3, 1, 20, 2);
  device->DrawQuad(white.get(), wide.corners, {0, 0, 1, 1}, Color::White());
  // Only the viewport is returned, 4 × 4 pixels. Index 4 is the first pixel of row 1 and index 7
  // its last.
  std::vector<Pixel> pixels = device->ReadPixels();
  ASSERT_EQ(pixels.size(), 16u);
  EXPECT_EQ(pixels[0], (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(pixels[4], kW);
  EXPECT_EQ(pixels[7], kW);
  // Reads are relative to the viewport too, so it is widened to the whole image to reach the bars.
  // No new frame begins, so the pixels stay as drawn.
  device->SetViewport({0, 0, 12, 4});
  EXPECT_EQ(device->ReadPixel(3, 1), kBlack) << "the bar left of the viewport";
  EXPECT_EQ(device->ReadPixel(8, 1), kBlack) << "and right of it";
  EXPECT_EQ(device->ReadPixel(5, 1), kW);
}

TEST(PixelMath, ScalingRoundsEveryChannelExactly) {
  for (std::uint32_t v = 0; v < 256; ++v)
    for (std::uint32_t k = 0; k < 256; ++k) {
      // v × k / 255 cannot end in exactly one half, because 255 is odd, so there is one right
      // rounding. For instance 200 × 128 = 25600 gives 100.39, rounded to 100.
      std::uint32_t expected = static_cast<std::uint32_t>(std::lround(v * k / 255.0));
      ASSERT_EQ(pixel::Div255(v * k), expected) << v << " × " << k;
      // The channels hold different values, so one that spills into its neighbour or lands in the
      // wrong place shows up. With v = 255 they are 255, 0, 127 and 255.
      std::uint32_t p = pixel::Pack(v, 255 - v, v / 2, v);
      ASSERT_EQ(pixel::Scale(p, k), pixel::Pack(pixel::Div255(v * k), pixel::Div255((255 - v) * k),
                                                pixel::Div255(v / 2 * k), expected));
    }
}

TEST(PixelRows, GroupedLoopsMatchThePixelByPixelMaths) {
  std::mt19937 random(5);
  // Opaque and clear pixels are made common on purpose, since blending may treat them separately.
  // Premultiplying keeps colour channels no greater than alpha, as blending with Over expects.
  auto premultiplied = [&] {
    std::uint32_t a = random() % 256;
    return pixel::Premultiply(random() % 256, random() % 256, random() % 256,
                              random() % 3 == 0   ? 255
                              : random() % 3 == 0 ? 0
                                                  : a);
  };
  // Lengths 0 to 11 take in the empty row, rows shorter than four pixels, and each remainder after
  // one or more groups of four.
  for (int count = 0; count <= 11; ++count) {
    std::vector<std::uint32_t> src(count), dst(count);
    for (int i = 0; i < count; ++i) {
      src[i] = premultiplied();
      dst[i] = premultiplied();
    }
    std::uint32_t alpha = random() % 256, color = premultiplied();
    // Each blend works in place on a fresh copy of dst, while the reference reads the untouched
    // dst, so the three checks do not affect one another.
    auto expect = [&](auto blend, auto reference, const char* what) {
      std::vector<std::uint32_t> out = dst;
      blend(out.data());
      for (int i = 0; i < count; ++i) EXPECT_EQ(out[i], reference(i)) << what << " " << i;
    };
    expect([&](std::uint32_t* out) { pixel::BlendRow(out, src.data(), count); },
           [&](int i) { return pixel::Over(dst[i], src[i]); }, "over");
    expect([&](std::uint32_t* out) { pixel::BlendRowFaded(out, src.data(), count, alpha); },
           [&](int i) { return pixel::Over(dst[i], pixel::Scale(src[i], alpha)); }, "faded");
    expect([&](std::uint32_t* out) { pixel::BlendColorRow(out, color, count); },
           [&](int i) { return pixel::Over(dst[i], color); }, "colour");
  }
}

// Every compiled form of the sampling groups (portable everywhere, SSE2 on x86) against the
// pixel-by-pixel maths, with and without a tint.
TEST(PixelRows, SamplingGroupsMatchThePixelByPixelMaths) {
  using Texels = const std::uint32_t* const(&)[pixel::kRowGroup];
  struct Form {
    const char* name;
    // Each entry of the texel array points at the top-left texel of one pixel's 2 × 2 block; the
    // stride leads to the row below. The nearest form needs no stride or weights because it reads
    // just the texel pointed at.
    void (*bilinear)(std::uint32_t*, Texels, std::ptrdiff_t, pixel::GroupWeights,
                     pixel::GroupWeights, std::uint32_t);
    void (*nearest)(std::uint32_t*, Texels, std::uint32_t);
  };
  std::vector<Form> forms = {
    {"portable", pixel::portable::BilinearOverGroup<false>,
     pixel::portable::NearestOverGroup<false>},
    {"portable tinted", pixel::portable::BilinearOverGroup<true>,
     pixel::portable::NearestOverGroup<true>},
#if ORCHARD_PIXEL_SSE2
    {"sse2", pixel::sse2::BilinearOverGroup<false>, pixel::sse2::NearestOverGroup<false>},
    {"sse2 tinted", pixel::sse2::BilinearOverGroup<true>, pixel::sse2::NearestOverGroup<true>},
#endif
  };
  std::mt19937 random(9);
  // Opaque, clear and part-transparent texels, so that groups mix all three.
  auto premultiplied = [&] {
    // About a quarter of the texels are opaque, a quarter clear, and the rest take any alpha.
    std::uint32_t kind = random() % 4;
    std::uint32_t a = kind == 0 ? 255 : kind == 1 ? 0 : random() % 256;
    return pixel::Premultiply(random() % 256, random() % 256, random() % 256, a);
  };
  constexpr int kSide = 6;
  std::vector<std::uint32_t> texture(kSide * kSide);
  for (const Form& form : forms) {
    // The name decides which tint a form is given, so a tinted form added to the list must have a
    // name ending in "tinted".
    const bool tinted = std::string(form.name).ends_with("tinted");
    for (int trial = 0; trial < 400; ++trial) {
      // Every fifth trial uses an all-white texture, giving groups that are opaque throughout,
      // which random texels seldom form.
      for (std::uint32_t& t : texture) t = trial % 5 == 0 ? pixel::kOpaqueWhite : premultiplied();
      const std::uint32_t* texels[pixel::kRowGroup];
      pixel::GroupWeights wx, wy;
      std::uint32_t dst[pixel::kRowGroup];
      for (int k = 0; k < pixel::kRowGroup; ++k) {
        // Row and column stop at 4, so the 2 × 2 block stays inside the 6 × 6 texture. The
        // furthest start is 4 × 6 + 4 = 28, whose lower right neighbour is 35, the last texel.
        texels[k] = texture.data() + (random() % (kSide - 1)) * kSide + random() % (kSide - 1);
        wx[k] = random() % 256;
        wy[k] = random() % 256;
        dst[k] = premultiplied();
      }
      // Untinted forms are paired with opaque white, so one expected formula with Modulate serves
      // both kinds.
      const std::uint32_t tint = tinted ? premultiplied() : pixel::kOpaqueWhite;
      std::uint32_t smooth[pixel::kRowGroup], sharp[pixel::kRowGroup];
      // Both forms blend in place, so each needs its own copy, and dst stays unchanged for the
      // expected values.
      std::copy(dst, dst + pixel::kRowGroup, smooth);
      std::copy(dst, dst + pixel::kRowGroup, sharp);
      form.bilinear(smooth, texels, kSide, wx, wy, tint);
      form.nearest(sharp, texels, tint);
      for (int k = 0; k < pixel::kRowGroup; ++k) {
        const std::uint32_t* t = texels[k];
        // The four texels are top left, top right, bottom left and bottom right, in that order.
        std::uint32_t sample = pixel::Bilinear(t[0], t[1], t[kSide], t[kSide + 1], wx[k], wy[k]);
        ASSERT_EQ(smooth[k], pixel::Over(dst[k], pixel::Modulate(sample, tint)))
            << form.name << " bilinear, trial " << trial << " pixel " << k;
        ASSERT_EQ(sharp[k], pixel::Over(dst[k], pixel::Modulate(t[0], tint)))
            << form.name << " nearest, trial " << trial << " pixel " << k;
      }
    }
  }
}

// Rows are drawn in groups of four pixels from each span's first one, so moving the clip's right
// side changes how short a row's last group is. Pixels inside the clip stay exactly as drawn
// without it and none beyond it are touched.
TEST(FillPolygon, ShortLastGroupsDrawOnlyTheirOwnPixels) {
  std::mt19937 random(4);
  std::vector<std::uint32_t> texels(9 * 7);
  for (std::uint32_t& t : texels)
    t = pixel::Premultiply(random() % 256, random() % 256, random() % 256,
                           random() % 3 == 0 ? 255 : random() % 256);
  const PremultipliedImage image(9, 7, texels);
  constexpr int kSize = 24;
  constexpr std::uint32_t kBackground = pixel::Pack(10, 20, 30, 255);
  // The clip's right side is exclusive: with right = 4, columns 0 to 3 may be drawn.
  auto draw = [&](int right, FilterMode filter, std::uint32_t tint) {
    std::vector<std::uint32_t> pixels(kSize * kSize, kBackground);
    SoftwareCanvas canvas(pixels.data(), kSize, kSize, kSize);
    canvas.SetClip({0, 0, right, kSize});
    // A quad turned about 30°, overhanging the canvas on the left.
    const RasterVertex corners[4] = {{-3.3f, 14.2f, 0, 7, tint},
                                     {8.9f, 21.7f, 9, 7, tint},
                                     {16.1f, 9.6f, 9, 0, tint},
                                     {3.9f, 2.1f, 0, 0, tint}};
    FillPolygon(canvas, corners, 4, &image, filter);
    return pixels;
  };
  for (FilterMode filter : {FilterMode::Bilinear, FilterMode::Point})
    for (std::uint32_t tint : {pixel::kOpaqueWhite, pixel::Premultiply(200, 90, 255, 170)}) {
      // The quad ends at x = 16.1, well inside 24, so this drawing loses nothing on the right and
      // can serve as the reference.
      const std::vector<std::uint32_t> whole = draw(kSize, filter, tint);
      // Twelve neighbouring clip positions shift a row's end through the group lengths several
      // times, wherever the turned edge makes its span start.
      for (int right = 4; right < 16; ++right) {
        const std::vector<std::uint32_t> part = draw(right, filter, tint);
        for (int y = 0; y < kSize; ++y)
          for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(part[y * kSize + x], x < right ? whole[y * kSize + x] : kBackground)
                << "clip at " << right << ", pixel " << x << "," << y;
      }
    }
}

TEST(PixelRows, TexelOffsetsComeFromTheWholePartsOfTheCoordinates) {
  struct Case {
    std::int32_t u, v;  // 16.16 fixed point
    std::ptrdiff_t stride;
  };
  // Whole parts round down, also below zero: in the second case u = -1 is texel -1 and v is row
  // -1, giving -1 × 5 - 1 = -6. In the third, 0x1FFFF is just under 2 and 0x2FFFF just under 3,
  // giving 2 × 74 + 1 = 149. The last two sit at the limits of signed 16-bit whole parts and
  // strides.
  const Case cases[] = {{0, 0, 3},
                        {-1, -65536, 5},  // just left of and a whole row above the origin
                        {0x1FFFF, 0x2FFFF, 74},
                        {32767 << 16 | 0xFFFF, 32767 << 16, 32767},
                        {-32768 * 65536, -65536, 32767}};
  pixel::GroupCoordinates u, v;
  for (const Case& c : cases) {
    for (int k = 0; k < pixel::kRowGroup; ++k) {
      // Unsigned sums may wrap, which the fourth case does from k = 1 on; signed ones would be
      // undefined there. In the first case k = 1 gives u = 1.5 and v = -0.5, so the offset is -1 ×
      // 3 + 1 = -2.
      u[k] = static_cast<std::uint32_t>(c.u) + k * 0x18000;  // steps of 1.5 texels
      v[k] = static_cast<std::uint32_t>(c.v) - k * 0x8000;
    }
    std::vector<pixel::GroupOffsets> forms = {pixel::portable::Offsets(u, v, c.stride)};
#if ORCHARD_PIXEL_SSE2
    forms.push_back(pixel::sse2::Offsets(u, v, c.stride));
#endif
    for (const pixel::GroupOffsets& offsets : forms)
      for (int k = 0; k < pixel::kRowGroup; ++k) {
        // Reads back the stored, possibly wrapped coordinates and multiplies in 64 bits, so the
        // reference itself cannot overflow.
        std::int64_t whole =
            (static_cast<std::int64_t>(static_cast<std::int32_t>(v[k])) >> 16) * c.stride +
            (static_cast<std::int32_t>(u[k]) >> 16);
        ASSERT_EQ(offsets[k], whole) << "u " << c.u << ", v " << c.v << ", pixel " << k;
      }
  }
}

// Groups find texels with 16-bit products; a texture too wide for them takes the clamped path
// and samples exactly as a small texture holding the same texels does.
TEST(FillPolygon, TexturesBeyondSixteenBitOffsetsSampleAsSmallOnesDo) {
  // 33000 is more than 32767, the largest signed 16-bit value, so the wide image's stride does not
  // fit.
  constexpr int kSmall = 10, kWide = 33000;
  std::mt19937 random(2);
  std::vector<std::uint32_t> small(kSmall * 2), wide(static_cast<std::size_t>(kWide) * 2);
  for (std::uint32_t& t : small)
    t = pixel::Premultiply(random() % 256, random() % 256, random() % 256, random() % 256);
  // The last ten columns hold the small texture and all the columns before them repeat its first
  // one: column 32995 holds small column 5, column 100 holds column 0. A bilinear sample that
  // reaches left of the copy thus finds what clamping gives at the small texture's edge.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < kWide; ++x)
      wide[static_cast<std::size_t>(y) * kWide + x] =
          small[y * kSmall + std::max(0, x - (kWide - kSmall))];
  // Only u0 differs between the two drawings; the corners on the canvas are the same, so the
  // pixels must match one for one.
  auto draw = [](const PremultipliedImage& image, float u0) {
    std::vector<std::uint32_t> pixels(16 * 16, pixel::Pack(0, 0, 0, 255));
    SoftwareCanvas canvas(pixels.data(), 16, 16, 16);
    const RasterVertex corners[4] = {{1.5f, 9.1f, u0, 2},
                                     {9.7f, 15.2f, u0 + kSmall, 2},
                                     {14.6f, 6.8f, u0 + kSmall, 0},
                                     {6.4f, 0.7f, u0, 0}};
    FillPolygon(canvas, corners, 4, &image, FilterMode::Bilinear);
    return pixels;
  };
  EXPECT_EQ(draw(PremultipliedImage(kWide, 2, wide), kWide - kSmall),
            draw(PremultipliedImage(kSmall, 2, small), 0));
}

TEST(SoftwareTextureCache, ResizedCopiesStayWithinTheirBudgetAndFollowTheTexture) {
  auto texture = TextureOf(2, 2, {kR, kG, kB, kW}, FilterMode::Bilinear);
  // At four bytes a pixel, the twenty copies made below come to 198,680 bytes, nearly twice this
  // budget, so older ones have to be dropped on the way.
  SoftwareTextureCache cache(100'000);
  for (int size = 40; size < 60; ++size) {  // a zoom: a new size every frame
    cache.NextFrame();
    const PremultipliedImage& copy = cache.Scaled(*texture, {0, 0, 2, 2}, size, size, {});
    EXPECT_EQ(copy.width(), size);
    // The total may pass the budget by the copy just returned, which has to stay usable by the
    // caller.
    EXPECT_LE(cache.scaledBytes(), 100'000u + copy.bytes());
  }
  std::size_t held = cache.scaledBytes();
  // Repeats the loop's last request, size 59, so no bytes should be added.
  cache.Scaled(*texture, {0, 0, 2, 2}, 59, 59, {});
  EXPECT_EQ(cache.scaledBytes(), held) << "the same request reuses its copy";
  // The source rect is the red top-left texel alone. The far corner of the 3 × 3 copy must still
  // be pure red, with nothing blended in from the texels beside the rect.
  EXPECT_EQ(cache.Scaled(*texture, {0, 0, 1, 1}, 3, 3, {}).at(2, 2), pixel::Pack(255, 0, 0, 255));
  // The cache is not told of the change; the next identical request has to notice it by itself.
  texture->SetPixel(0, 0, Color{0, 0, 1, 1});
  texture->Apply();
  EXPECT_EQ(cache.Scaled(*texture, {0, 0, 1, 1}, 3, 3, {}).at(2, 2), pixel::Pack(0, 0, 255, 255))
      << "rebuilt after the texture changed";
  // The copies all came from this one texture, so forgetting it must bring the total to zero.
  cache.Forget(texture.get());
  EXPECT_EQ(cache.scaledBytes(), 0u);
}

}  // namespace
}  // namespace engine
