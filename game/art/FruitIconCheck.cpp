/*
 * Gathers one small grey picture per fruit item, looked up by number in the current engine's
 * registry and flattened onto cream, ready to be matched.
 */
#include "game/art/FruitIconCheck.h"

#include <stdexcept>
#include <string>

#include "engine/io/ResourceRegistry.h"
#include "engine/render/Sprite.h"
#include "game/art/ArtStyle.h"
#include "game/art/ItemArt.h"

namespace game::art {

std::vector<GreyImage> FruitIconsInGrey() {
  std::vector<GreyImage> icons;
  for (int item = 1; item <= kItemCount; ++item) {
    const std::string path = "Sprite/fruits/" + std::to_string(item);
    const auto sprite = engine::ResourceRegistry::Current().FindSprite(path);
    // Stopping here instead of skipping keeps the numbering intact: index 0 is item 1, index 6 is
    // item 7.
    if (!sprite)
      throw std::runtime_error("No picture \"" + path +
                               "\" is registered: call RegisterGameArt first (is "
                               "fonts-noto-color-emoji installed?).");
    icons.push_back(
        Greyscale(*sprite->texture(), sprite->rect(), kIconCheckPixels, palette::kCream));
  }
  return icons;
}

}  // namespace game::art
