// Input/output faults at every step of a commit: the error reaches the caller, the document in
// memory stays the old one, and the file on disk is always a complete old or new document.

#include <filesystem>

#include "ProfileTest.h"
#include "engine/io/FaultyFileSystem.h"
#include "game/profile/ProfileErrors.h"

namespace game {
namespace {

using engine::FileOp;

const char* NameOf(FileOp op) {
  switch (op) {
    case FileOp::Open:
      return "open";
    case FileOp::Write:
      return "write";
    case FileOp::Sync:
      return "sync";
    case FileOp::Close:
      return "close";
    case FileOp::Rename:
      return "rename";
    case FileOp::SyncDirectory:
      return "sync directory";
    default:
      return "other";
  }
}

class LumenSaveFaultTest : public ProfileTest {
 protected:
  // The document on disk, checked as a load would check it; nullopt when there is no file.
  std::optional<Json> OnDisk() const {
    if (!std::filesystem::exists(SavePath())) return std::nullopt;
    return LumenSave::Parse(SaveText(), Owner(), false);
  }
};

TEST_F(LumenSaveFaultTest, EveryStepOfACommitFailedOnceOrForGood) {
  for (FileOp op : {FileOp::Open, FileOp::Write, FileOp::Sync, FileOp::Close, FileOp::Rename,
                    FileOp::SyncDirectory}) {
    for (bool persistent : {false, true}) {
      for (bool fileExists : {false, true}) {
        SCOPED_TRACE(std::string(NameOf(op)) + (persistent ? ", for good" : ", once") +
                     (fileExists ? ", replacing a file" : ", first save"));
        LumenSave::Unbind();
        std::filesystem::remove_all(dir_ / "data/profiles");
        LumenSave::Bind(kUser);
        if (fileExists) LumenSave::Set("coin", 150);
        std::shared_ptr<const Json> old = LumenSave::Data();
        Json next = *old;
        next["progress"]["coin"] = 777;
        next["walletAt"] = LumenSave::WalletTime(*old);

        engine::FaultyFileSystem faulty;
        engine::FileSystem::Install(&faulty);
        faulty.FailAt(op, 1, persistent);
        EXPECT_THROW(LumenSave::Set("coin", 777), IoError);
        EXPECT_EQ(LumenSave::Data(), old);
        std::optional<Json> disk = OnDisk();
        bool renamed = op == FileOp::SyncDirectory;
        if (renamed)
          EXPECT_EQ(disk, next);
        else
          EXPECT_EQ(disk, fileExists ? std::optional<Json>(*old) : std::nullopt);

        // The next change either goes through or fails the same way, from the same document.
        if (persistent) {
          EXPECT_THROW(LumenSave::Set("coin", 778), IoError);
          EXPECT_EQ(LumenSave::Data(), old);
        } else {
          LumenSave::Set("coin", 778);
          EXPECT_EQ((*LumenSave::Data())["progress"]["coin"], 778);
        }
        faulty.Heal();
        LumenSave::Set("coin", 779);
        EXPECT_EQ(OnDisk(), *LumenSave::Data());
        engine::FileSystem::Install(nullptr);

        // A later run loads what the last successful commit wrote.
        Json last = *LumenSave::Data();
        LumenSave::Unbind();
        LumenSave::Bind(kUser);
        EXPECT_EQ(*LumenSave::Data(), last);
      }
    }
  }
}

TEST_F(LumenSaveFaultTest, AnUnreadableSaveFileOrFolderFailsTheBindWithAnIoError) {
  LumenSave::Bind(kUser);
  LumenSave::Set("coin", 150);
  LumenSave::Unbind();
  engine::FaultyFileSystem faulty;
  engine::FileSystem::Install(&faulty);

  faulty.FailAt(FileOp::Read, 1);
  EXPECT_THROW(LumenSave::Bind(kUser), IoError);
  EXPECT_EQ(LumenSave::Owner(), std::nullopt);

  std::filesystem::remove_all(dir_ / "data/profiles");
  faulty.FailAt(FileOp::CreateDirectory, 1);
  EXPECT_THROW(LumenSave::Bind(kUser), IoError);
  EXPECT_EQ(LumenSave::Owner(), std::nullopt);

  LumenSave::Bind(kUser);
  EXPECT_EQ(*LumenSave::Data(), LumenSave::Empty(Owner()));
}

}  // namespace
}  // namespace game
