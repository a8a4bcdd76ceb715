#pragma once
// Where the application keeps its files: the persistent data directory (saves, preferences)
// and the read-only assets with their streaming-assets folder.

#include <string>
#include <string_view>

namespace engine {

class Paths {
 public:
  /// The persistent data directory as an absolute path. Unless set, $XDG_DATA_HOME/orchard-trio
  /// (when that variable holds an absolute path) or ~/.local/share/orchard-trio. Not created
  /// by this call. Any thread.
  static std::string PersistentDataPath();
  /// Uses `directory` as the persistent data directory from now on (the `--data-dir` flag);
  /// a relative path is taken from the current working directory. Empty: the default again.
  static void SetPersistentDataPath(std::string_view directory);
  /// Creates `<data directory>/<relative>` and its parents if missing, through the file layer,
  /// and returns its path; an empty `relative` creates the data directory itself. Throws
  /// FileError. Main thread.
  static std::string CreateDataDirectory(std::string_view relative = {});

  /// The assets directory: as set, else the build's ORCHARD_ASSETS_DIR, else "assets" in the
  /// current working directory. Any thread.
  static std::string AssetsPath();
  /// Uses `directory` as the assets directory; empty: the default again.
  static void SetAssetsPath(std::string_view directory);
  /// The folder of assets the build writes (sounds), searched after the assets directory by
  /// the loaders that say so: as set, else the build's ORCHARD_GENERATED_ASSETS_DIR, else
  /// empty (none). Any thread.
  static std::string GeneratedAssetsPath();
  /// Uses `directory` as the generated assets folder; empty: the default again.
  static void SetGeneratedAssetsPath(std::string_view directory);
  /// `<assets>/StreamingAssets`, the folder of files read through asynchronous requests.
  static std::string StreamingAssetsPath();
};

}  // namespace engine
