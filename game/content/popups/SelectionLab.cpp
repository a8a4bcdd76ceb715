/*
 * Builds a small scene with a camera, a backdrop and two buttons, then makes the two popups and
 * hooks each one to its button's completed-click event. The popups arrive hidden from their
 * builders, so the buttons show first and a click opens the popup that goes with it. The scene is
 * reached through the name that registration ties to the builder.
 */
#include "game/content/popups/SelectionLab.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/ArtStyle.h"
#include "game/content/MainCamera.h"
#include "game/content/SessionGate.h"
#include "game/content/UiElements.h"
#include "game/content/popups/SelectionPopups.h"
#include "game/display/BackgroundFitAll.h"
#include "game/ui/popups/selection/LevelPopup.h"
#include "game/ui/popups/selection/SettingPopup.h"

namespace game {

using namespace engine;

namespace {

void BuildSelectionLab() {
  Camera* camera = CreateMainCamera(art::palette::kApricot);
  GameObject* background = GameObject::Create("background");
  auto* picture = background->AddComponent<SpriteRenderer>();
  picture->sprite = Resources::LoadSprite("Sprite/Board/play_bg");
  // Far negative, so the picture sorts behind sprites of a higher order.
  picture->sortingOrder = -1000;
  background->AddComponent<BackgroundFitAll>()->cameraBG = camera;

  UiKit kit;
  Transform& root = TitledScreen("Level list and settings");
  VelaUIButton* levels =
      KitButton("btnLevels", root, {0.5f, 0.5f}, {0, 60}, {240, 72}, "Levels", kUiGreen, kit);
  VelaUIButton* settings =
      KitButton("btnSettings", root, {0.5f, 0.5f}, {0, -40}, {240, 72}, "Settings", kUiOrange, kit);

  // The popups cover the whole screen, over the safe area's buttons.
  Transform& canvas = *root.parent();
  Ref<LevelPopup> levelPopup = BuildLevelPopup(canvas);
  Ref<SettingPopup> settingPopup = BuildSettingPopup(canvas);
  // Captures the Ref by value, since the local is gone when a click arrives; an empty Ref makes
  // the click do nothing.
  levels->OnPointerClickCallBack_Completed.Add([levelPopup] {
    if (levelPopup) levelPopup->ShowLevelPopup();
  });
  settings->OnPointerClickCallBack_Completed.Add([settingPopup] {
    if (settingPopup) settingPopup->OpenSettingPopup();
  });
}

}  // namespace

void RegisterSelectionLabScene() { RegisterGameScene(kSelectionLabScene, BuildSelectionLab); }

}  // namespace game
