#pragma once
// The file layer every durable write of the engine and the game goes through. The base class
// works on real files; a test installs a subclass (FaultyFileSystem) to make chosen calls fail.
//
// ReplaceAtomically is the one way to write a file that must survive a crash or a power loss:
// the text goes to "<path>.tmp", which is synced, closed and renamed over the target, and then
// the directory is synced so that the rename itself is on disk. Every call is checked; on any
// failure the target holds either its complete old or its complete new contents.

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/FileError.h"

namespace engine {

class FileSystem {
 public:
  /// An open file: its descriptor and the path it was opened with (for error messages).
  struct Handle {
    int fd = -1;
    std::string path;
  };

  FileSystem() = default;
  virtual ~FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  /// The file layer in use: the real one unless a test installed another. Main thread.
  static FileSystem& Current();
  /// Makes `fileSystem` the one in use (nullptr: the real one again); returns the previous one.
  /// The caller keeps ownership and must uninstall it before destroying it. For tests.
  static FileSystem* Install(FileSystem* fileSystem);

  /// Writes `contents` to `path` so that a crash or power loss at any moment leaves either the
  /// old or the new file. Creates or overwrites "<path>.tmp" on the way. Throws FileError.
  void ReplaceAtomically(const std::string& path, std::string_view contents);

  /// The whole contents of `path`, or nullopt when it does not exist. Throws FileError.
  virtual std::optional<std::string> ReadFile(const std::string& path);
  /// Whether `path` names an existing file or directory.
  virtual bool Exists(const std::string& path);
  /// Creates `path` and its missing parents, syncing each parent that gained an entry.
  /// Throws FileError.
  virtual void CreateDirectories(const std::string& path);

  /// Creates or truncates `path` for writing (mode 0644). Throws FileError.
  virtual Handle OpenForWrite(const std::string& path);
  /// Writes all of `data` at the current offset. Throws FileError.
  virtual void Write(const Handle& handle, std::string_view data);
  /// Flushes the file's data and metadata to the device. Throws FileError.
  virtual void Sync(const Handle& handle);
  /// Closes the handle; a failure still releases it. Throws FileError.
  virtual void Close(const Handle& handle);
  /// Renames `from` over `to` in one step, replacing `to` if it exists. Throws FileError.
  virtual void Rename(const std::string& from, const std::string& to);
  /// Flushes the directory's entries (after a rename or create in it). Throws FileError.
  virtual void SyncDirectory(const std::string& path);
};

}  // namespace engine
