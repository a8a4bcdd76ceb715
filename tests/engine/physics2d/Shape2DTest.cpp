/*
 * Checks overlap and point containment for boxes and circles placed by a matrix. Overlap needs a
 * shared area, so shapes that merely touch do not overlap, whereas Contains counts the boundary as
 * inside. The overlap cases form a table that one parameterized test runs in both directions.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/Shape2D.h"

namespace engine {
namespace {

// Places a shape at x, y, turned by degrees about the Z axis.
Mat4 At(float x, float y, float degrees = 0, Vec3 scale = Vec3::One()) {
  return Mat4::TRS({x, y, 0}, Quat::AngleAxisZ(degrees), scale);
}

struct OverlapCase {
  const char* name;
  Shape2D a, b;
  bool overlaps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OverlapCase.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class OverlapTable : public ::testing::TestWithParam<OverlapCase> {};

// Asked both ways, because a circle against a box and a box against a circle must agree.
TEST_P(OverlapTable, PositiveAreaOnly) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
  EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
}

// Full edge lengths: unit boxes centred at 0 and 1 each reach 0.5 towards the other and just meet.
const Vec2 kUnit{1, 1};

// On the 1.2 grid both edges lie at 6.6 but are computed differently, so rounding must not count
// as overlap. A unit box turned by 45 degrees reaches 0.707 along x, past a neighbour's edge at
// 0.7. At (1.2, 1.2) the neighbour's corner lies 0.99 along the diagonal, beyond the turned edge
// at 0.5. A circle of radius 0.5 at (0.9, 0.9) is 0.566 from the box corner and misses; at (0.8,
// 0.8) it is 0.424 away and cuts it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTable,
    ::testing::Values(
        OverlapCase{"boxes sharing an edge", Shape2D::Box(At(0, 0), {}, kUnit),
                    Shape2D::Box(At(1, 0), {}, kUnit), false},
        OverlapCase{"boxes one cell apart on a 1.2 grid",
                    Shape2D::Box(At(5 * 1.2f, 3 * 1.2f), {}, {1.2f, 1.2f}),
                    Shape2D::Box(At(6 * 1.2f, 3 * 1.2f), {}, {1.2f, 1.2f}), false},
        OverlapCase{"boxes sharing a corner", Shape2D::Box(At(0, 0), {}, kUnit),
                    Shape2D::Box(At(1, 1), {}, kUnit), false},
        OverlapCase{"boxes overlapping by 0.01", Shape2D::Box(At(0, 0), {}, kUnit),
                    Shape2D::Box(At(0.99f, 0), {}, kUnit), true},
        OverlapCase{"offset moves the box", Shape2D::Box(At(0, 0), {0.5f, 0}, kUnit),
                    Shape2D::Box(At(1.4f, 0), {}, kUnit), true},
        OverlapCase{"rotated box reaches a neighbour", Shape2D::Box(At(0, 0, 45), {}, kUnit),
                    Shape2D::Box(At(1.2f, 0), {}, kUnit), true},
        OverlapCase{"rotated box misses along its edge normal",
                    Shape2D::Box(At(0, 0, 45), {}, kUnit), Shape2D::Box(At(1.2f, 1.2f), {}, kUnit),
                    false},
        OverlapCase{"scale widens the box", Shape2D::Box(At(0, 0, 0, {2, 1, 1}), {}, kUnit),
                    Shape2D::Box(At(1.4f, 0), {}, kUnit), true},
        OverlapCase{"mirrored box", Shape2D::Box(At(0, 0, 0, {-1, 1, 1}), {}, kUnit),
                    Shape2D::Box(At(0.9f, 0), {}, kUnit), true},
        OverlapCase{"zero-size box overlaps nothing", Shape2D::Box(At(0, 0), {}, {0, 1}),
                    Shape2D::Box(At(0, 0), {}, kUnit), false},
        OverlapCase{"circles touching", Shape2D::Circle(At(0, 0), {}, 0.5f),
                    Shape2D::Circle(At(1, 0), {}, 0.5f), false},
        OverlapCase{"circles overlapping", Shape2D::Circle(At(0, 0), {}, 0.5f),
                    Shape2D::Circle(At(0.9f, 0), {}, 0.5f), true},
        OverlapCase{"circle radius takes the larger scale",
                    Shape2D::Circle(At(0, 0, 0, {1, 3, 1}), {}, 0.5f),
                    Shape2D::Circle(At(1.5f, 0), {}, 0.5f), true},
        OverlapCase{"circle touching a box edge", Shape2D::Circle(At(1, 0), {}, 0.5f),
                    Shape2D::Box(At(0, 0), {}, kUnit), false},
        OverlapCase{"circle near a box corner but outside",
                    Shape2D::Circle(At(0.9f, 0.9f), {}, 0.5f), Shape2D::Box(At(0, 0), {}, kUnit),
                    false},
        OverlapCase{"circle cutting a box corner", Shape2D::Circle(At(0.8f, 0.8f), {}, 0.5f),
                    Shape2D::Box(At(0, 0), {}, kUnit), true},
        OverlapCase{"small circle inside a big box", Shape2D::Circle(At(0, 0), {}, 0.1f),
                    Shape2D::Box(At(0, 0), {}, {10, 10}), true}),
    [](const auto& info) {
      // GoogleTest accepts letters, digits and underscores in these names, so "circles touching"
      // becomes "circles_touching". Names must remain distinct after the replacement.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(Shape2D, ContainsIncludesTheBoundaryAndFollowsRotation) {
  // The corners now lie 0.707 from the centre on the axes, so 0.7 is inside, while (0.45, 0.45) is
  // 0.636 along the edge normal, past 0.5.
  Shape2D box = Shape2D::Box(At(0, 0, 45), {}, kUnit);
  EXPECT_TRUE(box.Contains({0, 0.7f}));        // inside the diamond's top corner
  EXPECT_FALSE(box.Contains({0.45f, 0.45f}));  // a corner of the unrotated box
  Shape2D square = Shape2D::Box(At(0, 0), {}, kUnit);
  EXPECT_TRUE(square.Contains({0.5f, 0.5f}));
  EXPECT_FALSE(square.Contains({0.51f, 0}));
  Shape2D circle = Shape2D::Circle(At(2, 0), {}, 1);
  EXPECT_TRUE(circle.Contains({3, 0}));
  // Offsets of 0.8 and 0.8 give a squared distance of 1.28, more than 1, though each offset alone
  // is within the radius.
  EXPECT_FALSE(circle.Contains({2.8f, 0.8f}));
}

}  // namespace
}  // namespace engine
