#pragma once
// The file layer every durable write of the engine and the game goes through. The base class
// works on real files; a test installs a subclass (FaultyFileSystem) to make chosen calls fail.
//
// ReplaceAtomically is the one way to write a file that must survive a crash or a power loss:
// the text goes to a new "<path>.tmp" (created exclusively, never through a link), which is
// synced, closed and renamed over the target, and then the directory is synced so that the
// rename itself is on disk. Every call is checked; on any failure the target holds either its
// complete old or its complete new contents.
//
// ReadFile reads regular files only, and none larger than kMaxReadBytes: a FIFO, folder or
// device is refused before anything is read from it, so no path can block or exhaust memory.

#include <cstddef>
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

  /// Whether ReadFile follows a symbolic link at the path itself (links in the folders above
  /// it are always followed, so a data folder may be a link).
  enum class Links { Follow, Refuse };

  /// The largest file ReadFile reads, in bytes (16 MB).
  static constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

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
  /// old or the new file. Removes a stale "<path>.tmp" first (see RemoveStaleTemporary) and
  /// creates it afresh. Throws FileError.
  void ReplaceAtomically(const std::string& path, std::string_view contents);
  /// Removes the "<path>.tmp" an interrupted replace may have left: a file, a link (never what
  /// it names) or an empty folder. Throws FileError (FileRefusal::FolderInTheWay for a folder
  /// that holds anything, which is left as it is).
  void RemoveStaleTemporary(const std::string& path);
  /// Renames `path` to "<path>.damaged-<UTC stamp>" (adding "-2", "-3"… rather than replacing
  /// anything) so that the file is kept while a fresh one takes its place; returns the new path.
  /// Throws FileError.
  virtual std::string MoveAside(const std::string& path);

  /// The whole contents of the regular file `path`, or nullopt when it does not exist. Throws
  /// FileError: refused (FileRefusal) for anything but a regular file, a file over
  /// kMaxReadBytes, or a link at `path` when `links` is Refuse.
  virtual std::optional<std::string> ReadFile(const std::string& path, Links links = Links::Follow);
  /// Whether `path` names an existing file or directory.
  virtual bool Exists(const std::string& path);
  /// Creates `path` and its missing parents, syncing each parent that gained an entry.
  /// Throws FileError.
  virtual void CreateDirectories(const std::string& path);

  /// Creates the new file `path` for writing (mode 0644); fails when anything, a link included,
  /// is already there. Throws FileError.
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
