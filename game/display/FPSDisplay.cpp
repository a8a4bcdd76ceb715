/*
 * Smooths the frame time in Update and draws it as text in OnGUI.
 */
#include "game/display/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/GUI.h"

namespace game {

std::string FPSDisplay::FormatLabel(float deltaTime) {
  // Midpoints round away from zero, as the label's number format does.
  double ms = std::round(deltaTime * 1000.0 * 10.0) / 10.0;
  // A frame time of zero, as before the first Update, shows 0 fps instead of dividing by zero.
  double fps = deltaTime > 0 ? std::round(1.0 / deltaTime) : 0.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", ms, fps);
  return text;
}

void FPSDisplay::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

// Moves a tenth of the way to the newest frame time: from 0, steady 16.7 ms frames give 1.67, then
// 3.17, so the label needs some frames to settle.
void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::OnGUI() {
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  engine::GUIStyle style;
  style.alignment = engine::TextAnchor::UpperLeft;
  // Two percent of the screen height in whole pixels: 1920 gives 38.
  style.fontSize = h * 2 / 100;
  style.normal.textColor = {0, 0, 0.5f, 1};
  engine::GUI::Label({0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)},
                     FormatLabel(deltaTime), style);
}

}  // namespace game
