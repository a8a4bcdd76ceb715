#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/FaultyFileSystem.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TempDirectory.h"

namespace engine {
namespace {

using testing_support::ReadText;
using testing_support::TempDirectory;
using testing_support::WriteText;

TEST(FileSystem, ReplaceAtomicallyCreatesAndReplacesWithoutLeavingTheTemporaryFile) {
  TempDirectory dir;
  FileSystem& files = FileSystem::Current();
  const std::string path = dir / "save.json";
  EXPECT_EQ(files.ReadFile(path), std::nullopt);

  files.ReplaceAtomically(path, "first");
  files.ReplaceAtomically(path, "second, longer");
  EXPECT_EQ(files.ReadFile(path), "second, longer");
  EXPECT_FALSE(files.Exists(path + ".tmp"));

  WriteText(path + ".tmp", "stale leftover that is longer than anything written next");
  files.ReplaceAtomically(path, "third");
  EXPECT_EQ(ReadText(path), "third");
}

TEST(FileSystem, CreateDirectoriesMakesParentsAndRefusesAFileInTheWay) {
  TempDirectory dir;
  FileSystem& files = FileSystem::Current();
  files.CreateDirectories(dir / "a/b/c");
  files.CreateDirectories(dir / "a/b/c");  // existing: nothing to do
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));

  WriteText(dir / "file", "x");
  EXPECT_THROW(files.CreateDirectories(dir / "file/sub"), FileError);
}

TEST(FileSystem, ErrorsNameTheFileAndTheCause) {
  TempDirectory dir;
  try {
    FileSystem::Current().ReplaceAtomically(dir / "missing/save.json", "x");
    FAIL() << "expected a FileError";
  } catch (const FileError& e) {
    EXPECT_EQ(e.path(), dir / "missing/save.json.tmp");
    EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    EXPECT_NE(std::string(e.what()).find("open for writing"), std::string::npos) << e.what();
  }
}

// Every step of an atomic replace, failed once: the target keeps its old text unless the
// rename already happened, and the next replace succeeds.
TEST(FileSystem, AFailedStepLeavesTheOldOrTheNewFileNeverAMixture) {
  struct Step {
    FileOp op;
    bool renamed;  // whether the target already holds the new text when the step fails
  };
  for (Step step : {Step{FileOp::Open, false}, Step{FileOp::Write, false},
                    Step{FileOp::Sync, false}, Step{FileOp::Close, false},
                    Step{FileOp::Rename, false}, Step{FileOp::SyncDirectory, true}}) {
    SCOPED_TRACE(static_cast<int>(step.op));
    TempDirectory dir;
    FaultyFileSystem files;
    const std::string path = dir / "save.json";
    files.ReplaceAtomically(path, "old contents");
    files.FailAt(step.op, 1, false, ENOSPC);

    try {
      files.ReplaceAtomically(path, "new contents!");
      FAIL() << "expected a FileError";
    } catch (const FileError& e) {
      EXPECT_EQ(e.code(), std::errc::no_space_on_device);
    }
    EXPECT_EQ(ReadText(path), step.renamed ? "new contents!" : "old contents");

    files.ReplaceAtomically(path, "retried");
    EXPECT_EQ(ReadText(path), "retried");
    EXPECT_EQ(files.Failures(), 1);
  }
}

TEST(FaultyFileSystem, CountsFromArmingAndAPersistentFaultKeepsFailingUntilHealed) {
  TempDirectory dir;
  FaultyFileSystem files;
  files.ReplaceAtomically(dir / "a", "1");
  files.FailAt(FileOp::Sync, 2, /*persistent=*/true);

  files.ReplaceAtomically(dir / "a", "2");
  EXPECT_THROW(files.ReplaceAtomically(dir / "a", "3"), FileError);
  EXPECT_THROW(files.ReplaceAtomically(dir / "a", "4"), FileError);
  EXPECT_EQ(ReadText(dir / "a"), "2");
  EXPECT_EQ(ReadText(dir / "a.tmp"), "4");  // written but never synced, so never renamed

  files.Heal();
  files.ReplaceAtomically(dir / "a", "5");
  EXPECT_EQ(ReadText(dir / "a"), "5");
  EXPECT_EQ(files.Calls(FileOp::Sync), 5);
}

TEST(FaultyFileSystem, AFailedWriteLeavesHalfTheDataInTheTemporaryFile) {
  TempDirectory dir;
  FaultyFileSystem files;
  files.FailAt(FileOp::Write, 1);
  EXPECT_THROW(files.ReplaceAtomically(dir / "a", "12345678"), FileError);
  EXPECT_EQ(ReadText(dir / "a.tmp"), "1234");
  EXPECT_FALSE(files.Exists(dir / "a"));
}

TEST(FileSystem, InstallReplacesTheCurrentLayerUntilUninstalled) {
  FaultyFileSystem faulty;
  EXPECT_EQ(FileSystem::Install(&faulty), nullptr);
  EXPECT_EQ(&FileSystem::Current(), &faulty);
  EXPECT_EQ(FileSystem::Install(nullptr), &faulty);
  EXPECT_NE(&FileSystem::Current(), &faulty);
}

}  // namespace
}  // namespace engine
