#pragma once
// A file layer for tests: real files, but chosen calls fail. Arm a fault with FailAt (the Nth
// call of one kind from now, once or from then on); the failing call raises FileError as the
// real one would. A failing write first writes half of its data, as a full disk does.

#include <array>
#include <cerrno>

#include "engine/io/FileSystem.h"

namespace engine {

enum class FileOp { Read, Open, Write, Sync, Close, Rename, SyncDirectory, CreateDirectory };

class FaultyFileSystem : public FileSystem {
 public:
  static constexpr int kOpCount = static_cast<int>(FileOp::CreateDirectory) + 1;

  /// Makes the `nth` call (1-based, counted from now) of `op` fail with `error`; with
  /// `persistent`, every later call of that kind fails too. Replaces an earlier fault of `op`.
  void FailAt(FileOp op, int nth, bool persistent = false, int error = EIO);
  /// Removes every armed fault.
  void Heal();
  /// Calls of `op` made since construction, failed ones included.
  int Calls(FileOp op) const { return calls_[Index(op)]; }
  /// Calls that failed because of an armed fault, of any kind.
  int Failures() const { return failures_; }

  std::optional<std::string> ReadFile(const std::string& path,
                                      Links links = Links::Follow) override;
  void CreateDirectories(const std::string& path) override;
  Handle OpenForWrite(const std::string& path) override;
  void Write(const Handle& handle, std::string_view data) override;
  void Sync(const Handle& handle) override;
  void Close(const Handle& handle) override;
  void Rename(const std::string& from, const std::string& to) override;
  /// Counted and failed as a Rename.
  std::string MoveAside(const std::string& path) override;
  void SyncDirectory(const std::string& path) override;

 private:
  struct Fault {
    int countdown = 0;  // calls left until the failing one; 0 = not armed
    bool persistent = false;
    bool tripped = false;
    int error = EIO;
  };

  static int Index(FileOp op) { return static_cast<int>(op); }
  // Counts the call and reports whether it must fail (and with which error).
  bool ShouldFail(FileOp op, int& error);

  std::array<int, kOpCount> calls_{};
  std::array<Fault, kOpCount> faults_{};
  int failures_ = 0;
};

}  // namespace engine
