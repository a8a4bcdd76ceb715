#include "game/content/GameContent.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "game/art/GameArt.h"
#include "game/board/LevelTemplates.h"
#include "game/content/PlayScene.h"
#include "game/content/UIDemoScene.h"
#include "game/content/demo/EngineDemo.h"
#include "game/content/menu/FirstScene.h"
#include "game/content/menu/LoadScene.h"
#include "game/content/menu/MenuScene.h"
#include "game/content/menu/MinimisePause.h"
#include "game/content/popups/SelectionLab.h"
#include "game/content/prototype/PrototypeScene.h"
#include "game/content/sdk_sample/SdkSampleScene.h"
#include "game/content/services_lab/ServicesLabScene.h"
#include "game/services/LumenGiftPanel.h"
#include "game/services/LumenSdk.h"
#include "game/session/ServicesLink.h"
#include "game/solver/FairDealCheck.h"
#include "game/sound/SoundServices.h"
#include "game/ui/notices/CoinGainNotices.h"
#include "game/ui/notices/NoticeTemplates.h"
#include "game/ui/notices/NotificationOverlay.h"

namespace game {
namespace {

// The start-up and menu controllers reach the services session through this link.
void LinkServices() {
  InstallServicesLink({
      .startSession = [] { LumenSdk::StartSession(); },
      .isReady =
          [] {
            LumenSdk* session = LumenSdk::Instance.get();
            return session && session->Ready();
          },
      .addGiftPanel = [](engine::GameObject& copy) -> engine::Component* {
        return copy.AddComponent<LumenGiftPanel>();
      },
  });
}

}  // namespace

void RegisterGameContent() {
  std::vector<std::string> layers{"Default"};
  for (int i = 1; i <= kFloorLayerCount; ++i) layers.push_back("Floor" + std::to_string(i));
  // Pressed and flying tiles above resting ones; the first tutorial's shade (at the bottom of
  // "TutUI") under the tutorial bar, and the guided tiles above both; popups over everything.
  for (const char* name : {"Hover", "Move", "TutUI", "Tut", "TutHover", "TutMove", "Popup"})
    layers.emplace_back(name);
  engine::SortingLayer::SetLayers(std::move(layers));

  art::RegisterGameArt();
  RegisterBoardTemplates();

  // Build index 0 is the scene the game starts in (and restarts in after a sign-out), then the
  // game's own scenes; the developer scenes follow.
  menu::RegisterFirstScene();
  menu::RegisterLoadScene();
  menu::RegisterMenuScene();
  RegisterPlayScene();
  RegisterServicesLabScene();
  RegisterSelectionLabScene();
  RegisterEngineDemoScene();
  RegisterSdkSampleScene();
  RegisterUIDemoScene();
  RegisterPrototypeScene();

  // Services that lower layers reach through their interfaces, installed from here.
  RegisterNoticeTemplates();
  NotificationOverlay::Install();
  InstallCoinGainNotices();
  solver::InstallFairDealCheck();
  CreateSoundServices();
  menu::MinimisePause::Install();
  LinkServices();
  // A sign-out's restart makes the sound and music anew in the first scene.
  static const char soundCleanup = 0;  // the handler's key: added once however many engines
  LumenSdk::ColdStartCleanup.RemoveAll(&soundCleanup);
  LumenSdk::ColdStartCleanup.Add(DestroySoundServices, &soundCleanup);
}

}  // namespace game
