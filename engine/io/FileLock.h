#pragma once
// An exclusive lock on a file that another process cannot take at the same time (flock): held
// from construction until the object is destroyed or the process ends, however it ends. Used to
// keep a second process away from a folder whose files one process owns.

#include <string>

namespace engine {

class FileLock {
 public:
  enum class Status {
    Held,           ///< this object holds the lock
    HeldElsewhere,  ///< another open of the file (another process) holds it
    Failed,         ///< the file could not be opened or locked; see error()
  };

  /// Opens `path` (creating it, never following a symbolic link) and tries to lock it once,
  /// without waiting.
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  Status status() const { return status_; }
  /// The system's reason when status() is Failed; empty otherwise.
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  Status status_ = Status::Failed;
  std::string error_;
  int fd_ = -1;
};

}  // namespace engine
