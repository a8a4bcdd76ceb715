/*
 * Hands a sprite to the DrawContext with its object's matrix and local rectangle; without a sprite
 * it does nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  if (drawMode == SpriteDrawMode::Simple) return sprite->localBounds();
  Vec2 pivot = sprite->pivot();
  // Sliced mode keeps the sprite's pivot but applies it to `size`.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite) return;
  const Mat4& model = transform().localToWorldMatrix();
  // The last argument is local units per texture pixel: at 100 pixels per unit, 0.01.
  if (drawMode == SpriteDrawMode::Sliced)
    context.DrawSliced(*sprite, model, localBounds(), color, 1 / sprite->pixelsPerUnit());
  else
    context.DrawSprite(*sprite, model, localBounds(), color, flipX, flipY);
}

}  // namespace engine
