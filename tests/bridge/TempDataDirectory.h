#pragma once
// A fresh persistent data directory for one test, with the preferences read from it; removed
// (and the default directory restored) afterwards.

#include <filesystem>
#include <random>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"

namespace sdk_bridge {

class TempDataDirectory {
 public:
  TempDataDirectory() {
    path_ = std::filesystem::temp_directory_path() /
            ("orchard-bridge-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
    engine::Paths::SetPersistentDataPath(path_.string());
    engine::PlayerPrefs::Reload();
  }
  ~TempDataDirectory() {
    engine::Paths::SetPersistentDataPath("");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDataDirectory(const TempDataDirectory&) = delete;
  TempDataDirectory& operator=(const TempDataDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace sdk_bridge
