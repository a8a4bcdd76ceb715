#pragma once
// The sample host's toy player profile, kept in the engine's preferences under the prefix
// "orbsdk_sample." and offered to the SDK as cloud snapshots:
//   {"schemaVersion":1,
//    "progress":{"curLevel":3,"maxLevel":3,"tutorialStep":5,"currentSkinIndex":0},
//    "flags":{"noAds":false,"itemUnlockStates":{"skin_a":true},"skinStates":{"skin_a":2}},
//    "wallet":{"coins":120,"itemCounts":{"booster_1":2},"savedAt":0},
//    "processedTransactions":[...],"processedGrants":[...]}
// Integers are integer preferences; savedAt (Unix milliseconds) is a decimal string; the two id
// lists are strings joined with ";", where an id that holds ";" itself follows an empty part, with
// each backslash and ";" in it preceded by a backslash (every other id is stored as it is). Main
// thread.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk_bridge/bridge/OrbitSdkSnapshotProvider.h"

namespace sdk_bridge {

class SampleSnapshotProvider : public OrbitSdkSnapshotProvider {
 public:
  static constexpr const char* Prefix = "orbsdk_sample.";
  static constexpr const char* KeyTransactions = "orbsdk_sample.processedTransactions";
  static constexpr const char* KeyGrants = "orbsdk_sample.processedGrants";

  static constexpr int BaselineCoins = 120;
  static constexpr int BaselineBooster1 = 2;
  static constexpr int BaselineCurLevel = 3;
  static constexpr int BaselineMaxLevel = 3;
  static constexpr int BaselineTutorialStep = 5;
  static constexpr int BaselineSkinAState = 2;

  /// The snapshot text of the stored profile (members as in the example above).
  std::string BuildSnapshot() override;
  /// Stores every value present in the snapshot (numbers truncated to integers, booleans as 0
  /// or 1, id lists only when given as arrays), then saves. Absent or mistyped values leave
  /// their preferences as they are.
  void ApplySnapshot(const std::string& dataJson) override;
  /// True when this device holds savedAt, curLevel, noAds or either id list. The argument is
  /// not read.
  bool HasPersistableData(const std::string& dataJson) override;

  /// Grants a purchase once: adds the reward's "gold" to the coins and records the transaction
  /// key, then saves. True when the key is (now) recorded, also for a reward without gold;
  /// false for an empty key. Throws engine::PlayerPrefsError when the preferences cannot be saved.
  bool ApplyDirectReward(const std::string& transactionKey, const std::string& rewardJson);

  /// `id` in quotes with only backslash and quote escaped, as ids are written in snapshots.
  static std::string QuoteId(const std::string& id);
  /// A stored id list, without empty parts or repeats, in stored order.
  static std::vector<std::string> ReadList(const std::string& key);
  /// The stored savedAt; 0 when absent or unreadable.
  static std::int64_t ReadSavedAt();
};

}  // namespace sdk_bridge
