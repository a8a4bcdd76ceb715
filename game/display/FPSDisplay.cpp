#include "game/display/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace game {

std::string FPSDisplay::FormatLabel(float deltaTime) {
  // Midpoints round away from zero, as the label's number format does.
  double ms = std::round(deltaTime * 1000.0 * 10.0) / 10.0;
  double fps = deltaTime > 0 ? std::round(1.0 / deltaTime) : 0.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", ms, fps);
  return text;
}

void FPSDisplay::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::OnGUI() {}

}  // namespace game
