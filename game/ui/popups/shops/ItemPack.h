#pragma once
// ItemPack: one line of an item pack: how many, and a view that shows it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/ConfigItemShopData.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class VelaUIView;

class ItemPack : public engine::Component {
 public:
  ItemPack() = default;
  bool operator==(const ItemPack&) const = default;

  engine::Ref<engine::Text> txtCountItem;
  engine::Ref<VelaUIView> itemPackView;

  /// Shows "x{countItem}" of `data`.
  void SetItemPack(const ConfigItemShopData& data);
  /// Plays the line's show.
  void ShowItemPack();
};

}  // namespace game
