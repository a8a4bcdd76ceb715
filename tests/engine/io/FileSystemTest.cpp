/*
 * Checks the file layer against real files in a temporary folder that each test makes for itself.
 * An atomic replace writes the new text to the path plus ".tmp" and then renames that over the
 * target, and most tests look at what the two paths hold afterwards. FaultyFileSystem runs the
 * same steps but fails a chosen one, which shows the state a broken replace leaves behind.
 * Failures arrive as FileError, with the path and an error code.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/Clock.h"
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
  // A missing file reads as nullopt and not as a FileError.
  EXPECT_EQ(files.ReadFile(path), std::nullopt);

  files.ReplaceAtomically(path, "first");
  files.ReplaceAtomically(path, "second, longer");
  EXPECT_EQ(files.ReadFile(path), "second, longer");
  EXPECT_FALSE(files.Exists(path + ".tmp"));

  // The leftover is longer than "third", so a temporary file reused without being emptied would
  // leave old text behind the new.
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
  // A regular file stands where the parent folder should be, so no folder can be made below it.
  EXPECT_THROW(files.CreateDirectories(dir / "file/sub"), FileError);
}

TEST(FileSystem, ErrorsNameTheFileAndTheCause) {
  TempDirectory dir;
  try {
    FileSystem::Current().ReplaceAtomically(dir / "missing/save.json", "x");
    FAIL() << "expected a FileError";
  } catch (const FileError& e) {
    // The error names the temporary file, since opening it is the step that fails; the target has
    // not been touched by then.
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
  // SyncDirectory comes after the rename, so its failure is reported although the new text is
  // already in place. A caller can't take a FileError to mean that the old file is still there.
  for (Step step : {Step{FileOp::Open, false}, Step{FileOp::Write, false},
                    Step{FileOp::Sync, false}, Step{FileOp::Close, false},
                    Step{FileOp::Rename, false}, Step{FileOp::SyncDirectory, true}}) {
    SCOPED_TRACE(static_cast<int>(step.op));
    TempDirectory dir;
    FaultyFileSystem files;
    const std::string path = dir / "save.json";
    files.ReplaceAtomically(path, "old contents");
    // Fails the first such call from here on, once; the calls made by the replace above do not
    // count.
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
    // Still one failure after the retry: a fault that is not persistent is used up by its first
    // hit.
    EXPECT_EQ(files.Failures(), 1);
  }
}

// Nothing but a regular file within the size limit is read; everything else is refused before
// a byte is read (a FIFO would block for ever, a device or huge file would exhaust memory).
TEST(FileSystem, ReadFileRefusesAllButRegularFilesWithinTheLimit) {
  using Links = FileSystem::Links;
  struct Case {
    const char* name;
    // A function and not a fixed path, because each case gets its own folder, made in the loop
    // below.
    std::function<std::string(const TempDirectory&)> make;  // answers the path to read
    Links links;
    std::optional<FileRefusal> refusal;  // nullopt: read
  };
  auto sized = [](const TempDirectory& d, std::size_t bytes) {
    WriteText(d / "big", "");
    // Sets the length directly, so the test need not build a string as large as the limit.
    std::filesystem::resize_file(d / "big", bytes);
    return d / "big";
  };
  auto link = [](const TempDirectory& d) {
    WriteText(d / "target", "linked");
    std::filesystem::create_symlink(d / "target", d / "link");
    return d / "link";
  };
  const Case cases[] = {
      {"a folder", [](const TempDirectory& d) { return d.path(); }, Links::Follow,
       FileRefusal::NotRegular},
      {"a FIFO",
       [](const TempDirectory& d) {
         // Nobody opens the FIFO for writing, so an ordinary blocking open for reading would hang
         // the test here.
         EXPECT_EQ(mkfifo((d / "fifo").c_str(), 0644), 0);
         return d / "fifo";
       },
       Links::Follow, FileRefusal::NotRegular},
      {"a device", [](const TempDirectory&) { return std::string("/dev/zero"); }, Links::Follow,
       FileRefusal::NotRegular},
      {"one byte over the limit",
       [&](const TempDirectory& d) { return sized(d, FileSystem::kMaxReadBytes + 1); },
       Links::Follow, FileRefusal::TooLarge},
      {"at the limit", [&](const TempDirectory& d) { return sized(d, FileSystem::kMaxReadBytes); },
       Links::Follow, std::nullopt},
      {"a link, refused", link, Links::Refuse, FileRefusal::Link},
      {"a link, followed", link, Links::Follow, std::nullopt},
      {"a dangling link, refused",
       [](const TempDirectory& d) {
         // The target does not exist, yet the expected answer is Link: the link itself is judged,
         // not what it points to.
         std::filesystem::create_symlink(d / "nowhere", d / "dangling");
         return d / "dangling";
       },
       Links::Refuse, FileRefusal::Link},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    const std::string path = c.make(dir);
    try {
      auto text = FileSystem::Current().ReadFile(path, c.links);
      // Reached when the read did not throw, which is right only for the cases without a refusal.
      EXPECT_FALSE(c.refusal) << "read " << (text ? text->size() : 0) << " bytes";
    } catch (const FileError& e) {
      ASSERT_TRUE(c.refusal) << e.what();
      EXPECT_TRUE(e.refused());
      // Refusals have error codes of their own, so a caller can tell them from errors of the
      // operating system.
      EXPECT_EQ(e.code(), make_error_code(*c.refusal));
      EXPECT_EQ(e.path(), path);
    }
  }
}

// A link at the temporary path or at the target is replaced, never written through.
TEST(FileSystem, ReplaceAtomicallyNeverWritesThroughALink) {
  TempDirectory dir;
  const std::string outside = dir / "outside.txt";
  const std::string path = dir / "save.json";
  WriteText(outside, "precious");
  // The link sits where the temporary file goes. Opening that path for writing without care would
  // overwrite outside.txt.
  std::filesystem::create_symlink(outside, path + ".tmp");
  FileSystem::Current().ReplaceAtomically(path, "new");
  EXPECT_EQ(ReadText(outside), "precious");
  // symlink_status looks at the entry itself. Plain status would follow a link and report a
  // regular file even if the link had been renamed into place.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
  EXPECT_EQ(ReadText(path), "new");

  std::filesystem::remove(path);
  // Now the target is the link. The rename replaces the link itself, so outside.txt keeps its
  // text.
  std::filesystem::create_symlink(outside, path);
  FileSystem::Current().ReplaceAtomically(path, "newer");
  EXPECT_EQ(ReadText(outside), "precious");
  EXPECT_EQ(ReadText(path), "newer");
  EXPECT_FALSE(std::filesystem::is_symlink(path));
}

TEST(FileSystem, AStaleTemporaryFolderIsRemovedWhenEmptyAndRefusedWhenNot) {
  TempDirectory dir;
  FileSystem& files = FileSystem::Current();
  const std::string path = dir / "save.json";
  files.ReplaceAtomically(path, "old");
  // A folder at the temporary path would block the write, so an empty one is cleared away and the
  // replace goes through.
  std::filesystem::create_directory(path + ".tmp");
  files.ReplaceAtomically(path, "new");
  EXPECT_EQ(ReadText(path), "new");

  std::filesystem::create_directory(path + ".tmp");
  // One file inside is enough for the folder to be kept. The replace gives up before the target
  // changes, and the error names the folder to look at.
  WriteText(path + ".tmp/keep", "x");
  try {
    files.ReplaceAtomically(path, "newer");
    FAIL() << "expected a FileError";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), make_error_code(FileRefusal::FolderInTheWay));
    EXPECT_NE(std::string(e.what()).find(path + ".tmp"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_EQ(ReadText(path + ".tmp/keep"), "x");
}

TEST(FileSystem, MoveAsideKeepsTheFileUnderAStampedNameWithoutReplacingAnother) {
  TempDirectory dir;
  // Fixes the clock so that the stamp in the name is known, and so that both moves below fall in
  // the same second.
  Clock::SetUtcOverride(1'700'000'000'000);  // 2023-11-14 22:13:20 UTC
  const std::string path = dir / "ledger.json";
  const std::string stamped = path + ".damaged-20231114T221320Z";
  WriteText(path, "first");
  EXPECT_EQ(FileSystem::Current().MoveAside(path), stamped);
  WriteText(path, "second");
  // The stamped name is taken by the first file, so the second gets "-2" instead of replacing it.
  EXPECT_EQ(FileSystem::Current().MoveAside(path), stamped + "-2");
  Clock::SetUtcOverride(std::nullopt);

  EXPECT_EQ(ReadText(stamped), "first");
  EXPECT_EQ(ReadText(stamped + "-2"), "second");
  EXPECT_FALSE(std::filesystem::exists(path));
  // Both moves took the file away, so there is nothing left to move, and that is an error.
  EXPECT_THROW(FileSystem::Current().MoveAside(path), FileError);
}

TEST(FaultyFileSystem, CountsFromArmingAndAPersistentFaultKeepsFailingUntilHealed) {
  TempDirectory dir;
  FaultyFileSystem files;
  files.ReplaceAtomically(dir / "a", "1");
  // Fails from the second sync after this line. Replacing with "2" makes the first and succeeds;
  // "3" and "4" make the next two and fail.
  files.FailAt(FileOp::Sync, 2, /*persistent=*/true);

  files.ReplaceAtomically(dir / "a", "2");
  EXPECT_THROW(files.ReplaceAtomically(dir / "a", "3"), FileError);
  EXPECT_THROW(files.ReplaceAtomically(dir / "a", "4"), FileError);
  EXPECT_EQ(ReadText(dir / "a"), "2");
  EXPECT_EQ(ReadText(dir / "a.tmp"), "4");  // written but never synced, so never renamed

  files.Heal();
  files.ReplaceAtomically(dir / "a", "5");
  EXPECT_EQ(ReadText(dir / "a"), "5");
  // Calls counts from construction, not from arming, and includes failed calls: one sync for each
  // of the five replaces.
  EXPECT_EQ(files.Calls(FileOp::Sync), 5);
}

TEST(FaultyFileSystem, AFailedWriteLeavesHalfTheDataInTheTemporaryFile) {
  TempDirectory dir;
  FaultyFileSystem files;
  files.FailAt(FileOp::Write, 1);
  EXPECT_THROW(files.ReplaceAtomically(dir / "a", "12345678"), FileError);
  // Half of the eight bytes reach the temporary file, as in a write cut short. With no earlier
  // save, the target does not exist at all.
  EXPECT_EQ(ReadText(dir / "a.tmp"), "1234");
  EXPECT_FALSE(files.Exists(dir / "a"));
}

TEST(FileSystem, InstallReplacesTheCurrentLayerUntilUninstalled) {
  FaultyFileSystem faulty;
  // Install returns the layer installed before, and null when there was none, so the default layer
  // is not reported here.
  EXPECT_EQ(FileSystem::Install(&faulty), nullptr);
  EXPECT_EQ(&FileSystem::Current(), &faulty);
  // The installed layer is borrowed, so it is taken out again before the local object is
  // destroyed.
  EXPECT_EQ(FileSystem::Install(nullptr), &faulty);
  EXPECT_NE(&FileSystem::Current(), &faulty);
}

}  // namespace
}  // namespace engine
