#pragma once
// Device-wide preferences: integers and strings by key, kept in one file of the persistent
// data directory ("playerprefs.json"). Sets are readable at once and kept in memory; Save
// writes the whole store through FileSystem::ReplaceAtomically. The file is read on first use
// (and again by Reload); a stale "playerprefs.json.tmp" is never read, and a damaged file is
// kept aside, never overwritten.
//
// A set or save that cannot be kept raises PlayerPrefsError; the store then holds what it held
// before the call (a failed save keeps the unsaved values, and the next Save tries again).
// Thread-safe, though the game uses it from the main thread only.

#include <stdexcept>
#include <string>

namespace engine {

class PlayerPrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PlayerPrefs {
 public:
  /// The largest store, in bytes of its file, that a set may produce.
  static constexpr std::size_t kMaxBytes = 1 << 20;

  /// The integer under `key`; `defaultValue` when absent or holding a string.
  static int GetInt(const std::string& key, int defaultValue = 0);
  /// The string under `key`; `defaultValue` when absent or holding an integer.
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  /// Whether `key` holds a value of either kind.
  static bool HasKey(const std::string& key);
  /// Removes `key` (nothing happens when it is absent).
  static void DeleteKey(const std::string& key);
  /// Stores an integer under `key`, replacing any value. Throws PlayerPrefsError when the store
  /// would grow past kMaxBytes.
  static void SetInt(const std::string& key, int value);
  /// Stores a string under `key`, replacing any value. Throws PlayerPrefsError when the key or
  /// value is not valid UTF-8 or the store would grow past kMaxBytes.
  static void SetString(const std::string& key, const std::string& value);
  /// Writes the store to its file if anything changed since the last save. Throws
  /// PlayerPrefsError (carrying the file error) when the file cannot be written.
  static void Save();
  /// Forgets unsaved changes and reads the file of the current data directory; call after
  /// changing the data directory. A file that cannot be read or is not a JSON object (or is a
  /// link, a folder or over FileSystem::kMaxReadBytes) is moved aside (FileSystem::MoveAside)
  /// with a warning in the log, and the store starts empty; when it cannot be moved, Save
  /// throws until the next Reload.
  static void Reload();
  /// Full path of the store's file in the current data directory.
  static std::string FilePath();
};

}  // namespace engine
