#pragma once
// The game's pictures, drawn in code and found as sprites under their resource paths
// ("Sprite/Tile/tile_bg", "Sprite/fruits/7", "Sprite/HUD/star_on" …) by Resources::LoadSprite.
// They are drawn in groups (the board, the HUD, the menu …) when a picture of the group is
// first looked up, so a scene pays only for the groups it shows. The house style is in
// ArtStyle.h.

namespace game::art {

/// The side of an item picture in world units: 0.85 of a 1.2-unit tile.
inline constexpr float kItemPictureSize = 1.02f;

/// Registers every picture with the current engine's resources, each group drawn on the first
/// lookup of one of its pictures (once per process) and each picture made into a sprite on its
/// own first lookup. A group that cannot be drawn (a font not installed) is left out of this
/// engine with one error naming the cause; loading its pictures logs their paths. Call once
/// per engine, before its first frame; main thread.
void RegisterGameArt();

}  // namespace game::art
