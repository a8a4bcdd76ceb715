/*
 * Builds a list of font folders from the environment and walks them in order until a file name
 * matches. Find rebuilds the list on each call and reuses it for the error message when nothing is
 * found.
 */
#include "engine/render/FontLocator.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

// Unset reads as empty, so both cases take the same fallbacks below.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::vector<std::filesystem::path> FontLocator::SearchDirectories() {
  std::vector<std::filesystem::path> dirs;
  std::string home = Env("HOME");
  std::string dataHome = Env("XDG_DATA_HOME");
  if (dataHome.empty() && !home.empty()) dataHome = home + "/.local/share";
  if (!dataHome.empty()) dirs.emplace_back(dataHome + "/fonts");
  if (!home.empty()) dirs.emplace_back(home + "/.fonts");
  std::string dataDirs = Env("XDG_DATA_DIRS");
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  // Splits at colons and skips empty entries: "/a::/b" gives /a/fonts and /b/fonts. After the last
  // entry start is size + 1, which ends the loop.
  for (std::size_t start = 0; start <= dataDirs.size();) {
    std::size_t end = dataDirs.find(':', start);
    if (end == std::string::npos) end = dataDirs.size();
    if (end > start) dirs.emplace_back(dataDirs.substr(start, end - start) + "/fonts");
    start = end + 1;
  }
  dirs.emplace_back("/usr/share/fonts");
  return dirs;
}

std::filesystem::path FontLocator::Find(std::string_view fileName, std::string_view package) {
  namespace fs = std::filesystem;
  std::vector<fs::path> dirs = SearchDirectories();
  for (const fs::path& dir : dirs) {
    // A failure to open or advance lands in ec instead of throwing and ends the walk of this
    // folder; the next one is still tried.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied,
                                             ec),
         end;
         !ec && it != end; it.increment(ec))
      if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
  }
  std::string searched;
  for (const fs::path& dir : dirs) searched += (searched.empty() ? "" : ", ") + dir.string();
  throw FontError("Font '" + std::string(fileName) + "' was not found in " + searched +
                  ". Install the Debian package " + std::string(package) +
                  " (scripts/deps installs it).");
}

}  // namespace engine
