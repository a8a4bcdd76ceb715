/*
 * Builds sprites and converts their pixel rectangle into world units and texture coordinates. The
 * other ways of making one end in the first Create, which holds the checks the later divisions
 * rely on.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
  if (!texture) throw std::invalid_argument("Sprite::Create needs a texture, got none.");
  // size() divides by this value.
  if (pixelsPerUnit <= 0)
    throw std::invalid_argument("Sprite::Create: pixels per unit must be positive.");
  auto sprite = std::make_shared<Sprite>();
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->border_ = border;
  // Read before the move below, which leaves `texture` null.
  sprite->name_ = texture->name();
  sprite->texture_ = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
  // A null texture gets an empty rectangle here, so that the other Create can throw its error.
  Rect whole{0, 0, texture ? static_cast<float>(texture->width()) : 0,
             texture ? static_cast<float>(texture->height()) : 0};
  return Create(std::move(texture), whole, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit) {
  return Create(Texture::Load(path), {0.5f, 0.5f}, pixelsPerUnit);
}

// A 200×100 rect at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
Rect Sprite::localBounds() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect Sprite::uvRect() const {
  float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
