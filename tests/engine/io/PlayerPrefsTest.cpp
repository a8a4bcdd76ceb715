#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/io/FaultyFileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TempDirectory.h"

namespace engine {
namespace {

using testing_support::ReadText;
using testing_support::TempDirectory;
using testing_support::WriteText;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetPersistentDataPath(dir_ / "data");
    PlayerPrefs::Reload();
  }
  void TearDown() override {
    FileSystem::Install(nullptr);
    Paths::SetPersistentDataPath("");
  }

  TempDirectory dir_;
};

TEST_F(PlayerPrefsTest, IntsAndStringsAreReadableAtOnceAndKeepTheirKind) {
  EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("sound"));

  PlayerPrefs::SetInt("sound", 0);
  PlayerPrefs::SetString("catalog", "{\"products\":[]}");
  EXPECT_TRUE(PlayerPrefs::HasKey("sound"));
  EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("catalog"), "{\"products\":[]}");
  // A key read as the other kind gives the default.
  EXPECT_EQ(PlayerPrefs::GetString("sound", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("catalog", 7), 7);

  PlayerPrefs::SetString("sound", "now a string");
  EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 1);
  PlayerPrefs::DeleteKey("sound");
  PlayerPrefs::DeleteKey("never set");
  EXPECT_FALSE(PlayerPrefs::HasKey("sound"));
}

TEST_F(PlayerPrefsTest, SaveKeepsValuesForTheNextRunAndUnsavedOnesAreLost) {
  PlayerPrefs::SetInt("music", 0);
  PlayerPrefs::SetString("name", "Ünïcode ✓");
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("unsaved", 5);

  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("music", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ünïcode ✓");
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  EXPECT_EQ(PlayerPrefs::FilePath(), dir_ / "data/playerprefs.json");
}

TEST_F(PlayerPrefsTest, AStaleTemporaryFileIsNeverRead) {
  PlayerPrefs::SetInt("music", 0);
  PlayerPrefs::Save();
  WriteText(PlayerPrefs::FilePath() + ".tmp", R"({"music":1,"extra":3})");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("music", 1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("extra"));

  // With no file at all, the temporary one is still ignored.
  std::filesystem::remove(PlayerPrefs::FilePath());
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("music"));
}

TEST_F(PlayerPrefsTest, AFailedSaveIsReportedKeepsTheOldFileAndIsRetriedByTheNextSave) {
  PlayerPrefs::SetInt("sound", 1);
  PlayerPrefs::Save();
  const std::string saved = ReadText(PlayerPrefs::FilePath());

  for (FileOp op : {FileOp::Open, FileOp::Write, FileOp::Sync, FileOp::Rename}) {
    FaultyFileSystem faulty;
    FileSystem::Install(&faulty);
    faulty.FailAt(op, 1);
    PlayerPrefs::SetInt("sound", 0);
    EXPECT_THROW(PlayerPrefs::Save(), PlayerPrefsError);
    EXPECT_EQ(ReadText(PlayerPrefs::FilePath()), saved);
    EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 0);
    FileSystem::Install(nullptr);
    PlayerPrefs::SetInt("sound", 1);
  }

  PlayerPrefs::SetInt("sound", 0);
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 0);
}

TEST_F(PlayerPrefsTest, SaveWithoutChangesWritesNothing) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  FaultyFileSystem faulty;
  FileSystem::Install(&faulty);
  PlayerPrefs::Save();
  EXPECT_EQ(faulty.Calls(FileOp::Open), 0);
}

TEST_F(PlayerPrefsTest, ASetThatCannotBeKeptIsRefusedAndKeepsTheOldValue) {
  PlayerPrefs::SetString("catalog", "old");
  EXPECT_THROW(PlayerPrefs::SetString("catalog", std::string(PlayerPrefs::kMaxBytes, 'x')),
               PlayerPrefsError);
  EXPECT_THROW(PlayerPrefs::SetString("catalog", "bad \xC3 utf-8"), PlayerPrefsError);
  EXPECT_EQ(PlayerPrefs::GetString("catalog"), "old");

  // The limit counts the whole store: a value that fits alone can be refused next to others.
  const std::string half(PlayerPrefs::kMaxBytes / 2, 'y');
  PlayerPrefs::SetString("first", half);
  EXPECT_THROW(PlayerPrefs::SetString("second", half), PlayerPrefsError);
  PlayerPrefs::DeleteKey("first");
  PlayerPrefs::SetString("second", half);
  PlayerPrefs::Save();
}

TEST_F(PlayerPrefsTest, ACorruptFileGivesAnEmptyStoreAndAWarning) {
  Paths::CreateDataDirectory();
  WriteText(PlayerPrefs::FilePath(), R"({"sound":0,"music":)");
  ScopedLogCapture log;
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("sound"));
  EXPECT_TRUE(log.Contains("not a JSON object", LogLevel::Warning));

  WriteText(PlayerPrefs::FilePath(), R"({"sound":0,"list":[1],"big":4294967296})");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("list"));
  EXPECT_FALSE(PlayerPrefs::HasKey("big"));
}

}  // namespace
}  // namespace engine
