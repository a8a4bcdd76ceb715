/*
 * Checks where the game looks for its data and assets. Paths keeps both directories in state
 * shared by the whole process, so the fixture resets them after each test. The default data
 * directory depends on environment variables, which ScopedEnvironment sets and puts back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/io/Paths.h"
#include "engine/io/TempDirectory.h"

namespace engine {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // A null value unsets the variable. The old value is copied into a string, because the text
  // getenv returns may change once setenv runs. The name is kept as a pointer, so pass a literal.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Paths::SetPersistentDataPath("");
    Paths::SetAssetsPath("");
  }
};

TEST_F(PathsTest, DefaultDataDirectoryFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // A relative XDG_DATA_HOME is ignored like an unset one, so "relative/dir" falls back to the
  // folder under HOME.
  for (Case c : {Case{"/xdg/data", "/home/u", "/xdg/data/orchard-trio"},
                 Case{nullptr, "/home/u", "/home/u/.local/share/orchard-trio"},
                 Case{"", "/home/u", "/home/u/.local/share/orchard-trio"},
                 Case{"relative/dir", "/home/u", "/home/u/.local/share/orchard-trio"}}) {
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnvironment home("HOME", c.home);
    Paths::SetPersistentDataPath("");
    EXPECT_EQ(Paths::PersistentDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST_F(PathsTest, ASetDataDirectoryIsMadeAbsoluteAndSubDirectoriesAreCreatedOnRequest) {
  testing_support::TempDirectory dir;
  Paths::SetPersistentDataPath(dir / "data");
  // Setting the path creates nothing; the folder appears with the first CreateDataDirectory,
  // parents included.
  EXPECT_FALSE(std::filesystem::exists(dir / "data"));
  EXPECT_EQ(Paths::CreateDataDirectory("profiles"), dir / "data/profiles");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data/profiles"));

  std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  Paths::SetPersistentDataPath("relative");
  // The working directory is restored before the path is read, so the test passes only if the path
  // was made absolute when it was set.
  std::filesystem::current_path(cwd);
  EXPECT_EQ(Paths::PersistentDataPath(), dir / "relative");
}

TEST_F(PathsTest, StreamingAssetsLiveUnderTheAssetsDirectory) {
  EXPECT_FALSE(Paths::AssetsPath().empty());
  Paths::SetAssetsPath("/opt/game/assets");
  EXPECT_EQ(Paths::AssetsPath(), "/opt/game/assets");
  EXPECT_EQ(Paths::StreamingAssetsPath(), "/opt/game/assets/StreamingAssets");
}

}  // namespace
}  // namespace engine
