/*
 * Freezes the engine's time scale on an application pause and gives it back on resume, with
 * paused_ filtering out repeated notifications.
 */
#include "game/content/menu/MinimisePause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game::menu {

void MinimisePause::Install() {
  engine::GameObject* go = engine::GameObject::Create("MinimisePause");
  engine::DontDestroyOnLoad(go);
  go->AddComponent<MinimisePause>();
}

void MinimisePause::OnApplicationPause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    // Read before it is zeroed, or resuming would restore 0.
    scaleBefore_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
  } else if (engine::Time::timeScale() == 0) {
    engine::Time::SetTimeScale(scaleBefore_);
  }
}

}  // namespace game::menu
