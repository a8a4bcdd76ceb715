#pragma once
// The prototype's level templates "Level/Level" + number, built from assets/Level/LevelN.json:
// the floors with a placeholder tile at each hand-placed position, one tile template per kind,
// the bar and the undo button, all on the level's canvas (1080 × 1920 units).

#include "engine/core/GameObject.h"
#include "game/prototype/rules/PrototypeLevel.h"

namespace game {

/// Builds the level object of `level` under `parent`; its controller deals the tiles at once.
engine::GameObject* BuildPrototypeLevel(const prototype::PrototypeLevel& level,
                                        engine::Transform* parent);

/// Registers the provider of the "Level/" templates.
void RegisterPrototypeLevels();

}  // namespace game
