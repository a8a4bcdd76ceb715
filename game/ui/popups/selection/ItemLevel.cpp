/*
 * Draws one level tile from its InfoLevel and passes a tap on to the level popup. LookOfLevel
 * decides what the tile shows, and the code here only applies that to whichever widgets are wired.
 */
#include "game/ui/popups/selection/ItemLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/profile/Config.h"
#include "game/ui/popups/selection/LevelListRules.h"
#include "game/ui/popups/selection/LevelPopup.h"

namespace game {

void ItemLevel::Start() {
  // The handler is added once and reads infoLevel at the moment of the tap, so a recycled tile
  // starts the level it shows now.
  if (btnLevel) btnLevel->OnPointerClickCallBack_Completed.Add([this] { TouchLevel(); });
}

void ItemLevel::SetInitItemLevel(const InfoLevel& info) {
  infoLevel = info;
  ShowInfoLevel();
}

void ItemLevel::ShowInfoLevel() {
  const LevelTileLook look = LookOfLevel(infoLevel, Config::currLevel, Config::isHackMode);
  if (btnLevel) btnLevel->SetInteractable(look.interactable);
  if (iconLock) iconLock->gameObject().SetActive(look.lockShown);
  if (txtLevel) {
    txtLevel->SetText(std::to_string(infoLevel.level));
    txtLevel->gameObject().SetActive(look.textShown);
  }
  for (int i = 0; i < static_cast<int>(listStars.size()); ++i) {
    engine::Image* star = listStars[static_cast<std::size_t>(i)].get();
    if (!star) continue;
    star->gameObject().SetActive(look.starsShown);
    // With litStars at 2, stars 0 and 1 get the lit sprite and star 2 the dark one.
    star->sprite = i < look.litStars ? spriteStar_On : spriteStar_Off;
  }
  if (imgLevel) {
    // Locked is tested first. With the tester switch on, level 12 is tappable while the player is
    // at 5, so it gets the open picture.
    imgLevel->sprite = !look.interactable                     ? spriteLevel_Locked
                       : infoLevel.level == Config::currLevel ? spriteLevel_Current
                                                              : spriteLevel_Open;
  }
}

void ItemLevel::TouchLevel() {
  if (LevelPopup* popup = LevelPopup::instance.get()) popup->SelectLevel(infoLevel);
}

}  // namespace game
