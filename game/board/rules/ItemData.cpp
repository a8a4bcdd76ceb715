/*
 * Holds the constant table of item types and finds entries by number. Callers get pointers into
 * this table, which lasts for the whole program, so they can keep and compare them freely.
 */
#include "game/board/rules/ItemData.h"

#include <array>

namespace game {

namespace {
constexpr int kItemTypeCount = 20;

constexpr std::array<ItemData, kItemTypeCount> MakeItems() {
  std::array<ItemData, kItemTypeCount> items{};
  // Index i holds type i + 1, hence the minus one in the lookups.
  for (int i = 0; i < kItemTypeCount; ++i) items[i].itemType = ConfigTypes::ITEM_TYPE(i + 1);
  return items;
}

constexpr std::array<ItemData, kItemTypeCount> kItems = MakeItems();

// Indexed like kItems, so both tables must keep the same order and length.
constexpr std::array<const char*, kItemTypeCount> kNames{
    "ITEM_1",  "ITEM_2",  "ITEM_3",  "ITEM_4",  "ITEM_5",  "ITEM_6",  "ITEM_7",
    "ITEM_8",  "ITEM_9",  "ITEM_10", "ITEM_11", "ITEM_12", "ITEM_13", "ITEM_14",
    "ITEM_15", "ITEM_16", "ITEM_17", "ITEM_18", "ITEM_19", "ITEM_20"};
}  // namespace

// Dereferences the lookup directly, so `type` must be within 1–20.
const ItemData& ItemData::Of(ConfigTypes::ITEM_TYPE type) { return *OfValue(int(type)); }

const ItemData* ItemData::OfValue(int value) {
  if (value < 1 || value > kItemTypeCount) return nullptr;
  return &kItems[value - 1];
}

const char* ItemData::NameOf(ConfigTypes::ITEM_TYPE type) {
  const int value = int(type);
  return value >= 1 && value <= kItemTypeCount ? kNames[value - 1] : "";
}

}  // namespace game
