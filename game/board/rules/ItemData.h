#pragma once
// One item type (one picture). There is exactly one ItemData per ITEM_TYPE, so comparing two
// items by identity and by itemType always agree.

#include "game/profile/ConfigTypes.h"

namespace game {

struct ItemData {
  ConfigTypes::ITEM_TYPE itemType;

  /// The one ItemData of `type` (1–20).
  static const ItemData& Of(ConfigTypes::ITEM_TYPE type);
  /// The one ItemData of item number `value`; null outside 1–20.
  static const ItemData* OfValue(int value);
  /// The member name of the item's type ("ITEM_7").
  static const char* NameOf(ConfigTypes::ITEM_TYPE type);
};

}  // namespace game
