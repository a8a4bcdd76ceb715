/*
 * Finds the canvas's scaler in Awake and sets its match value in Start.
 */
#include "game/display/VelaCanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace game {

void VelaCanvasScaler::Awake() { canvasScaler = GetComponent<engine::CanvasScaler>(); }

void VelaCanvasScaler::Start() {
  // The cast matters: in integers 1080 / 1920 would be 0.
  float aspect = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
  canvasScaler->matchWidthOrHeight = aspect > 0.5625f ? 1.0f : 0.0f;
}

}  // namespace game
