/*
 * Builds the common look by painting a shape's layers back to front, then turns the painter's
 * pixels into a named sprite. The drawing helpers leave the painter open, so a caller can add
 * details on top before Finish.
 */
#include "game/art/HouseStyle.h"

#include "engine/render/Texture.h"
#include "game/art/ArtStyle.h"

namespace game::art {

using engine::Color;
using engine::Vec2;

// The canvas needs room for the rim on every side and for lip plus rim, 8 + 4 = 12 px, below the
// face.
void DrawSticker(Painter& painter, const Shape& face, const StickerColours& colours) {
  const Shape lip = Moved(face, {0, radius::kLip});
  painter.Fill(Grow(Union(face, lip), radius::kRim), palette::kInk);
  painter.Fill(lip, colours.lip);
  painter.Fill(face, Paint(colours.light, colours.base, face.bounds.y, face.bounds.yMax()));
  // The gloss: a thin crescent just inside the top edge.
  const Shape inner = Grow(face, -3);
  painter.Fill(Subtract(inner, Moved(inner, {0, 5})), Color{1, 1, 1, 0.55f});
}

void DrawGlyph(Painter& painter, const Shape& glyph, Color fill, float outline) {
  painter.Fill(Moved(Grow(glyph, outline), {0, 3}), Color{0, 0, 0, 0.18f}, 3);
  painter.Fill(Grow(glyph, outline), palette::kInk);
  painter.Fill(glyph, fill);
}

ArtPicture Finish(std::string path, const Painter& painter, Vec2 pivot, engine::SpriteBorder border,
                  float pixelsPerUnit) {
  auto sprite = engine::Sprite::Create(painter.ToTexture(), pivot, pixelsPerUnit, border);
  // Must come before the return, which moves `path` away.
  sprite->SetName(path);
  return {std::move(path), std::move(sprite)};
}

}  // namespace game::art
