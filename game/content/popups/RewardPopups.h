#pragma once
// The chest and reward popups and the menu's chest button, built in code. Call the builders
// while a scene is built (inside its construction scope), so that every reference is wired
// before the components wake: each popup is built open and closes itself when it wakes (see
// ChestPopup, RewardPopup). Every object a component references through a named field carries
// that field's name.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ChestPopup;
class GamePlayManager;
class RewardPopup;
class StarChestButton;

/// Builds them under `canvas` and wires `controller`'s chestPopup and rewardPopup; while an
/// automation script runs, F9 and F10 open them (ScriptedRewardKeys).
void BuildRewardPopups(GamePlayManager& controller, engine::Transform& canvas);

/// The chest popup, full screen under `canvas` (a 540 × 960 reference canvas).
ChestPopup* BuildChestPopup(engine::Transform& canvas);

/// The reward popup, full screen under `canvas` (a 540 × 960 reference canvas).
RewardPopup* BuildRewardPopup(engine::Transform& canvas);

/// The menu's chest button (about 170 × 190 canvas units) under `parent`, anchored at `anchor`
/// of it and centred at `offset`; the chest popup it opens is ChestPopup::instance.
StarChestButton* BuildStarChestButton(engine::Transform& parent, engine::Vec2 anchor,
                                      engine::Vec2 offset);

}  // namespace game
