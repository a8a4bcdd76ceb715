/*
 * Shows and hides a confirmation panel whose two buttons either quit the application or dismiss
 * the panel.
 */
#include "game/content/menu/QuitConfirm.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"

namespace game::menu {

void QuitConfirm::Start() {
  if (btnQuit) btnQuit->OnPointerClickCallBack_Completed.Add([] { engine::Application::Quit(); });
  if (btnStay) btnStay->OnPointerClickCallBack_Completed.Add([this] { Dismiss(); });
  Dismiss();
}

void QuitConfirm::Ask() {
  if (panel) panel->SetActive(true);
  // Runs after the activation, so the view's show starts on an active panel.
  if (view) view->ShowView();
}

void QuitConfirm::Dismiss() {
  if (panel) panel->SetActive(false);
}

}  // namespace game::menu
