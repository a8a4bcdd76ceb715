#pragma once
// Paths in the test temporary folder that belong to this process alone, so that copies of a
// suite run at the same time never write over each other's files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace engine {

/// "<test temp dir>/<pid>-<name>".
inline std::filesystem::path ProcessTempPath(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "-" + name);
}

}  // namespace engine
