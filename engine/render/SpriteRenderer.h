#pragma once
// SpriteRenderer: draws a sprite at its object's full world transform (every parent's position,
// rotation and scale), tinted by a colour and optionally mirrored.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode {
  Simple,  ///< the sprite at its own size
  Sliced,  ///< stretched to `size` with its 9-slice border kept
};

class SpriteRenderer : public Renderer {
 public:
  bool operator==(const SpriteRenderer&) const = default;
  /// Null draws nothing.
  std::shared_ptr<Sprite> sprite;
  /// Multiplies the sprite's pixels.
  Color color = Color::White();
  /// Mirror the picture (Simple mode).
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// World size at scale 1 in Sliced mode.
  Vec2 size{1, 1};

  /// The drawn rectangle in the object's local space (world units, y up).
  Rect localBounds() const;

  void Draw(DrawContext& context) override;
};

}  // namespace engine
