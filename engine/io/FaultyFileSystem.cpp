/*
 * Puts a countdown of faults in front of the real file operations: each override counts its call
 * in ShouldFail, then throws a FileError or forwards to FileSystem. Operations the base class
 * builds from several steps, such as ReplaceAtomically, come back through these overrides, so a
 * fault can hit a step in the middle.
 */
#include "engine/io/FaultyFileSystem.h"

namespace engine {
namespace {

[[noreturn]] void Fail(int error, const std::string& operation, const std::string& path) {
  throw FileError(std::error_code(error, std::generic_category()), operation, path);
}

}  // namespace

// After 5 writes, an nth of 2 fails the 7th. An nth of 0 arms nothing but still replaces the
// earlier fault.
void FaultyFileSystem::FailAt(FileOp op, int nth, bool persistent, int error) {
  faults_[Index(op)] = Fault{nth, persistent, false, error};
}

// The call and failure counts are kept.
void FaultyFileSystem::Heal() { faults_ = {}; }

bool FaultyFileSystem::ShouldFail(FileOp op, int& error) {
  ++calls_[Index(op)];
  Fault& fault = faults_[Index(op)];
  bool fail = false;
  // With a countdown of 2, the first call lowers it to 1 and passes, the second reaches 0, trips
  // and fails. From then on persistent alone decides.
  if (fault.tripped) {
    fail = fault.persistent;
  } else if (fault.countdown > 0 && --fault.countdown == 0) {
    fault.tripped = true;
    fail = true;
  }
  if (fail) {
    ++failures_;
    // Set only when the call fails, so callers may read their uninitialised error only after a
    // true result.
    error = fault.error;
  }
  return fail;
}

std::optional<std::string> FaultyFileSystem::ReadFile(const std::string& path, Links links) {
  int error;
  if (ShouldFail(FileOp::Read, error)) Fail(error, "read", path);
  return FileSystem::ReadFile(path, links);
}

void FaultyFileSystem::CreateDirectories(const std::string& path) {
  int error;
  if (ShouldFail(FileOp::CreateDirectory, error)) Fail(error, "create directory", path);
  FileSystem::CreateDirectories(path);
}

FileSystem::Handle FaultyFileSystem::OpenForWrite(const std::string& path) {
  int error;
  if (ShouldFail(FileOp::Open, error)) Fail(error, "open for writing", path);
  return FileSystem::OpenForWrite(path);
}

void FaultyFileSystem::Write(const Handle& handle, std::string_view data) {
  int error;
  if (ShouldFail(FileOp::Write, error)) {
    // Calls the base directly, so the partial write is not counted again. Of 5 bytes, 2 are
    // written; of 1 byte, none.
    FileSystem::Write(handle, data.substr(0, data.size() / 2));
    Fail(error, "write", handle.path);
  }
  FileSystem::Write(handle, data);
}

void FaultyFileSystem::Sync(const Handle& handle) {
  int error;
  if (ShouldFail(FileOp::Sync, error)) Fail(error, "sync", handle.path);
  FileSystem::Sync(handle);
}

void FaultyFileSystem::Close(const Handle& handle) {
  int error;
  bool fail = ShouldFail(FileOp::Close, error);
  FileSystem::Close(handle);  // the descriptor is released either way, as on Linux
  if (fail) Fail(error, "close", handle.path);
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  int error;
  if (ShouldFail(FileOp::Rename, error)) Fail(error, "rename " + from + " to", to);
  FileSystem::Rename(from, to);
}

std::string FaultyFileSystem::MoveAside(const std::string& path) {
  int error;
  if (ShouldFail(FileOp::Rename, error)) Fail(error, "move aside", path);
  // The base renames by system call, not through Rename, so a move counts once. Its SyncDirectory
  // does come back here and can fail after the file has moved.
  return FileSystem::MoveAside(path);
}

void FaultyFileSystem::SyncDirectory(const std::string& path) {
  int error;
  if (ShouldFail(FileOp::SyncDirectory, error)) Fail(error, "sync directory", path);
  FileSystem::SyncDirectory(path);
}

}  // namespace engine
