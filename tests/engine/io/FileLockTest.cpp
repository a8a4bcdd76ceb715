/*
 * Checks the outcomes a FileLock reports: held, held elsewhere, or failed with a reason. The
 * constructor takes the lock and the destructor gives it up, so the tests control holding through
 * scopes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "engine/io/FileLock.h"

namespace engine {
namespace {

using testing_support::TempDirectory;

TEST(FileLockTest, OneHolderAtATimeAndFreeAgainOnceDestroyed) {
  TempDirectory dir;
  const std::string path = dir / "app.lock";
  {
    FileLock first(path);
    ASSERT_EQ(first.status(), FileLock::Status::Held) << first.error();
    // flock locks belong to the open file, so a second open in this process competes like
    // another process would.
    FileLock second(path);
    EXPECT_EQ(second.status(), FileLock::Status::HeldElsewhere);
    // Losing to another holder is an ordinary outcome, so it carries no error text, unlike Failed.
    EXPECT_TRUE(second.error().empty());
  }
  FileLock again(path);
  EXPECT_EQ(again.status(), FileLock::Status::Held) << "the lock is released with its holder";
}

TEST(FileLockTest, FailsWithTheReasonWhereNoLockFileCanBeMade) {
  TempDirectory dir;
  testing_support::WriteText(dir / "outside.txt", "keep");
  ASSERT_EQ(symlink((dir / "outside.txt").c_str(), (dir / "link.lock").c_str()), 0);
  testing_support::WriteText(dir / "file", "");
  // The parent folder is missing, the parent is a regular file, and the lock path itself is a
  // symbolic link.
  for (const std::string& path :
       {dir / "missing/app.lock", dir / "file/app.lock", dir / "link.lock"}) {
    FileLock lock(path);
    EXPECT_EQ(lock.status(), FileLock::Status::Failed) << path;
    EXPECT_FALSE(lock.error().empty()) << path;
  }
  EXPECT_EQ(testing_support::ReadText(dir / "outside.txt"), "keep") << "a link is never followed";
}

}  // namespace
}  // namespace engine
