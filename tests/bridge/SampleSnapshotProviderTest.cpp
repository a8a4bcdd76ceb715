/*
 * Tests how the sample game's progress moves between PlayerPrefs and snapshot JSON, and how
 * rewards are paid once per transaction key. Snapshots are compared as exact text, so member order
 * and number format count as well as values. PlayerPrefs and the clock override are reached
 * through static calls and shared by all providers; Reload followed by a new provider plays the
 * part of a restart, where only saved values remain.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk_bridge/sample/SampleSnapshotProvider.h"
#include "tests/bridge/TempDataDirectory.h"

namespace sdk_bridge {
namespace {

using engine::PlayerPrefs;

// The profile that BuildSnapshot gives when no preference is stored. Later tests build on its
// values, such as the 120 coins.
constexpr const char* kDefaults =
    R"({"schemaVersion":1,"progress":{"curLevel":3,"maxLevel":3,"tutorialStep":5,"currentSkinIndex":0},)"
    R"("flags":{"noAds":false,"itemUnlockStates":{"skin_a":true},"skinStates":{"skin_a":2}},)"
    R"("wallet":{"coins":120,"itemCounts":{"booster_1":2},"savedAt":0},)"
    R"("processedTransactions":[],"processedGrants":[]})";

class SampleSnapshotProviderTest : public testing::Test {
 protected:
  TempDataDirectory data;
  SampleSnapshotProvider provider;
};

TEST_F(SampleSnapshotProviderTest, AFreshDeviceHasTheBaselineProfile) {
  EXPECT_EQ(provider.BuildSnapshot(), kDefaults);
  // The answer depends on what is stored and not on the argument: here it is false despite the
  // JSON passed in, and after an apply it is true even for an empty text.
  EXPECT_FALSE(provider.HasPersistableData("{\"anything\":1}"));
}

TEST_F(SampleSnapshotProviderTest, AppliedSnapshotsBuildBackTheSameText) {
  // Differs from the defaults in each stored value. The time does not fit into 32 bits, and the
  // keys contain a quote, the list separator and a backslash, which must survive both the JSON and
  // the stored list.
  const std::string remote =
      R"({"schemaVersion":1,"progress":{"curLevel":12,"maxLevel":14,"tutorialStep":9,"currentSkinIndex":1},)"
      R"("flags":{"noAds":true,"itemUnlockStates":{"skin_a":false},"skinStates":{"skin_a":4}},)"
      R"("wallet":{"coins":950,"itemCounts":{"booster_1":7},"savedAt":1700000000123},)"
      R"("processedTransactions":["tx-1","tx\"2","tx;3","tx\\4"],"processedGrants":["g;1"]})";
  provider.ApplySnapshot(remote);
  EXPECT_EQ(provider.BuildSnapshot(), remote);
  EXPECT_TRUE(provider.HasPersistableData(""));

  PlayerPrefs::Reload();
  EXPECT_EQ(provider.BuildSnapshot(), remote) << "the apply was saved";
}

TEST_F(SampleSnapshotProviderTest, AbsentOrMistypedValuesKeepTheirPreferences) {
  // 7.9 is cut to 7 and a negative coin count is taken as it is. The text "20" and the number 1
  // have the wrong kind, so maxLevel stays 3 and noAds stays false. The transaction list loses its
  // empty, repeated and non-text items, while a list that is no array is ignored.
  provider.ApplySnapshot(
      R"({"progress":{"curLevel":7.9,"maxLevel":"20"},"flags":{"noAds":1},)"
      R"("wallet":{"coins":-5},"processedTransactions":["a","","a",3,"b"],"processedGrants":"g"})");
  EXPECT_EQ(
      provider.BuildSnapshot(),
      R"({"schemaVersion":1,"progress":{"curLevel":7,"maxLevel":3,"tutorialStep":5,"currentSkinIndex":0},)"
      R"("flags":{"noAds":false,"itemUnlockStates":{"skin_a":true},"skinStates":{"skin_a":2}},)"
      R"("wallet":{"coins":-5,"itemCounts":{"booster_1":2},"savedAt":0},)"
      R"("processedTransactions":["a","b"],"processedGrants":[]})");
  // Text that cannot be parsed leaves the stored lists as they were instead of clearing them.
  provider.ApplySnapshot("not json");
  EXPECT_EQ(SampleSnapshotProvider::ReadList(SampleSnapshotProvider::KeyTransactions),
            (std::vector<std::string>{"a", "b"}));
}

TEST_F(SampleSnapshotProviderTest, StoredListsDropEmptyPartsAndRepeats) {
  PlayerPrefs::SetString(SampleSnapshotProvider::KeyGrants, ";a;;b;a;");
  EXPECT_EQ(SampleSnapshotProvider::ReadList(SampleSnapshotProvider::KeyGrants),
            (std::vector<std::string>{"a", "b"}));
  // The whole text must be a number: "12x" reads as 0, not as 12.
  PlayerPrefs::SetString("orbsdk_sample.savedAt", "12x");
  EXPECT_EQ(SampleSnapshotProvider::ReadSavedAt(), 0);
}

TEST_F(SampleSnapshotProviderTest, DirectRewardsAreGrantedOncePerTransaction) {
  engine::Clock::SetUtcOverride(5000);
  // An empty key is refused, since a grant without one could not be recognised when it came again.
  EXPECT_FALSE(provider.ApplyDirectReward("", R"({"gold":10})"));
  // The fraction is dropped: 120 + 80 = 200.
  EXPECT_TRUE(provider.ApplyDirectReward("tx-1", R"({"gold":80.7})"));
  // A repeat also returns true, so the caller can acknowledge it, but the coins stay at 200.
  EXPECT_TRUE(provider.ApplyDirectReward("tx-1", R"({"gold":80})"));
  EXPECT_EQ(PlayerPrefs::GetInt("orbsdk_sample.coins"), 200);
  EXPECT_EQ(SampleSnapshotProvider::ReadSavedAt(), 5000);

  // savedAt never goes back, even when the clock does.
  engine::Clock::SetUtcOverride(10);
  // The clock now says 10, which is behind the stored 5000, so the new time is one more than the
  // stored one.
  EXPECT_TRUE(provider.ApplyDirectReward("tx-2", R"({"gold":1})"));
  EXPECT_EQ(SampleSnapshotProvider::ReadSavedAt(), 5001);

  // A reward without gold leaves the coins at 201 but still records its key.
  EXPECT_TRUE(provider.ApplyDirectReward("tx-3", R"({"gems":5})"));
  EXPECT_EQ(PlayerPrefs::GetInt("orbsdk_sample.coins"), 201);
  EXPECT_EQ(SampleSnapshotProvider::ReadList(SampleSnapshotProvider::KeyTransactions),
            (std::vector<std::string>{"tx-1", "tx-2", "tx-3"}));
  // The override is static and would otherwise carry over into later tests.
  engine::Clock::SetUtcOverride(std::nullopt);

  PlayerPrefs::Reload();
  SampleSnapshotProvider afterRestart;
  EXPECT_TRUE(afterRestart.ApplyDirectReward("tx-1", R"({"gold":80})"));
  EXPECT_EQ(PlayerPrefs::GetInt("orbsdk_sample.coins"), 201)
      << "the stored list survives a restart";
}

TEST_F(SampleSnapshotProviderTest, TransactionKeysWithTheSeparatorArePaidOnceAcrossARestart) {
  struct Case {
    std::vector<std::string> keys;
    const char* stored;
  };
  // Keys without a semicolon are stored as they are, backslashes included. A key with one gets a
  // leading semicolon as a mark, and inside it "\" is written "\\" and ";" is written "\;". So "a"
  // and "b;c" become a, the separator, the mark and b\;c, which reads a;;b\;c.
  const Case cases[] = {
      {{"tx-1", "tx-2"}, "tx-1;tx-2"},  // the plain form, unchanged
      {{"back\\slash", "ends\\", "x"}, "back\\slash;ends\\;x"},
      {{"tx;with;semicolons"}, ";tx\\;with\\;semicolons"},
      {{"a", "b;c", "d;", "e"}, "a;;b\\;c;;d\\;;e"},
      {{"x\\;y", "\\"}, ";x\\\\\\;y;\\"},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty list and no coins, so the sum below comes from its own keys
    // alone.
    PlayerPrefs::DeleteKey(SampleSnapshotProvider::KeyTransactions);
    PlayerPrefs::SetInt("orbsdk_sample.coins", 0);
    for (const std::string& key : c.keys)
      EXPECT_TRUE(provider.ApplyDirectReward(key, R"({"gold":10})"));
    EXPECT_EQ(PlayerPrefs::GetString(SampleSnapshotProvider::KeyTransactions), c.stored);

    PlayerPrefs::Reload();
    EXPECT_EQ(SampleSnapshotProvider::ReadList(SampleSnapshotProvider::KeyTransactions), c.keys)
        << c.stored;
    SampleSnapshotProvider afterRestart;
    for (const std::string& key : c.keys)
      EXPECT_TRUE(afterRestart.ApplyDirectReward(key, R"({"gold":10})"));
    // Each key pays 10 once, so four keys give 40. A key that was read back differently would be
    // paid again and raise the sum.
    EXPECT_EQ(PlayerPrefs::GetInt("orbsdk_sample.coins"), 10 * static_cast<int>(c.keys.size()))
        << c.stored << ": a key was paid again";
  }
}

}  // namespace
}  // namespace sdk_bridge
