#pragma once
// The game scene's popups, built in code on a canvas of their own drawn over the HUD and the
// board: the result and pause popups, the chest and reward popups, and the shops. Every object
// a GamePlayManager popup field references carries that field's name and the screen component
// the controller opens (see game/session/PlayScreens.h).

namespace game {

class GamePlayManager;

/// Builds the popup canvas in the active scene and wires `controller`'s popup fields.
void BuildPlayPopups(GamePlayManager& controller);

}  // namespace game
