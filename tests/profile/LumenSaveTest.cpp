/*
 * Drives the save store through its static calls: bind, set, read back, rebind and apply a cloud
 * document. The binding, the current document and the preferences are shared by the whole process,
 * so the tests rely on the ProfileTest fixture to unbind and reset them. Checks compare the
 * document in memory, the text of the save file and the captured log, where cloud-save requests
 * appear because no test here installs a cloud-save hook.
 */
#include <filesystem>

#include "NoticeScreen.h"
#include "ProfileTest.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileErrors.h"

namespace game {
namespace {

using testing_support::WriteText;

class LumenSaveTest : public ProfileTest {};

TEST_F(LumenSaveTest, BindingANewPlayerKeepsTheDocumentInMemoryUntilTheFirstChange) {
  LumenSave::Bind(kUser);
  EXPECT_EQ(LumenSave::Owner(), Owner());
  EXPECT_EQ(*LumenSave::Data(), LumenSave::Empty(Owner()));
  EXPECT_EQ(LumenSave::Path(), SavePath());
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "data/profiles"));
  EXPECT_FALSE(std::filesystem::exists(SavePath()));

  LumenSave::Set("coin", 100);
  // Compared as text, so member order and compact form count too. An empty document has walletAt
  // 0, and the coin change raises it to the pinned clock, kNow.
  EXPECT_EQ(SaveText(), R"({"schemaVersion":1,"owner":")" + Owner() +
                            R"(","walletAt":1700000000000,"progress":{"coin":100},)"
                            R"("orders":{},"receipts":{},"handled":{}})");
  EXPECT_EQ(LogCount("Cloud save requested: progress"), 1);
}

TEST_F(LumenSaveTest, AnEqualValueWritesNothingAndRequestsNoCloudSave) {
  LumenSave::Bind(kUser);
  LumenSave::Set("coin", 100);
  auto before = LumenSave::Data();
  // With the file gone, a second Set that still committed would give itself away by creating it
  // again.
  std::filesystem::remove(SavePath());

  LumenSave::Set("coin", 100);
  // Compares pointers: the same document object must still be in place, not an equal copy.
  EXPECT_EQ(LumenSave::Data(), before);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_EQ(LogCount("Cloud save requested"), 1);
}

TEST_F(LumenSaveTest, CoinStampsIncreaseStrictlyEvenWithinOneMillisecondOrWhenTheClockGoesBack) {
  LumenSave::Bind(kUser);
  LumenSave::Set("coin", 150);
  LumenSave::Set("coin", 160);
  EXPECT_EQ((*LumenSave::Data())["walletAt"], kNow + 1);
  // The clock now reads a minute less than the stored stamp, so the next stamp has to come from
  // the previous one plus one: kNow + 1 becomes kNow + 2.
  engine::Clock::SetUtcOverride(kNow - 60'000);
  LumenSave::Set("coin", 170);
  EXPECT_EQ((*LumenSave::Data())["walletAt"], kNow + 2);
  LumenSave::Set("UNDO", 1);  // not a coin change: no new stamp
  EXPECT_EQ((*LumenSave::Data())["walletAt"], kNow + 2);
}

TEST_F(LumenSaveTest, TheCloudSaveReasonNamesLevelCompletion) {
  LumenSave::Bind(kUser);
  LumenSave::Set("CURR_LEVEL", 2);
  LumenSave::Set("tut_1", 1);
  EXPECT_EQ(LogCount("Cloud save requested: level_complete"), 1);
  EXPECT_EQ(LogCount("Cloud save requested: progress"), 1);
}

TEST_F(LumenSaveTest, AValueTheFileMayNotHoldIsRefusedBoundOrNot) {
  // The unbound pass must come first, as nothing in the loop unbinds. It shows that a value is
  // checked before an unbound Set is dropped.
  for (bool bound : {false, true}) {
    if (bound) LumenSave::Bind(kUser);
    // 2147483648 is one more than a signed 32-bit integer holds, and "12" is refused because text
    // is not converted.
    for (Json value : {Json(-1), Json(2147483648u), Json(1.5), Json("12"), Json::object()})
      EXPECT_THROW(LumenSave::Set("coin", value), InvalidDataError) << value.dump();
    EXPECT_THROW(LumenSave::Set("levelStar", R"(["1_-2"])"), InvalidDataError);
  }
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(LumenSaveTest, AnEarlierDocumentStaysValidForWhoeverHoldsIt) {
  LumenSave::Bind(kUser);
  LumenSave::Set("coin", 150);
  // A change installs a new document instead of editing the one handed out, so a reader may keep
  // its pointer across a Set.
  std::shared_ptr<const Json> earlier = LumenSave::Data();
  std::shared_ptr<const Json> progress = LumenSave::Progress();
  LumenSave::Set("coin", 10);
  EXPECT_EQ((*earlier)["progress"]["coin"], 150);
  EXPECT_EQ((*progress)["coin"], 150);
  EXPECT_EQ((*LumenSave::Progress())["coin"], 10);
}

TEST_F(LumenSaveTest, ReloadingFindsTheSavedDocumentAndIgnoresAStaleTemporaryFile) {
  LumenSave::Bind(kUser);
  LumenSave::Set("coin", 321);
  Json saved = *LumenSave::Data();
  Json stale = saved;
  // 999 differs from the saved 321, so a Bind that picked up the temporary file would fail the
  // comparison below.
  stale["progress"]["coin"] = 999;
  WriteText(SavePath() + ".tmp", stale.dump());

  LumenSave::Unbind();
  LumenSave::Bind(kUser);
  EXPECT_EQ(*LumenSave::Data(), saved);

  // The next commit overwrites the stale file on its way.
  LumenSave::Set("coin", 322);
  EXPECT_FALSE(std::filesystem::exists(SavePath() + ".tmp"));
}

TEST_F(LumenSaveTest, ABadSaveFileFailsTheBindAndLeavesTheBindingAndTheFileAsTheyWere) {
  LumenSave::Bind(kUser);
  LumenSave::Set("coin", 5);
  auto bound = LumenSave::Data();

  Json foreign = LumenSave::Empty(Owner("someone else"));
  // One text is cut off in the middle; the other is a valid document whose owner is the digest of
  // another user.
  for (std::string text : {std::string("{\"schemaVersion\":"), foreign.dump()}) {
    WriteSave(Json::object(), "player-2");
    WriteText(SavePath("player-2"), text);
    EXPECT_THROW(LumenSave::Bind("player-2"), InvalidDataError);
    // The new file has to be read and checked before the current binding is given up, or a failed
    // Bind would leave the first player without a document.
    EXPECT_EQ(LumenSave::Owner(), Owner());
    EXPECT_EQ(LumenSave::Data(), bound);
    EXPECT_EQ(SaveText("player-2"), text);
  }
  EXPECT_THROW(LumenSave::Bind(""), InvalidDataError);
  EXPECT_EQ(LumenSave::Owner(), Owner());
}

TEST_F(LumenSaveTest, BindingAnotherPlayerSwitchesDocumentsAndBindingAgainDoesNothing) {
  LumenSave::Bind(kUser);
  LumenSave::Set("coin", 5);
  LumenSave::Bind("player-2");
  EXPECT_EQ(LumenSave::GetInt("coin", 100), 100);
  LumenSave::Set("coin", 7);
  LumenSave::Bind(kUser);
  EXPECT_EQ(LumenSave::GetInt("coin", 100), 5);

  auto data = LumenSave::Data();
  // If the next Bind read the disk, the missing file would replace the document holding 5 coins
  // with an empty one.
  std::filesystem::remove(SavePath());
  LumenSave::Bind(kUser);  // already bound: the file is not even read
  EXPECT_EQ(LumenSave::Data(), data);
}

TEST_F(LumenSaveTest, WhileUnboundReadsGiveDefaultsOrOldPreferencesAndSetsAreDropped) {
  engine::PlayerPrefs::SetInt("coin", 5000);
  engine::PlayerPrefs::SetString("levelStar", R"(["1_3"])");
  // GetInt ignores the stored 5000 and returns the caller's 100, while HasKey and GetString still
  // look into the old preferences.
  EXPECT_EQ(LumenSave::GetInt("coin", 100), 100);
  EXPECT_TRUE(LumenSave::HasKey("coin"));
  EXPECT_EQ(LumenSave::GetString("levelStar"), R"(["1_3"])");
  EXPECT_EQ(LumenSave::GetString("missing"), std::nullopt);
  EXPECT_EQ(LumenSave::Data(), nullptr);
  EXPECT_EQ(LumenSave::Progress(), nullptr);

  LumenSave::Set("coin", 7);
  EXPECT_EQ(LogCount("Cloud save requested"), 0);
  // Unlike Set, which drops the change quietly, Commit without a binding throws.
  EXPECT_THROW(LumenSave::Commit(LumenSave::Empty(Owner())), std::logic_error);
}

TEST_F(LumenSaveTest, TheFirstBindOnADeviceRetiresTheOldPreferenceKeysOnce) {
  const std::vector<std::string> retired = {"coin",
                                            "CURR_LEVEL",
                                            "CURREN_LEVEL",
                                            "levelStar",
                                            "tut_4",
                                            "daily_freecoin",
                                            "chest_countStar",
                                            "UNDO",
                                            "SHUFFLE",
                                            "TUT_NEXTLEVEL_LEVEL1",
                                            "iap_tilematch_starter_pack",
                                            "iap_tile_special_offer"};
  for (const auto& key : retired) engine::PlayerPrefs::SetInt(key, 1);
  engine::PlayerPrefs::SetInt("sound", 0);

  LumenSave::Bind(kUser);
  for (const auto& key : retired) EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", 1), 0);
  EXPECT_FALSE(LumenSave::HasKey("coin"));  // deleted, not copied

  engine::PlayerPrefs::Reload();  // the marker was saved with the deletions
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vanta.legacy_retired", 0), 1);
  engine::PlayerPrefs::SetInt("coin", 42);
  // The marker belongs to the device, not to a player, so another player's first Bind leaves the
  // new coin key alone.
  LumenSave::Bind("player-2");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("coin", 0), 42);
}

TEST_F(LumenSaveTest, GetIntAndGetStringReadProgressMembers) {
  LumenSave::Bind(kUser);
  LumenSave::Set("CURR_LEVEL", 12);
  LumenSave::Set("levelStar", R"(["1_3"])");
  EXPECT_EQ(LumenSave::GetInt("CURR_LEVEL", 1), 12);
  // A text member gives GetInt the caller's default, here 4, while GetString turns the number 12
  // into text.
  EXPECT_EQ(LumenSave::GetInt("levelStar", 4), 4);
  EXPECT_EQ(LumenSave::GetString("levelStar"), R"(["1_3"])");
  EXPECT_EQ(LumenSave::GetString("CURR_LEVEL"), "12");
  EXPECT_EQ(LumenSave::GetString("tut_1"), std::nullopt);
  EXPECT_TRUE(LumenSave::HasKey("CURR_LEVEL"));
  EXPECT_FALSE(LumenSave::HasKey("tut_1"));
}

TEST_F(LumenSaveTest, ApplyInstallsACloudDocumentAndRefreshesTheCachesWithoutACloudSave) {
  NoticeScreen screen;
  LumenSave::Bind(kUser);
  LumenSave::Set("coin", 5);
  Json cloud = LumenSave::Empty(Owner());
  // Far below the local stamp of kNow: Apply neither compares stamps nor sets a new one, so 99
  // must arrive unchanged.
  cloud["walletAt"] = 99;
  cloud["progress"]["coin"] = 777;
  cloud["progress"]["CURR_LEVEL"] = 9;
  cloud["progress"]["levelStar"] = R"(["3_2"])";

  std::vector<bool> projectingDuringEvent;
  Config::OnChangeCoin.Add([&](int coins) {
    projectingDuringEvent.push_back(LumenSave::Projecting());
    // If this write got through, coin would become 778 and the document would no longer equal the
    // cloud one.
    LumenSave::Set("coin", coins + 1);  // a write caused by the reload: ignored
  });
  LumenSave::Apply(cloud);

  EXPECT_FALSE(LumenSave::Projecting());
  EXPECT_EQ(*LumenSave::Data(), cloud);
  EXPECT_EQ(SaveText(), cloud.dump());
  EXPECT_EQ(Config::currCoin, 777);
  EXPECT_EQ(Config::currLevel, 9);
  EXPECT_EQ(Config::LevelStar(3), 2);
  EXPECT_EQ(projectingDuringEvent, std::vector<bool>{true});
  EXPECT_TRUE(screen.Notices().empty());           // a reload is no gain
  EXPECT_EQ(LogCount("Cloud save requested"), 1);  // the Set before Apply only
}

TEST_F(LumenSaveTest, ApplyOfADocumentOfAnotherOwnerWritesNothing) {
  LumenSave::Bind(kUser);
  LumenSave::Set("coin", 5);
  const std::string saved = SaveText();
  EXPECT_THROW(LumenSave::Apply(LumenSave::Empty(Owner("player-2"))), InvalidDataError);
  // The flag must be down after a failure too, or later calls to Set would be ignored as if a
  // reload were still running.
  EXPECT_FALSE(LumenSave::Projecting());
  EXPECT_EQ(SaveText(), saved);
}

}  // namespace
}  // namespace game
