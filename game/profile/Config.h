#pragma once
// The player-profile facade: every screen reads and changes the profile through these statics.
// Durable values live in the bound player's save document (LumenSave "progress"); the sound
// and music switches are device-wide preferences. A few values the screens read often are
// cached here, loaded when the services session is ready and after a cloud document is
// applied, and reset at sign-out; writes update cache and store together.
//
// Also home of the process-wide game-scene values that the board, the game scene and the
// screens share; the enumerations and constants come from ConfigTypes.
//
// No value outside 0 … 2147483647 reaches the save file: the store refuses it with
// InvalidDataError, and sums are computed in 64 bits and refused in the same way when they
// do not fit. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/profile/ConfigTypes.h"
#include "game/profile/Json.h"

namespace game {

struct ConfigItemShopData;
struct ConfigPackData;

class Config : public ConfigTypes {
 public:
  // Profile caches and switches.
  static inline bool isShowStarterPack = true;
  /// Raised with the new balance on every published balance; handlers run inside PublishCoin.
  static inline engine::Event<int> OnChangeCoin;
  static inline int currCoin = 0;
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
  /// currCoin := `coinValue`, raises OnChangeCoin, and reports the gain `delta` when it is ≥ 1
  /// through ShowCoinGain (ProfileHooks.h), which the notices show as "coin +".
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
  /// Tutorial N is due while the level being played is N and tutorial N is not finished.
  static bool CheckTutorial_1();
  static bool CheckTutorial_2();
  static bool CheckTutorial_3();
  static bool CheckTutorial_4();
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
