#pragma once
// The game scene's HUD, built in code: a camera-space canvas of 540 × 960 units over the
// board with the pause button, level caption and star meter on top, the footer with the three
// booster buttons (count and add badges, open and padlock looks), the booster tutorial
// overlays and the input blocker; and a canvas of its own for the first
// tutorial's overlay, drawn under the guided tiles and the tutorial bar. Every object a
// GamePlayManager field references carries that field's name.

namespace game {

class GamePlayManager;

/// Builds both canvases in the active scene and wires `controller`'s HUD fields.
void BuildPlayHud(GamePlayManager& controller);

}  // namespace game
