// Shapes are judged by where their inside is: screen y runs down, angles turn counter-clockwise
// on screen, and the combinators keep inside what they promise.

#include <gtest/gtest.h>

#include <string>

#include "game/art/Shape.h"

namespace game::art {
namespace {

using engine::Vec2;

// One point tested against one shape; `what` names the case when it fails.
struct Probe {
  std::string what;
  Shape shape;
  Vec2 point;
  bool inside;
};

TEST(Shape, InsideAndOutsideWhereThePictureNeedsThem) {
  const Shape square = RoundedRect({0, 0, 40, 40}, 10);
  // The points sit clear of the edges. At {1, 1} the square's corner arc has its centre at {10,
  // 10}, about 12.7 away and beyond the radius of 10. The star's points lie 36 above and below its
  // centre: with five tips, the spot opposite a tip is a notch.
  const Probe probes[] = {
      {"circle centre", Circle({10, 10}, 5), {10, 10}, true},
      {"beyond a circle", Circle({10, 10}, 5), {16, 10}, false},
      {"a rounded corner is cut off", square, {1, 1}, false},
      {"a rounded edge is kept", square, {20, 1}, true},
      {"star centre", Star({50, 50}, 40, 15, 5), {50, 50}, true},
      {"star's first tip points up", Star({50, 50}, 40, 15, 5), {50, 14}, true},
      {"between two star tips", Star({50, 50}, 40, 15, 5), {50, 86}, false},
      {"an arc from 0 to 180 degrees runs over the top",
       Arc({50, 50}, 20, 4, 0, 180),
       {50, 30},
       true},
      {"and not under the bottom", Arc({50, 50}, 20, 4, 0, 180), {50, 70}, false},
      {"an arc's round end", Arc({50, 50}, 20, 4, 0, 90), {70, 53}, true},
      {"a hole cut out", Subtract(square, Circle({20, 20}, 5)), {20, 20}, false},
      {"around the hole", Subtract(square, Circle({20, 20}, 5)), {30, 20}, true},
      {"either half of a union", Union(Circle({0, 0}, 3), Circle({20, 0}, 3)), {20, 1}, true},
      {"grown", Grow(Circle({0, 0}, 3), 2), {0, 4.5f}, true},
      {"moved away", Moved(Circle({0, 0}, 3), {10, 0}), {0, 0}, false},
      {"an outline's middle is empty", Outline(Circle({0, 0}, 10), 2), {0, 0}, false},
      {"an outline's line", Outline(Circle({0, 0}, 10), 2), {10, 0}, true},
  };
  // Inside means a negative distance, so a point exactly on the edge would count as outside.
  for (const Probe& p : probes) EXPECT_EQ(p.shape.distance(p.point) < 0, p.inside) << p.what;
}

TEST(Shape, BoundsHoldTheWholeShape) {
  // The arc sweeps past 0 and 90 degrees, so its rightmost and topmost points lie between its
  // ends; bounds taken from the ends alone would fail.
  const Shape shapes[] = {Arc({50, 50}, 20, 4, -50, 170), Star({50, 50}, 40, 15, 5),
                          Moved(Grow(Capsule({10, 10}, {30, 20}, 4), 3), {5, -2})};
  for (const Shape& s : shapes)
    for (float y = -20; y < 120; y += 0.5f)
      for (float x = -20; x < 120; x += 0.5f)
        if (s.distance({x, y}) < 0) {
          // Checks one direction only: bounds may be larger than the shape, never smaller.
          ASSERT_TRUE(s.bounds.Contains({x, y})) << x << ", " << y;
        }
}

}  // namespace
}  // namespace game::art
