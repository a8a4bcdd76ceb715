/*
 * Polls the loading controller's stage and the session's failure flag each frame and turns them
 * into a spinner, a status line and a bar. Nothing notifies this view, so it can be removed
 * without touching either source.
 */
#include "game/content/menu/LoadingIndicator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/LumenSdk.h"
#include "game/session/LoadSceneManager.h"
#include "game/session/SceneNames.h"

namespace game::menu {

using Stage = LoadSceneManager::Stage;

namespace {

// Without a controller the answer is WaitingForServices, so the view shows the sign-in text and an
// empty bar.
Stage CurrentStage() {
  LoadSceneManager* scene = LoadSceneManager::instance.get();
  return scene ? scene->stage() : Stage::WaitingForServices;
}

bool StartupFailed() {
  LumenSdk* session = LumenSdk::Instance.get();
  return session && session->StartupFailed();
}

}  // namespace

std::string LoadingIndicator::StatusText() {
  switch (CurrentStage()) {
    case Stage::WaitingForServices:
      return SigningIn;
    case Stage::LoadingProfile:
      return LoadingProfile;
    case Stage::Opening:
      break;
  }
  // Just the Opening stage gets here; the text depends on which scene the controller would open
  // next.
  return LoadSceneManager::NextScene() == kPlayScene ? OpeningLevel : OpeningMenu;
}

void LoadingIndicator::Start() {
  if (spinner)
    engine::Tweens::RotateBy(spinner->transform(), {0, 0, -360}, 1.2f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetUpdate(true);
  // Fills the view at once from the current state.
  Update();
}

void LoadingIndicator::Update() {
  const bool failed = StartupFailed();
  if (spinner) spinner->SetActive(!failed);
  if (txtStatus) txtStatus->SetText(failed ? "" : StatusText());
  if (!imgProgress) return;
  const Stage stage = CurrentStage();
  if (stage == Stage::WaitingForServices) {
    imgProgress->fillAmount = 0;
    return;
  }
  // A negative value means the wait has not begun. The first update past the services stage stores
  // the time once, so sign-in time does not count: half of MenuDelaySeconds later the bar stands
  // at 0.5. The clamp holds it at full if the profile takes longer.
  if (readyAt_ < 0) readyAt_ = static_cast<float>(engine::Time::time());
  const float waited = static_cast<float>(engine::Time::time()) - readyAt_;
  imgProgress->fillAmount =
      stage == Stage::Opening ? 1
                              : std::clamp(waited / LoadSceneManager::MenuDelaySeconds, 0.0f, 1.0f);
}

}  // namespace game::menu
