#pragma once
// Whether pictures stay apart without colour: each is reduced to a small greyscale image, and a
// slightly blurred copy shifted by one pixel must still be nearest to its own clean image.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace game::art {

/// A square greyscale image, rows from the top, values in [0, 1].
struct GreyImage {
  int size = 0;
  std::vector<float> values;
};

/// The part `rect` (texels) of `texture` fitted into size × size over `background`, averaged
/// over the texels each pixel covers, as luminance.
GreyImage Greyscale(const engine::Texture& texture, engine::Rect rect, int size,
                    engine::Color background);
/// A slight blur: each pixel mixed with its eight neighbours (1-2-1 weights each way).
GreyImage Blurred(const GreyImage& image);
/// The image moved by (dx, dy) pixels, the edges repeated into the gap.
GreyImage Shifted(const GreyImage& image, int dx, int dy);
/// The root mean square difference of two images of one size.
float Distance(const GreyImage& a, const GreyImage& b);

/// How one picture fared: the worst of its blurred, shifted copies.
struct IconMatch {
  int matched = -1;         ///< the clean picture nearest to a copy; not itself if any copy missed
  float own = 0;            ///< the largest distance from a copy to its own clean picture
  int rival = -1;           ///< the other clean picture that came nearest to a copy
  float rivalDistance = 0;  ///< and how near
  float margin() const { return rivalDistance - own; }
};

/// Matches a blurred copy of each picture, shifted one pixel right, left, down and up, by
/// nearest neighbour among `icons` (at least two, all of one size).
std::vector<IconMatch> MatchIcons(const std::vector<GreyImage>& icons);

/// The pictures matched and the one with the smallest margin, as the tool prints them.
struct IconMatchSummary {
  int matchedCount = 0;
  int closest = -1;  ///< the picture whose margin is smallest
  bool allMatch(std::size_t count) const { return matchedCount == static_cast<int>(count); }
};
IconMatchSummary Summarise(const std::vector<IconMatch>& matches);

}  // namespace game::art
