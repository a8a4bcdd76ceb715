#pragma once
// The greyscale proof for the fruit pictures: each registered "Sprite/fruits/<n>" at 52 pixels
// (a tile's size on a 540 × 960 screen) over the tile face, matched as IconMatch.h describes.

#include <vector>

#include "game/art/IconMatch.h"

namespace game::art {

/// The side in pixels the fruit pictures are compared at.
inline constexpr int kIconCheckPixels = 52;

/// The fruit pictures registered with the current engine in greyscale, item 1 first. Throws
/// std::runtime_error naming the first picture that is not registered.
std::vector<GreyImage> FruitIconsInGrey();

}  // namespace game::art
