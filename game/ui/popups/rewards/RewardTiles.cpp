/*
 * Builds a popup's row of reward tiles and sets its light rays turning. Tiles are made and
 * initialised in a first pass and placed in a second, since centring needs the summed width of the
 * whole row. The result keeps list order, left to right, and a skipped entry leaves no gap.
 */
#include "game/ui/popups/rewards/RewardTiles.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/rewards/RewardItem.h"

namespace game {

namespace {
/// Space between two tiles of a row, canvas units.
constexpr float kTileGap = 10;
}  // namespace

std::vector<engine::Ref<RewardItem>> MakeRewardTiles(
    engine::Transform& content, const RewardTemplates& templates,
    const std::vector<ConfigItemShopData>& entries) {
  for (int i = 0; i < content.childCount(); ++i)
    engine::Destroy(&content.GetChild(i)->gameObject());
  std::vector<RewardItem*> made;
  for (const ConfigItemShopData& entry : entries) {
    const auto type = static_cast<std::size_t>(entry.shopItemType);
    // The unsigned cast turns a negative type into a huge index, so this one comparison rejects
    // both ends of the range.
    const engine::Template* tile = type < templates.size() ? templates[type] : nullptr;
    if (!tile || !*tile) {
      engine::Debug::LogError("No reward tile template for item type " + std::to_string(type) +
                              ": the entry is not shown.");
      continue;
    }
    RewardItem* item = engine::Instantiate(*tile, &content)->GetComponent<RewardItem>();
    if (!item) continue;
    item->InitSpinItem(entry);
    made.push_back(item);
  }
  // A centred row: the tiles' own widths and a fixed gap.
  float width = -kTileGap;
  // Starting at -10 cancels the gap after the last tile: two tiles 100 wide give -10 + 110 + 110 =
  // 210, so left starts at -105 and the tiles land at -55 and 55.
  for (RewardItem* item : made)
    width += static_cast<engine::RectTransform&>(item->transform()).sizeDelta().x + kTileGap;
  float left = -width / 2;
  std::vector<engine::Ref<RewardItem>> tiles;
  for (RewardItem* item : made) {
    auto& rt = static_cast<engine::RectTransform&>(item->transform());
    rt.SetAnchoredPosition({left + rt.sizeDelta().x / 2, rt.anchoredPosition().y});
    left += rt.sizeDelta().x + kTileGap;
    tiles.emplace_back(item);
  }
  return tiles;
}

void StartLightRotation(engine::Transform& light, float degreesPerSecond) {
  // Linear easing keeps the speed even where one loop joins the next.
  engine::Tweens::RotateBy(light, {0, 0, degreesPerSecond}, 1)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
}

}  // namespace game
