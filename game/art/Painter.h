#pragma once
// Painter: draws a picture in memory from shapes (Shape.h) and from other pictures, blending
// each over what is there, then hands it over as a texture. Pixels are stored premultiplied;
// coordinates are texture pixels from the top left.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/art/Shape.h"

namespace engine {
class Texture;
}

namespace game::art {

/// A colour that runs from `top` at y `fromY` to `bottom` at y `toY` (solid when they match).
struct Paint {
  engine::Color top;
  engine::Color bottom;
  float fromY = 0;
  float toY = 1;

  Paint(engine::Color solid) : top(solid), bottom(solid) {}  // a plain colour reads as a paint
  Paint(engine::Color top_, engine::Color bottom_, float fromY_, float toY_)
      : top(top_), bottom(bottom_), fromY(fromY_), toY(toY_) {}
  engine::Color At(float y) const;
};

class Painter {
 public:
  /// A transparent width × height picture.
  Painter(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  /// Blends `paint` over the inside of `shape`; its edge is smoothed over `softness` pixels
  /// (1 is a crisp anti-aliased edge, more is a blurred one, as for a soft shadow).
  void Fill(const Shape& shape, const Paint& paint, float softness = 1);
  /// Blends the straight-alpha RGBA picture `texture` over `target` (pixels), sampled
  /// bilinearly and multiplied by `tint`.
  void Draw(const engine::Texture& texture, engine::Rect target,
            engine::Color tint = engine::Color::White());
  /// Pixel (x, y), straight alpha.
  engine::Color At(int x, int y) const;

  /// The picture as a texture (straight alpha, as textures hold it).
  std::shared_ptr<engine::Texture> ToTexture() const;

 private:
  void Blend(int x, int y, engine::Color colour, float coverage);

  int width_;
  int height_;
  std::vector<engine::Color> pixels_;  // premultiplied
};

}  // namespace game::art
