#pragma once
// A fresh persistent data directory for one test, with the preferences read from it; removed
// (and the default directory restored) afterwards.

#include <filesystem>

#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TempDirectory.h"

namespace sdk_bridge {

class TempDataDirectory {
 public:
  TempDataDirectory() {
    engine::Paths::SetPersistentDataPath(dir_.path());
    engine::PlayerPrefs::Reload();
  }
  ~TempDataDirectory() { engine::Paths::SetPersistentDataPath(""); }
  TempDataDirectory(const TempDataDirectory&) = delete;
  TempDataDirectory& operator=(const TempDataDirectory&) = delete;

  std::filesystem::path path() const { return dir_.path(); }

 private:
  testing_support::TempDirectory dir_;
};

}  // namespace sdk_bridge
