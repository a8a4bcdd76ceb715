#include "game/content/GameContent.h"

#include <string>
#include <vector>

#include "engine/render/SortingLayer.h"
#include "game/art/GameArt.h"
#include "game/board/LevelTemplates.h"
#include "game/content/PlayScene.h"
#include "game/content/UIDemoScene.h"
#include "game/content/demo/EngineDemo.h"
#include "game/content/sdk_sample/SdkSampleScene.h"
#include "game/content/services_lab/ServicesLabScene.h"
#include "game/solver/FairDealCheck.h"
#include "game/sound/SoundServices.h"
#include "game/ui/notices/CoinGainNotices.h"
#include "game/ui/notices/NoticeTemplates.h"
#include "game/ui/notices/NotificationOverlay.h"

namespace game {

void RegisterGameContent() {
  std::vector<std::string> layers{"Default"};
  for (int i = 1; i <= kFloorLayerCount; ++i) layers.push_back("Floor" + std::to_string(i));
  // Pressed and flying tiles above resting ones; the first tutorial's shade (at the bottom of
  // "TutUI") under the tutorial bar, and the guided tiles above both.
  for (const char* name : {"Hover", "Move", "TutUI", "Tut", "TutHover", "TutMove"})
    layers.emplace_back(name);
  engine::SortingLayer::SetLayers(std::move(layers));

  art::RegisterGameArt();
  RegisterBoardTemplates();

  // Build index 0 is the scene the game starts in (and restarts in after a sign-out); the
  // developer scenes follow.
  RegisterPlayScene();
  RegisterServicesLabScene();
  RegisterEngineDemoScene();
  RegisterSdkSampleScene();
  RegisterUIDemoScene();

  // Services that lower layers reach through their interfaces, installed from here.
  RegisterNoticeTemplates();
  NotificationOverlay::Install();
  InstallCoinGainNotices();
  solver::InstallFairDealCheck();
  CreateSoundServices();
}

}  // namespace game
