// Save files that are not plain files: a FIFO, a link, a huge file or a folder in the way of
// the temporary file fail the bind with one clear error and stay exactly as they were; a link at
// the temporary path is never written through.

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "ProfileTest.h"
#include "game/profile/ProfileErrors.h"

namespace game {
namespace {

using testing_support::ReadText;
using testing_support::WriteText;

class LumenSaveFileKindTest : public ProfileTest {};

TEST_F(LumenSaveFileKindTest, ASaveThatIsNoPlainFileFailsTheBindAndIsLeftAsItIs) {
  struct Case {
    const char* name;
    std::function<void(const std::string& save)> make;
    const char* messagePart;
  };
  const std::string outside = dir_ / "outside.json";
  const Case cases[] = {
      {"a FIFO", [](const std::string& s) { ASSERT_EQ(mkfifo(s.c_str(), 0644), 0); },
       "not a regular file"},
      {"a folder", [](const std::string& s) { std::filesystem::create_directory(s); },
       "not a regular file"},
      {"a link to a valid save",
       [&](const std::string& s) {
         WriteText(outside, LumenSave::Empty(Owner()).dump());
         std::filesystem::create_symlink(outside, s);
       },
       "a symbolic link"},
      {"over the size limit",
       [](const std::string& s) {
         WriteText(s, "");
         std::filesystem::resize_file(s, engine::FileSystem::kMaxReadBytes + 1);
       },
       "larger than the limit"},
      {"a folder with files where the temporary file goes",
       [&](const std::string& s) {
         WriteSave(LumenSave::Empty(Owner()));
         std::filesystem::create_directory(s + ".tmp");
         WriteText(s + ".tmp/note", "mine");
       },
       "where a temporary file belongs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir_ / "data/profiles");
    std::filesystem::create_directories(dir_ / "data/profiles");
    c.make(SavePath());
    const auto kind = std::filesystem::symlink_status(SavePath()).type();
    try {
      LumenSave::Bind(kUser);
      FAIL() << "expected an IoError";
    } catch (const IoError& e) {
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("left as it is"), std::string::npos) << e.what();
    }
    EXPECT_EQ(LumenSave::Owner(), std::nullopt);
    EXPECT_EQ(std::filesystem::symlink_status(SavePath()).type(), kind);
  }
  EXPECT_EQ(ReadText(SavePath() + ".tmp/note"), "mine");
}

TEST_F(LumenSaveFileKindTest, ACommitNeverWritesThroughALinkAtTheTemporaryPath) {
  const std::string outside = dir_ / "outside.txt";
  WriteText(outside, "not yours");
  LumenSave::Bind(kUser);
  std::filesystem::create_symlink(outside, SavePath() + ".tmp");
  LumenSave::Set("coin", 150);

  EXPECT_EQ(ReadText(outside), "not yours");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(SavePath())));
  LumenSave::Unbind();
  LumenSave::Bind(kUser);
  EXPECT_EQ(LumenSave::GetInt("coin", 0), 150);
}

TEST_F(LumenSaveFileKindTest, AStaleEmptyTemporaryFolderIsClearedAtBind) {
  WriteSave(LumenSave::Empty(Owner()));
  std::filesystem::create_directory(SavePath() + ".tmp");
  LumenSave::Bind(kUser);
  EXPECT_FALSE(std::filesystem::exists(SavePath() + ".tmp"));
  LumenSave::Set("coin", 150);
  EXPECT_EQ(LumenSave::GetInt("coin", 0), 150);
}

// A stamp at the largest value still loads (it is a valid integer), but the coin change that
// would need a larger one is refused and writes nothing.
TEST_F(LumenSaveFileKindTest, AWalletStampAtItsLargestValueLoadsButRefusesTheNextCoinChange) {
  Json document = LumenSave::Empty(Owner());
  document["walletAt"] = INT64_MAX;
  WriteSave(document);
  LumenSave::Bind(kUser);
  const std::string before = SaveText();

  EXPECT_THROW(LumenSave::Set("coin", 150), InvalidDataError);
  EXPECT_EQ(SaveText(), before);
  EXPECT_EQ(LumenSave::GetInt("coin", 100), 100);
  LumenSave::Set("CURR_LEVEL", 2);  // no stamp needed
  EXPECT_EQ(LumenSave::GetInt("CURR_LEVEL", 1), 2);
  EXPECT_EQ((*LumenSave::Data())["walletAt"], INT64_MAX);
}

}  // namespace
}  // namespace game
