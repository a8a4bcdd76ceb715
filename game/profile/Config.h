#pragma once
// The player-profile facade: every screen reads and changes the profile through these statics.
// Durable values live in the bound player's save document (LumenSave "progress"); the sound
// and music switches are device-wide preferences. A few values the screens read often are
// cached here, loaded when the services session is ready and after a cloud document is
// applied, and reset at sign-out; writes update cache and store together.
//
// Also home of the enumerations and process-wide game-scene values that the board, the game
// scene and the screens share. Enumerator names are written into stored keys, resource paths
// and product ids, so they are spelled exactly as they are stored.
//
// No value outside 0 … 2147483647 reaches the save file: the store refuses it with
// InvalidDataError, and sums are computed in 64 bits and refused in the same way when they
// do not fit. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/profile/Json.h"
#include "game/ui/notices/NotificationPopup.h"

namespace game {

struct ConfigItemShopData;
struct ConfigPackData;

class Config {
 public:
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

  // Profile caches and switches.
  static inline bool isShowStarterPack = true;
  /// Raised with the new balance on every published balance; handlers run inside PublishCoin.
  static inline engine::Event<int> OnChangeCoin;
  static inline int currCoin = 0;
  /// Style of the coin-gain notice: every option at its default but the merge key, so gains
  /// close together add up into one "coin +" notice.
  static inline NotificationPopup::Options CoinGainNotice = [] {
    NotificationPopup::Options options;
    options.MergeKey = "currency.coin.gain";
    return options;
  }();
  static inline bool isSound = true;
  static inline bool isMusic = true;
  /// Best stars per level, in the order the levels were first recorded.
  static inline nlohmann::ordered_map<int, int> currDic_LevelStars;
  static inline bool isHackMode = false;
  static inline int currLevel = 1;

  // Process-wide values of the game scene.
  static inline GAME_STATE gameState = GAME_STATE::START;
  static inline THEME_TYPE currTheme = THEME_TYPE::fruits;
  static inline std::vector<START_MOVE_TYPE> listStartMoveType;
  static inline bool isSelectLevel = false;
  static inline int currSelectLevel = 1;
  static inline bool isShowTut2 = false;
  static inline bool isShowTut3 = false;
  static inline bool isShowTut4 = false;
  static inline float AUTO_TIME_TO_SUGGEST_SHUFFLE = 10.0f;

  // Coins.
  /// The stored balance (100 when never written).
  static int GetCoin();
  /// Stores `coinValue` when it differs from currCoin, then publishes it with the difference as
  /// the gain. Throws InvalidDataError for a negative value and IoError from the store; the
  /// balance is then not published.
  static void SetCoin(int coinValue);
  /// currCoin := `coinValue`, raises OnChangeCoin, and shows the "coin +" notice (CoinGainNotice)
  /// for `delta` when it is ≥ 1. Needs a running engine for the notice.
  static void PublishCoin(int coinValue, std::int64_t delta);

  // Boosters and shop lines.
  /// Boosters owned: stored count, else 3 undo, 4 suggest, 4 shuffle.
  static int GetCount_ItemHelp(ITEMHELP_TYPE type);
  /// Stores the booster count (≥ 0; a negative count throws InvalidDataError).
  static void SetCount_ItemHelp(ITEMHELP_TYPE type, int count);
  static SHOPITEM ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE type);
  /// Grants one shop line: coins or boosters of its kind (the price is not charged here).
  static void BuySucces_ItemShop(const ConfigItemShopData& item);
  /// countItem of the pack's first line of `type`; 0 when it has none.
  static int GetCountItem_Pack_ItemType(SHOPITEM type, const ConfigPackData& pack);

  // Levels and stars.
  /// Reloads currLevel from the store (1 when never written).
  static void GetCurrLevel();
  /// Raises the highest level reached; a lower or equal level is ignored.
  static void SetCurrLevel(int level);
  /// Records `star` for `level` unless a higher count is recorded; keeps first-recorded order.
  /// Throws InvalidDataError for a negative star count (nothing changes).
  static void SetLevelStar(int level, int star);
  /// Reloads currDic_LevelStars from the store.
  static void GetLevelStar();
  /// Stars recorded for `level`, 0 if none.
  static int LevelStar(int level);
  /// Sum of every recorded star.
  static int GetCountStars();
  /// Stores min(n, CHEST_STAR_MAX).
  static void SetChestCountStar(int n);
  static int GetChestCountStar();

  // Tutorials and one-off flags.
  static void SetTut_1_Finished();
  static void SetTut_2_Finished();
  static void SetTut_3_Finished();
  static void SetTut_4_Finished();
  static bool GetTut_1_Finished();
  /// Reads as finished when never written, so tutorial 2 is never shown.
  static bool GetTut_2_Finished();
  static bool GetTut_3_Finished();
  static bool GetTut_4_Finished();
  static void SetTut_Finished(TUT tut);
  static bool GetTut_Finished(TUT tut);
  static void SetBuyIAP(IAP_ID id);
  static bool GetBuyIAP(IAP_ID id);

  // Daily free coin.
  /// Local date as year × 10000 + day of the year (1 February 2024 → 20240032).
  static int GetCurrDayTime();
  static void SetDaily_FreeCoin();
  static int GetDaily_FreeCoin();
  /// True when today's stamp is later than the stored one.
  static bool CheckDaily_FreeCoin();

  // Sound and music (device preferences "sound" and "music", saved at once).
  static void SetSound(bool on);
  static void SetMusic(bool on);
  /// Loads isSound from the preferences (on when never set).
  static void GetSound();
  /// Loads isMusic from the preferences (on when never set).
  static void GetMusic();

  // Other.
  /// Whether the screen is wider than 9:16 (1080 × 1920 is not; 1200 × 1920 is).
  static bool CheckWideScreen();
  /// "hh:mm:ss" with at least two digits each; hours are not limited (360000 → "100:00:00").
  static std::string FormatTime(int seconds);
  /// Resets the caches and game-scene values at sign-out; no store is touched.
  static void ResetProfile();
};

}  // namespace game
