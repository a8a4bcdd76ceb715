/*
 * Checks a process-wide store of int and string settings against real files in a temporary folder.
 * Setters change memory, Save writes the JSON file, and Reload throws memory away and reads the
 * file again, which stands in for a new run of the program. The store, its path, the installed
 * file system and the clock override outlive a single test, so whatever a test changes has to be
 * put back. Disk failures come from a FaultyFileSystem installed under the store.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/Clock.h"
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
  // The path must be set before Reload, which reads from it. Reload also drops values that the
  // previous test left in memory; the data folder does not exist yet, so the store starts empty.
  void SetUp() override {
    Paths::SetPersistentDataPath(dir_ / "data");
    PlayerPrefs::Reload();
  }
  // Runs after the test body but before dir_ is destroyed. A test may end with its local
  // FaultyFileSystem still installed, so that pointer has to be replaced before the store is used
  // again.
  void TearDown() override {
    FileSystem::Install(nullptr);
    Paths::SetPersistentDataPath("");
  }

  TempDirectory dir_;
};

TEST_F(PlayerPrefsTest, IntsAndStringsAreReadableAtOnceAndKeepTheirKind) {
  // Reading with a default does not create the key, as the HasKey check after it shows.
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

  // A key holds one kind at a time: the string replaces the int, so GetInt falls back to its
  // default.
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
  // Set after Save, so it lives in memory alone and Reload must lose it.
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
  // Both entries differ from the saved file, so reading this one by mistake would show up as music
  // 1 or as an extra key.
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

  // These are the steps of a save that can fail. Each pass uses a new FaultyFileSystem, so one
  // step's failure does not carry over to the next.
  for (FileOp op : {FileOp::Open, FileOp::Write, FileOp::Sync, FileOp::Rename}) {
    FaultyFileSystem faulty;
    FileSystem::Install(&faulty);
    faulty.FailAt(op, 1);
    PlayerPrefs::SetInt("sound", 0);
    EXPECT_THROW(PlayerPrefs::Save(), PlayerPrefsError);
    // ReadText opens the path with std::ifstream and so sees the real disk, not the installed file
    // system. Memory keeps the new value 0 while the file still holds 1.
    EXPECT_EQ(ReadText(PlayerPrefs::FilePath()), saved);
    EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 0);
    // Must come before faulty goes out of scope at the end of the pass.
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
  // Installed after the first Save, so the count covers just the second one.
  FaultyFileSystem faulty;
  FileSystem::Install(&faulty);
  PlayerPrefs::Save();
  EXPECT_EQ(faulty.Calls(FileOp::Open), 0);
}

TEST_F(PlayerPrefsTest, ASetThatCannotBeKeptIsRefusedAndKeepsTheOldValue) {
  PlayerPrefs::SetString("catalog", "old");
  EXPECT_THROW(PlayerPrefs::SetString("catalog", std::string(PlayerPrefs::kMaxBytes, 'x')),
               PlayerPrefsError);
  // 0xC3 starts a two-byte UTF-8 sequence, but a space follows instead of a continuation byte.
  EXPECT_THROW(PlayerPrefs::SetString("catalog", "bad \xC3 utf-8"), PlayerPrefsError);
  EXPECT_EQ(PlayerPrefs::GetString("catalog"), "old");

  // The limit counts the whole store: a value that fits alone can be refused next to others.
  const std::string half(PlayerPrefs::kMaxBytes / 2, 'y');
  // Two halves plus their keys and the JSON around them exceed kMaxBytes. Deleting the first frees
  // its share, and the same value is then accepted.
  PlayerPrefs::SetString("first", half);
  EXPECT_THROW(PlayerPrefs::SetString("second", half), PlayerPrefsError);
  PlayerPrefs::DeleteKey("first");
  PlayerPrefs::SetString("second", half);
  PlayerPrefs::Save();
}

// A file the store cannot use is moved aside before the store starts empty, so the next save
// writes a fresh file and the damaged one stays as it was for whoever wants to repair it.
TEST_F(PlayerPrefsTest, ADamagedFileIsKeptAsideAndTheNextSaveNeverOverwritesIt) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> damage;
    const char* logged;
  };
  const Case cases[] = {
      {"truncated", [](const std::string& p) { WriteText(p, R"({"sound":0,"music":)"); },
       "is not a JSON object"},
      {"empty", [](const std::string& p) { WriteText(p, ""); }, "is not a JSON object"},
      {"invalid UTF-8", [](const std::string& p) { WriteText(p, "{\"name\":\"\xFF\"}"); },
       "is not a JSON object"},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
       "not a regular file"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       "not a regular file"},
      {"a link",
       [&](const std::string& p) {
         WriteText(dir_ / "elsewhere.json", R"({"sound":0})");
         std::filesystem::create_symlink(dir_ / "elsewhere.json", p);
       },
       "a symbolic link"},
  };
  // Milliseconds since the Unix epoch; the fixed time gives the suffix expected in aside below.
  Clock::SetUtcOverride(1'700'000'000'000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paths::CreateDataDirectory();
    const std::string path = PlayerPrefs::FilePath();
    const std::string aside = path + ".damaged-20231114T221320Z";
    c.damage(path);
    // symlink_status does not follow links, so a link is reported as a link. Only regular files
    // are read, because opening a FIFO for reading would block until a writer came.
    const auto kind = std::filesystem::symlink_status(path).type();
    const std::string text = kind == std::filesystem::file_type::regular ? ReadText(path) : "";

    ScopedLogCapture log;
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("sound"));
    EXPECT_TRUE(log.Contains(c.logged, LogLevel::Warning));
    EXPECT_TRUE(log.Contains("kept as " + aside, LogLevel::Warning));
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Save();

    EXPECT_EQ(std::filesystem::symlink_status(aside).type(), kind);
    if (kind == std::filesystem::file_type::regular) {
      EXPECT_EQ(ReadText(aside), text);
    }
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    // With the clock fixed, the aside name is the same in each case, so the folder must go before
    // the next one. CreateDataDirectory makes it again.
    std::filesystem::remove_all(dir_ / "data");
  }
  Clock::SetUtcOverride(std::nullopt);
}

TEST_F(PlayerPrefsTest, ADamagedFileThatCannotBeMovedAsideTurnsSavingOff) {
  Paths::CreateDataDirectory();
  WriteText(PlayerPrefs::FilePath(), "{broken");
  FaultyFileSystem faulty;
  FileSystem::Install(&faulty);
  // Reload moves a damaged file aside by renaming it, so this failure leaves the file in place.
  // Save then has to refuse, or it would overwrite the only copy.
  faulty.FailAt(FileOp::Rename, 1);
  PlayerPrefs::Reload();
  PlayerPrefs::SetInt("sound", 0);
  try {
    PlayerPrefs::Save();
    FAIL() << "expected a PlayerPrefsError";
  } catch (const PlayerPrefsError& e) {
    EXPECT_NE(std::string(e.what()).find("could not be moved aside"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(ReadText(PlayerPrefs::FilePath()), "{broken");
}

TEST_F(PlayerPrefsTest, EntriesOfTheWrongKindAreDroppedAndTheRestKept) {
  Paths::CreateDataDirectory();
  // A list is neither an int nor a string, and 4294967296 is 2^32, too large for a 32-bit int; it
  // must be dropped rather than cut down to 0.
  WriteText(PlayerPrefs::FilePath(), R"({"sound":0,"list":[1],"big":4294967296})");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("list"));
  EXPECT_FALSE(PlayerPrefs::HasKey("big"));
}

}  // namespace
}  // namespace engine
