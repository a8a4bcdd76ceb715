/*
 * Reduces pictures to small greyscale grids and measures how firmly a blurred, shifted copy still
 * resembles its own source. Greyscale makes the grids; MatchIcons blurs each grid once, moves the
 * result four ways and compares the moved copies with the clean grids through Distance. Summarise
 * then condenses the per-picture results. The grids handed to MatchIcons must share one size,
 * because Distance throws on a mismatch.
 */
#include "game/art/IconMatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/Texture.h"

namespace game::art {

using engine::Color;

// The longer side of the rect fills the square and the shorter one is centred, with background in
// the gap. A 200 × 100 rect at size 50 gives scale 4 and covers rows 12.5 to 37.5. `size` must be
// positive, since it is a divisor.
GreyImage Greyscale(const engine::Texture& texture, engine::Rect rect, int size, Color background) {
  GreyImage out{size, std::vector<float>(static_cast<std::size_t>(size) * size)};
  const float scale = std::max(rect.width, rect.height) / size;  // texels per pixel
  const float x0 = rect.center().x - scale * size / 2, y0 = rect.center().y - scale * size / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Average the texels under the pixel; outside the rect counts as background.
      const int tx0 = static_cast<int>(std::floor(x0 + x * scale));
      // At least one texel is read even when the picture is enlarged. At scale 0.5 from x0 = 0,
      // pixel 0 would span texels 0 to 0, and the average below would divide by zero.
      const int tx1 = std::max(tx0 + 1, static_cast<int>(std::floor(x0 + (x + 1) * scale)));
      const int ty0 = static_cast<int>(std::floor(y0 + y * scale));
      const int ty1 = std::max(ty0 + 1, static_cast<int>(std::floor(y0 + (y + 1) * scale)));
      float r = 0, g = 0, b = 0;
      for (int ty = ty0; ty < ty1; ++ty)
        for (int tx = tx0; tx < tx1; ++tx) {
          const bool inside = tx >= rect.x && tx < rect.xMax() && ty >= rect.y && ty < rect.yMax();
          // A clear texel has alpha 0, so the Lerps below return the background; GetPixel is not
          // asked for texels outside the rect.
          const Color t = inside ? texture.GetPixel(tx, ty) : Color::Clear();
          r += engine::Lerp(background.r, t.r, t.a);
          g += engine::Lerp(background.g, t.g, t.a);
          b += engine::Lerp(background.b, t.b, t.a);
        }
      const float n = static_cast<float>((tx1 - tx0) * (ty1 - ty0));
      // The luminance weights sum to 1, so channels in [0, 1] stay in that range.
      out.values[static_cast<std::size_t>(y) * size + x] =
          (0.299f * r + 0.587f * g + 0.114f * b) / n;
    }
  return out;
}

namespace {

// Reads outside the image repeat the nearest edge pixel, which lets Blurred and Shifted run over
// the borders without special cases.
float At(const GreyImage& image, int x, int y) {
  x = std::clamp(x, 0, image.size - 1);
  y = std::clamp(y, 0, image.size - 1);
  return image.values[static_cast<std::size_t>(y) * image.size + x];
}

}  // namespace

GreyImage Blurred(const GreyImage& image) {
  GreyImage out{image.size, std::vector<float>(image.values.size())};
  constexpr float kWeight[3] = {1, 2, 1};
  for (int y = 0; y < image.size; ++y)
    for (int x = 0; x < image.size; ++x) {
      float sum = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          sum += kWeight[dx + 1] * kWeight[dy + 1] * At(image, x + dx, y + dy);
      // The nine weights sum to (1 + 2 + 1)² = 16, so a flat area keeps its value.
      out.values[static_cast<std::size_t>(y) * image.size + x] = sum / 16;
    }
  return out;
}

// Reading at x - dx moves the picture right for a positive dx: with dx = 1, columns 0 and 1 both
// show source column 0.
GreyImage Shifted(const GreyImage& image, int dx, int dy) {
  GreyImage out{image.size, std::vector<float>(image.values.size())};
  for (int y = 0; y < image.size; ++y)
    for (int x = 0; x < image.size; ++x)
      out.values[static_cast<std::size_t>(y) * image.size + x] = At(image, x - dx, y - dy);
  return out;
}

float Distance(const GreyImage& a, const GreyImage& b) {
  if (a.values.size() != b.values.size() || a.values.empty())
    throw std::invalid_argument("Distance needs two greyscale images of one size.");
  double sum = 0;
  for (std::size_t i = 0; i < a.values.size(); ++i) {
    const double d = a.values[i] - b.values[i];
    sum += d * d;
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(a.values.size())));
}

std::vector<IconMatch> MatchIcons(const std::vector<GreyImage>& icons) {
  if (icons.size() < 2) throw std::invalid_argument("MatchIcons needs at least two pictures.");
  constexpr int kShifts[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  std::vector<IconMatch> matches(icons.size());
  for (std::size_t i = 0; i < icons.size(); ++i) {
    IconMatch& m = matches[i];
    // Starts as a match and is replaced only while it still names the picture itself, so the first
    // miss stays recorded whatever later shifts give.
    m.matched = static_cast<int>(i);
    m.rivalDistance = std::numeric_limits<float>::max();
    const GreyImage blurred = Blurred(icons[i]);
    for (const auto& shift : kShifts) {
      const GreyImage probe = Shifted(blurred, shift[0], shift[1]);
      const float own = Distance(probe, icons[i]);
      // The worst own distance and the best rival distance may come from different shifts. A
      // positive margin therefore proves that the four copies matched, but a negative one does not
      // prove a miss.
      m.own = std::max(m.own, own);
      int nearest = static_cast<int>(i);  // a tie with another picture counts as a miss
      float nearestDistance = own;
      for (std::size_t j = 0; j < icons.size(); ++j) {
        if (j == i) continue;
        const float d = Distance(probe, icons[j]);
        if (d < m.rivalDistance) {
          m.rivalDistance = d;
          m.rival = static_cast<int>(j);
        }
        // An equal distance takes over only from the picture itself. With own = 0.1 and two rivals
        // at 0.1, the first rival is kept.
        if (d < nearestDistance || (d == nearestDistance && nearest == static_cast<int>(i))) {
          nearest = static_cast<int>(j);
          nearestDistance = d;
        }
      }
      if (m.matched == static_cast<int>(i)) m.matched = nearest;
    }
  }
  return matches;
}

IconMatchSummary Summarise(const std::vector<IconMatch>& matches) {
  IconMatchSummary summary;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (matches[i].matched == static_cast<int>(i)) ++summary.matchedCount;
    // The test for -1 comes first because it guards the index. Ties keep the earlier picture, and
    // an empty list leaves `closest` at -1.
    if (summary.closest < 0 || matches[i].margin() < matches[summary.closest].margin())
      summary.closest = static_cast<int>(i);
  }
  return summary;
}

}  // namespace game::art
