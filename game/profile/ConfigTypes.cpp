/*
 * Turns enumerators into the text used for stored keys, resource paths and product ids. The names
 * are spelled out by hand, so renaming an enumerator changes nothing already saved as long as the
 * string here stays the same. A value without an enumerator comes back as its decimal number
 * instead of failing.
 */
#include "game/profile/ConfigTypes.h"

namespace game {

std::string ConfigTypes::NameOf(ITEMHELP_TYPE type) {
  switch (type) {
    case ITEMHELP_TYPE::UNDO:
      return "UNDO";
    case ITEMHELP_TYPE::SUGGEST:
      return "SUGGEST";
    case ITEMHELP_TYPE::SHUFFLE:
      return "SHUFFLE";
  }
  // Reached only for a value cast from outside the enumeration; 7, for example, gives "7".
  return std::to_string(static_cast<int>(type));
}

std::string ConfigTypes::NameOf(TUT tut) {
  if (tut == TUT::TUT_NEXTLEVEL_LEVEL1) return "TUT_NEXTLEVEL_LEVEL1";
  return std::to_string(static_cast<int>(tut));
}

// The numbering has a gap, so a cast 2 has no name here and returns "2".
std::string ConfigTypes::NameOf(IAP_ID id) {
  switch (id) {
    case IAP_ID::tilematch_starter_pack:
      return "tilematch_starter_pack";
    case IAP_ID::combo_10:
      return "combo_10";
    case IAP_ID::undo_10:
      return "undo_10";
    case IAP_ID::suggest_10:
      return "suggest_10";
    case IAP_ID::shuffle_10:
      return "shuffle_10";
    case IAP_ID::coin_1000:
      return "coin_1000";
    case IAP_ID::growth_bundle:
      return "growth_bundle";
    case IAP_ID::deluxe_bundle:
      return "deluxe_bundle";
    case IAP_ID::premium_bundle:
      return "premium_bundle";
    case IAP_ID::coin_2000:
      return "coin_2000";
    case IAP_ID::coin_5000:
      return "coin_5000";
    case IAP_ID::tile_special_offer:
      return "tile_special_offer";
  }
  return std::to_string(static_cast<int>(id));
}

std::string ConfigTypes::NameOf(THEME_TYPE theme) {
  switch (theme) {
    case THEME_TYPE::fruits:
      return "fruits";
    case THEME_TYPE::test:
      return "test";
  }
  return std::to_string(static_cast<int>(theme));
}

}  // namespace game
