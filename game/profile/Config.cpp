/*
 * Maps profile operations to reads and writes of LumenSave keys, while static members hold copies
 * of the coins, level and stars. Changes to those three are worked out from the copies, so the
 * copies must be loaded before anything is changed; GetCoin only returns the stored balance and
 * does not fill currCoin. Boosters, tutorial flags, purchases and the daily stamp have no copy and
 * go to the store on every call. Sound and music bypass the save document and use PlayerPrefs.
 */
#include "game/profile/Config.h"

#include <climits>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "game/profile/ConfigItemShopData.h"
#include "game/profile/ConfigPackData.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileDocument.h"
#include "game/profile/ProfileErrors.h"
#include "game/profile/ProfileHooks.h"

namespace game {
namespace {

// A 64-bit result as a stored int; out of 0 … 2147483647 it is refused like any bad value.
int ToStoredInt(std::int64_t value) {
  if (value < 0 || value > INT_MAX) throw InvalidDataError("Invalid progress value");
  return static_cast<int>(value);
}

Config::ITEMHELP_TYPE BoosterOf(Config::SHOPITEM item) {
  switch (item) {
    case Config::SHOPITEM::UNDO:
      return Config::ITEMHELP_TYPE::UNDO;
    case Config::SHOPITEM::SUGGEST:
      return Config::ITEMHELP_TYPE::SUGGEST;
    // The only caller passes booster kinds, so this branch stands for SHUFFLE; COIN would also
    // land here.
    default:
      return Config::ITEMHELP_TYPE::SHUFFLE;
  }
}

// "{0:00}": at least two digits, the sign in front.
std::string TwoDigits(std::int64_t value) {
  // The sign is taken off before padding, so -5 becomes "-05" and not "-5".
  std::string digits = std::to_string(std::llabs(value));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

void SavePreference(const char* key, bool on) {
  try {
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    engine::PlayerPrefs::Save();
  } catch (const engine::PlayerPrefsError& e) {
    // The switch still holds for this run.
    engine::Debug::LogWarning(std::string("The ") + key +
                              " setting could not be saved: " + e.what());
  }
}

}  // namespace

int Config::GetCoin() { return LumenSave::GetInt(COIN, 100); }

void Config::SetCoin(int coinValue) {
  // Widened before subtracting, since the difference of two ints can overflow an int. The store is
  // written before publishing, so a refused value leaves currCoin and the listeners untouched.
  std::int64_t delta = static_cast<std::int64_t>(coinValue) - currCoin;
  if (delta != 0) LumenSave::Set(COIN, coinValue);
  PublishCoin(coinValue, delta);
}

void Config::PublishCoin(int coinValue, std::int64_t delta) {
  // The cache is updated before the event, so handlers that read currCoin see the new balance.
  currCoin = coinValue;
  OnChangeCoin.Emit(coinValue);
  if (delta >= 1) ShowCoinGain(delta);
}

int Config::GetCount_ItemHelp(ITEMHELP_TYPE type) {
  return LumenSave::GetInt(NameOf(type), type == ITEMHELP_TYPE::UNDO ? 3 : 4);
}

void Config::SetCount_ItemHelp(ITEMHELP_TYPE type, int count) {
  LumenSave::Set(NameOf(type), count);
}

Config::SHOPITEM Config::ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE type) {
  switch (type) {
    case ITEMHELP_TYPE::UNDO:
      return SHOPITEM::UNDO;
    case ITEMHELP_TYPE::SUGGEST:
      return SHOPITEM::SUGGEST;
    default:
      return SHOPITEM::SHUFFLE;
  }
}

void Config::BuySucces_ItemShop(const ConfigItemShopData& item) {
  switch (item.shopItemType) {
    case SHOPITEM::COIN:
      // The sum starts from the cached balance: 100 coins plus a line of 1000 stores 1100 and
      // publishes a gain of 1000.
      SetCoin(ToStoredInt(std::int64_t{currCoin} + item.countItem));
      break;
    case SHOPITEM::UNDO:
    case SHOPITEM::SUGGEST:
    case SHOPITEM::SHUFFLE: {
      ITEMHELP_TYPE type = BoosterOf(item.shopItemType);
      // The current count comes from the store, defaults included, so a new player buying 10 undos
      // ends with 13.
      SetCount_ItemHelp(type, ToStoredInt(std::int64_t{GetCount_ItemHelp(type)} + item.countItem));
      break;
    }
  }
}

int Config::GetCountItem_Pack_ItemType(SHOPITEM type, const ConfigPackData& pack) {
  for (const ConfigItemShopData& line : pack.configItemShopDatas)
    if (line.shopItemType == type) return line.countItem;
  return 0;
}

void Config::GetCurrLevel() { currLevel = LumenSave::GetInt(CURR_LEVEL, 1); }

void Config::SetCurrLevel(int level) {
  // Compares with the cached level, so replaying level 3 after reaching 8 writes nothing.
  if (currLevel >= level) return;
  currLevel = level;
  LumenSave::Set(CURR_LEVEL, level);
}

void Config::SetLevelStar(int level, int star) {
  // Checked before the map is touched, so a refused count leaves the records as they were.
  if (star < 0) throw InvalidDataError("Invalid level stars");
  auto it = currDic_LevelStars.find(level);
  if (it == currDic_LevelStars.end())
    currDic_LevelStars[level] = star;
  else if (it->second < star)
    it->second = star;
  // The whole map is rewritten as one JSON array held in a string: level 1 with 3 stars and level
  // 2 with 2 become ["1_3","2_2"].
  Json list = Json::array();
  for (const auto& [recordedLevel, stars] : currDic_LevelStars)
    list.push_back(std::to_string(recordedLevel) + "_" + std::to_string(stars));
  std::string text = list.dump();
  engine::Debug::Log(text);
  LumenSave::Set(LEVEL_STAR, text);
}

void Config::GetLevelStar() {
  // Cleared first, so a missing key or an unreadable text leaves no stars from a previously loaded
  // player.
  currDic_LevelStars.clear();
  if (!LumenSave::HasKey(LEVEL_STAR)) return;
  try {
    std::string text = LumenSave::GetString(LEVEL_STAR).value_or("");
    for (auto [level, stars] : ProfileDocument::ReadLevelStars(text))
      currDic_LevelStars[level] = stars;
  } catch (const InvalidDataError&) {
    // Only an old device preference can hold a bad text; a bound document was checked.
    engine::Debug::LogWarning("Invalid level stars");
  }
}

int Config::LevelStar(int level) {
  auto it = currDic_LevelStars.find(level);
  return it == currDic_LevelStars.end() ? 0 : it->second;
}

int Config::GetCountStars() {
  // Summed in 64 bits and capped at INT_MAX, so large recorded counts cannot wrap to a negative
  // total.
  std::int64_t total = 0;
  for (const auto& [level, stars] : currDic_LevelStars) total += stars;
  return static_cast<int>(std::min<std::int64_t>(total, INT_MAX));
}

void Config::SetChestCountStar(int n) { LumenSave::Set(CHEST_STAR, std::min(n, CHEST_STAR_MAX)); }

int Config::GetChestCountStar() { return LumenSave::GetInt(CHEST_STAR, 0); }

void Config::SetTut_1_Finished() { LumenSave::Set(TUT_1, 1); }
void Config::SetTut_2_Finished() { LumenSave::Set(TUT_2, 1); }
void Config::SetTut_3_Finished() { LumenSave::Set(TUT_3, 1); }
void Config::SetTut_4_Finished() { LumenSave::Set(TUT_4, 1); }
bool Config::GetTut_1_Finished() { return LumenSave::GetInt(TUT_1, 0) == 1; }
bool Config::GetTut_2_Finished() { return LumenSave::GetInt(TUT_2, 1) == 1; }
bool Config::GetTut_3_Finished() { return LumenSave::GetInt(TUT_3, 0) == 1; }
bool Config::GetTut_4_Finished() { return LumenSave::GetInt(TUT_4, 0) == 1; }

bool Config::CheckTutorial_1() { return PlayingLevel() == 1 && !GetTut_1_Finished(); }
bool Config::CheckTutorial_2() { return PlayingLevel() == 2 && !GetTut_2_Finished(); }
bool Config::CheckTutorial_3() { return PlayingLevel() == 3 && !GetTut_3_Finished(); }
bool Config::CheckTutorial_4() { return PlayingLevel() == 4 && !GetTut_4_Finished(); }

void Config::SetTut_Finished(TUT tut) { LumenSave::Set(NameOf(tut), 1); }
bool Config::GetTut_Finished(TUT tut) { return LumenSave::GetInt(NameOf(tut), 0) == 1; }

// The key joins the prefix and the enumerator name, as in "iap_coin_1000", so renaming an
// enumerator would lose sight of recorded purchases.
void Config::SetBuyIAP(IAP_ID id) { LumenSave::Set(IAP + NameOf(id), 1); }
bool Config::GetBuyIAP(IAP_ID id) { return LumenSave::GetInt(IAP + NameOf(id), 0) == 1; }

int Config::GetCurrDayTime() {
  engine::LocalDate today = engine::Clock::Today();
  // Four digits are left for the day, so stamps stay ordered across New Year: 20240366 is less
  // than 20250001.
  return today.year * 10000 + today.dayOfYear;
}

void Config::SetDaily_FreeCoin() { LumenSave::Set(DAILY_FREECOIN, GetCurrDayTime()); }

int Config::GetDaily_FreeCoin() { return LumenSave::GetInt(DAILY_FREECOIN, 0); }

// The missing stamp reads as 0, so a new player qualifies at once. With a strict comparison,
// setting the clock back does not open another claim.
bool Config::CheckDaily_FreeCoin() { return GetCurrDayTime() > GetDaily_FreeCoin(); }

void Config::SetSound(bool on) {
  isSound = on;
  SavePreference(SOUND, on);
}

void Config::SetMusic(bool on) {
  isMusic = on;
  SavePreference(MUSIC, on);
}

// A stored value other than 1 reads as off.
void Config::GetSound() { isSound = engine::PlayerPrefs::GetInt(SOUND, 1) == 1; }

void Config::GetMusic() { isMusic = engine::PlayerPrefs::GetInt(MUSIC, 1) == 1; }

bool Config::CheckWideScreen() {
  // Converted to float because integer division would give 0 for portrait screens. 1080 / 1920 is
  // exactly 0.5625 and fails the strict test; 1200 / 1920 is 0.625 and passes.
  return static_cast<float>(engine::Screen::width()) /
             static_cast<float>(engine::Screen::height()) >
         0.5625f;
}

std::string Config::FormatTime(int seconds) {
  // Each unit is taken from what the larger ones leave: 3725 gives 1 hour, 2 minutes and 5
  // seconds, so "01:02:05".
  std::int64_t hours = seconds / 3600;
  std::int64_t minutes = (seconds - 3600 * hours) / 60;
  std::int64_t rest = seconds - 3600 * hours - 60 * minutes;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
}

void Config::ResetProfile() {
  isShowTut4 = isShowTut2 = isShowTut3 = isSelectLevel = false;
  currSelectLevel = currLevel = 1;
  // Matches GetCoin's default and is assigned directly, so OnChangeCoin is not raised at sign-out.
  // isSound and isMusic are left alone because they belong to the device.
  currCoin = 100;
  currDic_LevelStars.clear();
  listStartMoveType.clear();
  gameState = GAME_STATE::START;
  isShowStarterPack = true;
}

}  // namespace game
