#pragma once
// The enumerations and named constants that the profile, the board, the game scene, the HUD and
// the shops share, with no engine includes so that plain game rules can use them. Config
// inherits them, so they read as Config::ITEM_TYPE, Config::COIN and so on. Enumerator names
// are written into stored keys, resource paths and product ids, so they are spelled exactly as
// they are stored.

#include <array>
#include <cstdint>
#include <string>

namespace game {

struct ConfigTypes {
  enum class ITEM_TYPE : std::int32_t {
    ITEM_1 = 1,
    ITEM_2,
    ITEM_3,
    ITEM_4,
    ITEM_5,
    ITEM_6,
    ITEM_7,
    ITEM_8,
    ITEM_9,
    ITEM_10,
    ITEM_11,
    ITEM_12,
    ITEM_13,
    ITEM_14,
    ITEM_15,
    ITEM_16,
    ITEM_17,
    ITEM_18,
    ITEM_19,
    ITEM_20
  };
  enum class ITEMTILE_STATE : std::int32_t {
    START = 0,
    START_TO_FLOOR = 1,
    FLOOR = 2,
    HOVER = 3,
    MOVE_TO_SLOT = 4,
    SLOT = 5
  };
  enum class START_MOVE_TYPE : std::int32_t { TOP = 0, LEFT = 1, RIGHT = 2, BOTTOM = 3 };
  enum class GAME_STATE : std::int32_t {
    START = 0,
    PLAYING = 1,
    SHOP = 2,
    PAUSE = 3,
    END = 4,
    WIN = 5,
    LOSE = 6,
    REWARD = 7
  };
  enum class ITEMHELP_TYPE : std::int32_t { UNDO = 0, SUGGEST = 1, SHUFFLE = 2 };
  enum class SHOPITEM : std::int32_t { COIN = 0, UNDO = 1, SUGGEST = 2, SHUFFLE = 3 };
  enum class THEME_TYPE : std::int32_t { fruits = 0, test = 1 };
  enum class TUT : std::int32_t { TUT_NEXTLEVEL_LEVEL1 = 0 };
  enum class COUNTDOWN_TIME_TYPE : std::int32_t { END = 0 };
  enum class IAP_ID : std::int32_t {
    tilematch_starter_pack = 0,
    combo_10 = 4,
    undo_10 = 5,
    suggest_10 = 6,
    shuffle_10 = 7,
    coin_1000 = 8,
    growth_bundle = 9,
    deluxe_bundle = 10,
    premium_bundle = 11,
    coin_2000 = 12,
    coin_5000 = 13,
    tile_special_offer = 14
  };

  static constexpr std::array ALL_ITEMHELP_TYPES{ITEMHELP_TYPE::UNDO, ITEMHELP_TYPE::SUGGEST,
                                                 ITEMHELP_TYPE::SHUFFLE};
  static constexpr std::array ALL_TUTS{TUT::TUT_NEXTLEVEL_LEVEL1};
  static constexpr std::array ALL_IAP_IDS{IAP_ID::tilematch_starter_pack,
                                          IAP_ID::combo_10,
                                          IAP_ID::undo_10,
                                          IAP_ID::suggest_10,
                                          IAP_ID::shuffle_10,
                                          IAP_ID::coin_1000,
                                          IAP_ID::growth_bundle,
                                          IAP_ID::deluxe_bundle,
                                          IAP_ID::premium_bundle,
                                          IAP_ID::coin_2000,
                                          IAP_ID::coin_5000,
                                          IAP_ID::tile_special_offer};

  /// The enumerator's name as stored in keys and paths ("UNDO", "fruits", "coin_1000"…).
  static std::string NameOf(ITEMHELP_TYPE type);
  static std::string NameOf(TUT tut);
  static std::string NameOf(IAP_ID id);
  static std::string NameOf(THEME_TYPE theme);

  // Stored keys and other named constants.
  static constexpr const char* COIN = "coin";
  static constexpr const char* SOUND = "sound";
  static constexpr const char* MUSIC = "music";
  static constexpr const char* CHEST_STAR = "chest_countStar";
  static constexpr const char* LEVEL_STAR = "levelStar";
  static constexpr const char* CURR_LEVEL = "CURR_LEVEL";
  static constexpr const char* TUT_1 = "tut_1";
  static constexpr const char* TUT_2 = "tut_2";
  static constexpr const char* TUT_3 = "tut_3";
  static constexpr const char* TUT_4 = "tut_4";
  static constexpr const char* IAP = "iap_";
  static constexpr const char* DAILY_FREECOIN = "daily_freecoin";
  static constexpr int MAX_LEVEL = 1000;
  static constexpr int PRICE_COIN_REVIVE = 100;
  static constexpr int CHEST_STAR_MAX = 15;
  static constexpr int COIN_PRICE_ITEM = 100;
};

}  // namespace game
