#pragma once
// The game's pictures, drawn in code when an engine starts and registered as sprites under
// their resource paths ("Sprite/Tile/tile_bg", "Sprite/fruits/7", "Sprite/HUD/star_on" …), so
// that Resources::LoadSprite finds them. The house style is in ArtStyle.h.

namespace game::art {

/// The side of an item picture in world units: 0.85 of a 1.2-unit tile.
inline constexpr float kItemPictureSize = 1.02f;

/// Draws every picture and registers it with the current engine's resources. A picture that
/// needs a font that is not installed is left out with an error naming the font; loading it
/// later logs its path. Call once per engine, before its first frame; main thread.
void RegisterGameArt();

}  // namespace game::art
