#pragma once
// The board's templates: every level "DM_Level/LevelN" built from its level file, the tile and
// bar-cell templates the level copies, and the pointing hands "HandGuide" (the first tutorial)
// and "HandGuide2" (booster and idle hints). Main thread.

#include "engine/core/GameObject.h"
#include "engine/io/Template.h"
#include "game/levels/LevelLayout.h"

namespace game {

/// Registers the "DM_Level/" provider and the two hand templates for the current engine.
void RegisterBoardTemplates();

/// Builds the level object of `layout` under `parent`: the board controller with its tile
/// maps, one transform per layer, the bar and its background, and the templates it copies.
engine::GameObject* BuildLevelObject(const levels::LevelLayout& layout, engine::Transform* parent);

/// The tile template: touch collider, visual group (background, item, shadow), cover detector.
engine::Template ItemTileTemplate();
/// The bar-cell template.
engine::Template ItemTileSlotTemplate();

}  // namespace game
