#pragma once
// What the chest and reward popups share: the tiles made from their four templates, the sounds
// they play through the sound service when there is one, and the turning light rays.

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "game/profile/ConfigItemShopData.h"
#include "game/sound/SoundManager.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class RewardItem;

/// The tile templates of a popup, indexed by SHOPITEM (coin, undo, suggest, shuffle).
using RewardTemplates = std::array<const engine::Template*, 4>;

/// Destroys the tiles `content` holds and makes one tile per entry, in list order, from the
/// template of its type, laid out in a centred row; each is initialised (hidden). An entry
/// whose template is missing gets no tile (logged).
std::vector<engine::Ref<RewardItem>> MakeRewardTiles(
    engine::Transform& content, const RewardTemplates& templates,
    const std::vector<ConfigItemShopData>& entries);

/// MakeRewardTiles for a chest or reward popup: its listDatas from its four templates into its
/// contentReward (no tiles without one).
template <class Popup>
std::vector<engine::Ref<RewardItem>> MakeRewardTiles(const Popup& popup) {
  if (!popup.contentReward) return {};
  return MakeRewardTiles(*popup.contentReward,
                         {&popup.itemCoinTemplate, &popup.itemUndoTemplate,
                          &popup.itemSuggestTemplate, &popup.itemShuffleTemplate},
                         popup.listDatas);
}

/// Turns `light` by `degreesPerSecond` about z, forever, each second going on from the last.
void StartLightRotation(engine::Transform& light, float degreesPerSecond);

/// Plays `effect` when the sound service exists; nothing otherwise.
inline void PlaySound(void (SoundManager::*effect)()) {
  if (SoundManager* sounds = SoundManager::instance.get()) (sounds->*effect)();
}

}  // namespace game
