#pragma once
// Finds font files installed by Debian packages at run time, in the usual font folders:
// $XDG_DATA_HOME/fonts (~/.local/share/fonts), ~/.fonts, each $XDG_DATA_DIRS entry's fonts/
// (/usr/local/share/fonts, /usr/share/fonts), searched recursively in that order.

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

/// A font that is not installed or cannot be opened; the message says what to install.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FontLocator {
 public:
  /// The folders searched, in order (existing or not).
  static std::vector<std::filesystem::path> SearchDirectories();
  /// The first file named `fileName` in them. Throws FontError naming the folders searched
  /// and the Debian `package` that provides the file.
  static std::filesystem::path Find(std::string_view fileName, std::string_view package);
};

}  // namespace engine
