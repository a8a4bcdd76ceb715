#pragma once
// Sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale and a 9-slice border.
// Sprites are shared (std::shared_ptr) between the renderers and images that show them.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// Widths of the 9-slice border in texture pixels; zero everywhere means "not sliced".
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool isEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  /// A sprite over `rect` of `texture` (pixels, origin at the texture's top left). `pivot` is
  /// normalised within the rect with (0, 0) at the bottom left; (0.5, 0.5) is the centre.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        SpriteBorder border = {});
  /// The same over the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        SpriteBorder border = {});
  /// Loads a PNG or SVG picture as a centred sprite. Throws TextureLoadError naming the path.
  static std::shared_ptr<Sprite> Load(const std::string& path, float pixelsPerUnit = 100);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  SpriteBorder border() const { return border_; }
  /// The file name or a name given by its maker.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// Size in world units at scale 1 (rect ÷ pixels per unit).
  Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  /// The sprite's local rectangle in world units, around the pivot (y up).
  Rect localBounds() const;
  /// Texture coordinates of the rect: x, y at the top left, in [0, 1].
  Rect uvRect() const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_ = 100;
  SpriteBorder border_;
  std::string name_;
};

}  // namespace engine
