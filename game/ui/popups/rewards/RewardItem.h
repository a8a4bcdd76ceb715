#pragma once
// RewardItem: one reward tile of the chest and reward popups. It keeps its entry, shows the
// count as "+N" and stays hidden until its popup shows it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/ConfigItemShopData.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class VelaUIView;

class RewardItem : public engine::Component {
 public:
  RewardItem() = default;
  bool operator==(const RewardItem&) const = default;

  engine::Ref<engine::Text> txtCountItem;
  ConfigItemShopData configItemShopData;
  engine::Ref<VelaUIView> view;

  /// Remembers `data`, writes its count and hides the tile.
  void InitSpinItem(const ConfigItemShopData& data);
  /// Activates the tile and plays its show animation.
  void ShowView();
};

}  // namespace game
