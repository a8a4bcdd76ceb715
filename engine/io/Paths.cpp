/*
 * Resolves the data, assets and generated-assets directories and returns them as strings. Each is
 * a global in which empty means not chosen: a getter fills it with its default on demand, and a
 * setter stores an absolute path, or the empty string to bring the default back at the next get.
 * One mutex guards the three strings, and the getters return copies, so no caller refers to a
 * string that a setter may change.
 */
#include "engine/io/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "engine/io/FileSystem.h"

namespace engine {
namespace {

constexpr std::string_view kApplicationFolder = "orchard-trio";

std::mutex g_mutex;
std::string g_dataPath;
std::string g_assetsPath;
std::string g_generatedAssetsPath;

// Resolves against the working directory at the time of the call, so a later chdir does not move
// the result. "." and ".." are folded by text alone, without consulting links: "a/../b" in /work
// gives /work/b.
std::string Absolute(std::string_view directory) {
  return std::filesystem::absolute(std::filesystem::path(directory)).lexically_normal().string();
}

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset and falls through to the user database.
  if (home && *home) return home;
  struct passwd entry;
  struct passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return found->pw_dir;
  // The strings of the passwd entry live in the local buffer; the return above copies pw_dir
  // before the buffer goes.
  throw std::runtime_error(
      "No home directory to put the data directory in: set HOME or pass --data-dir DIR");
}

std::string DefaultDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base = (xdg && xdg[0] == '/')
                                   ? std::filesystem::path(xdg)
                                   : std::filesystem::path(HomeDirectory()) / ".local/share";
  return (base / kApplicationFolder).lexically_normal().string();
}

std::string DefaultAssetsPath() {
#ifdef ORCHARD_ASSETS_DIR
  return ORCHARD_ASSETS_DIR;
#else
  return Absolute("assets");
#endif
}

std::string DefaultGeneratedAssetsPath() {
#ifdef ORCHARD_GENERATED_ASSETS_DIR
  return ORCHARD_GENERATED_ASSETS_DIR;
#else
  return {};
#endif
}

}  // namespace

std::string Paths::PersistentDataPath() {
  std::lock_guard lock(g_mutex);
  if (g_dataPath.empty()) g_dataPath = DefaultDataPath();
  return g_dataPath;
}

void Paths::SetPersistentDataPath(std::string_view directory) {
  std::string path = directory.empty() ? std::string() : Absolute(directory);
  std::lock_guard lock(g_mutex);
  g_dataPath = std::move(path);
}

std::string Paths::CreateDataDirectory(std::string_view relative) {
  std::string path = PersistentDataPath();
  // The argument must really be relative: operator/ drops its left side when the right side is
  // absolute.
  if (!relative.empty()) path = (std::filesystem::path(path) / relative).lexically_normal();
  FileSystem::Current().CreateDirectories(path);
  return path;
}

std::string Paths::AssetsPath() {
  std::lock_guard lock(g_mutex);
  if (g_assetsPath.empty()) g_assetsPath = DefaultAssetsPath();
  return g_assetsPath;
}

void Paths::SetAssetsPath(std::string_view directory) {
  std::string path = directory.empty() ? std::string() : Absolute(directory);
  std::lock_guard lock(g_mutex);
  g_assetsPath = std::move(path);
}

std::string Paths::GeneratedAssetsPath() {
  std::lock_guard lock(g_mutex);
  if (g_generatedAssetsPath.empty()) g_generatedAssetsPath = DefaultGeneratedAssetsPath();
  return g_generatedAssetsPath;
}

void Paths::SetGeneratedAssetsPath(std::string_view directory) {
  std::string path = directory.empty() ? std::string() : Absolute(directory);
  std::lock_guard lock(g_mutex);
  g_generatedAssetsPath = std::move(path);
}

std::string Paths::StreamingAssetsPath() {
  return (std::filesystem::path(AssetsPath()) / "StreamingAssets").string();
}

}  // namespace engine
