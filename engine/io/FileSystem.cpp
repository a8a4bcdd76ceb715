/*
 * Carries out file operations with Linux system calls and reports failures as FileError, holding
 * either the system's code or a FileRefusal. ReplaceAtomically chains the other methods in a fixed
 * order: remove the old temporary, open, write, sync, close, rename, sync the folder. Until the
 * rename the target keeps its old contents. Callers reach the file system in use through Current,
 * a global pointer that Install swaps without locking.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {
namespace {

FileSystem g_real;
// Never null: Install puts g_real back when given nullptr.
FileSystem* g_current = &g_real;

// The default argument reads errno at each call, so no other system call may come between the
// failure and Fail. Where one must, the code is saved and passed in, as SyncDirectory does.
[[noreturn]] void Fail(const std::string& operation, const std::string& path, int error = errno) {
  throw FileError(std::error_code(error, std::generic_category()), operation, path);
}

[[noreturn]] void Refuse(FileRefusal refusal, const std::string& operation,
                         const std::string& path) {
  throw FileError(make_error_code(refusal), operation, path);
}

class FileRefusalMessages : public std::error_category {
 public:
  const char* name() const noexcept override { return "file refusal"; }
  std::string message(int code) const override {
    switch (static_cast<FileRefusal>(code)) {
      case FileRefusal::NotRegular:
        return "not a regular file (a folder, FIFO, socket or device); move it away";
      case FileRefusal::Link:
        return "a symbolic link, which is never followed here; put the file itself there";
      case FileRefusal::TooLarge:
        // Shifting by 20 turns bytes into whole MB: 3145728 gives 3.
        return "larger than the limit of " + std::to_string(FileSystem::kMaxReadBytes >> 20) +
               " MB, so it is not read";
      case FileRefusal::FolderInTheWay:
        return "a folder with files in it, where a temporary file belongs; move it away";
    }
    return "refused";
  }
};

// A bare file name has an empty parent, which means the current folder.
std::string ParentOf(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

std::string TemporaryOf(const std::string& path) { return path + ".tmp"; }

// "20261225T155700Z" for the clock's current UTC second.
std::string UtcStamp() {
  std::time_t seconds = static_cast<std::time_t>(Clock::UtcNowMilliseconds() / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Checks what an open descriptor (or, before opening, the path) names.
void CheckReadable(const struct stat& info, const std::string& path) {
  if (!S_ISREG(info.st_mode)) Refuse(FileRefusal::NotRegular, "read", path);
  if (static_cast<std::uintmax_t>(info.st_size) > FileSystem::kMaxReadBytes)
    Refuse(FileRefusal::TooLarge, "read", path);
}

}  // namespace

const std::error_category& FileRefusalCategory() {
  // Error categories compare by address, so FileError::refused() relies on this being the one
  // instance. As a function static it is built on first use.
  static const FileRefusalMessages category;
  return category;
}

FileSystem& FileSystem::Current() { return *g_current; }

// Returns what to pass back later to restore the earlier state, with nullptr standing for the
// built-in one. The installed object is not owned and must outlive its use.
FileSystem* FileSystem::Install(FileSystem* fileSystem) {
  FileSystem* previous = g_current;
  g_current = fileSystem ? fileSystem : &g_real;
  return previous == &g_real ? nullptr : previous;
}

void FileSystem::ReplaceAtomically(const std::string& path, std::string_view contents) {
  const std::string temporary = TemporaryOf(path);
  // A temporary left by an interrupted run would make OpenForWrite fail, since it insists on
  // creating the file.
  RemoveStaleTemporary(path);
  Handle handle = OpenForWrite(temporary);
  try {
    Write(handle, contents);
    // The data must be on disk before the rename, or a power loss could leave the target's name on
    // incomplete contents.
    Sync(handle);
  } catch (...) {
    try {
      Close(handle);
    } catch (const FileError&) {
      // The first failure is the one worth reporting.
    }
    throw;
  }
  // Outside the try block, so a failing close is not followed by a second one. An error here still
  // stops before the rename.
  Close(handle);
  Rename(temporary, path);
  // Makes the rename itself survive a power loss. If this throws, the new contents are already in
  // place under the path.
  SyncDirectory(ParentOf(path));
}

void FileSystem::RemoveStaleTemporary(const std::string& path) {
  const std::string temporary = TemporaryOf(path);
  if (::unlink(temporary.c_str()) == 0 || errno == ENOENT) return;
  // On Linux, EISDIR means a folder has the temporary's name. An empty one is removed; one with
  // entries is refused, not emptied.
  if (errno != EISDIR) Fail("remove the stale", temporary);
  if (::rmdir(temporary.c_str()) == 0) return;
  if (errno == ENOTEMPTY || errno == EEXIST)
    Refuse(FileRefusal::FolderInTheWay, "remove the stale", temporary);
  Fail("remove the stale folder", temporary);
}

std::string FileSystem::MoveAside(const std::string& path) {
  const std::string base = path + ".damaged-" + UtcStamp();
  std::string aside = base;
  // RENAME_NOREPLACE checks and renames in one step, so an earlier damaged copy is never
  // overwritten. A second move in the same second gets the suffix "-2", a third "-3".
  for (int attempt = 2;
       ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0;
       ++attempt) {
    if (errno != EEXIST) Fail("move aside " + path + " to", aside);
    aside = base + "-" + std::to_string(attempt);
  }
  SyncDirectory(ParentOf(path));
  return aside;
}

std::optional<std::string> FileSystem::ReadFile(const std::string& path, Links links) {
  // Checked before opening, so that no FIFO or device is ever opened, and again on the open
  // descriptor, in case the path changed in between. O_NONBLOCK keeps that second open from
  // waiting for a FIFO's writer.
  struct stat info;
  // Only lstat reports the link itself, so the link check below can fire only with Links::Refuse.
  // When links are followed, a dangling one counts as a missing file.
  int found = links == Links::Refuse ? ::lstat(path.c_str(), &info) : ::stat(path.c_str(), &info);
  if (found != 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("read", path);
  }
  if (S_ISLNK(info.st_mode)) Refuse(FileRefusal::Link, "read", path);
  CheckReadable(info, path);
  int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    // The file vanished since the check, which is treated like one that was never there.
    if (errno == ENOENT) return std::nullopt;
    // With O_NOFOLLOW, ELOOP means the path has become a link. Without it, the error is a loop of
    // links and is reported as the system's.
    if (errno == ELOOP && links == Links::Refuse) Refuse(FileRefusal::Link, "read", path);
    Fail("open", path);
  }
  std::string contents;
  try {
    if (::fstat(fd, &info) != 0) Fail("read", path);
    CheckReadable(info, path);
    char buffer[1 << 16];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail("read", path);
      if (n == 0) break;
      // The file may grow while it is read.
      if (contents.size() + static_cast<size_t>(n) > kMaxReadBytes)
        Refuse(FileRefusal::TooLarge, "read", path);
      contents.append(buffer, static_cast<size_t>(n));
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return contents;
}

// Any failure of stat gives false, a denied permission or a dangling link included.
bool FileSystem::Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}
void FileSystem::CreateDirectories(const std::string& path) {
  // Walk up to the first existing ancestor, then create downwards, syncing each parent so that
  // the new entry survives a power loss before the first file in it is synced.
  std::vector<std::filesystem::path> missing;
  // For "a/b/c" with only "a" present, this collects "a/b/c" and "a/b"; the loop below then
  // creates them in reverse.
  for (std::filesystem::path p = std::filesystem::path(path).lexically_normal();
       !p.empty() && !Exists(p.string()); p = p.parent_path()) {
    missing.push_back(p);
    // The root is its own parent, so without this the walk would not end if the root could not be
    // examined.
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // EEXIST is accepted because another process may have made the folder first, or a trailing
    // slash may have listed it twice. The check at the end catches a path that is not a folder.
    if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST) Fail("create directory", it->string());
    SyncDirectory(ParentOf(it->string()));
  }
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) Fail("create directory", path);
  if (!S_ISDIR(info.st_mode)) Fail("create directory", path, ENOTDIR);
}

FileSystem::Handle FileSystem::OpenForWrite(const std::string& path) {
  // O_EXCL refuses any existing entry, so the handle always refers to a newly created, empty file.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) Fail("open for writing", path);
  return Handle{fd, path};
}

void FileSystem::Write(const Handle& handle, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(handle.fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("write", handle.path);
    // write may take fewer bytes than offered: if 4 of 10 are written, the next round offers the
    // other 6.
    data.remove_prefix(static_cast<size_t>(n));
  }
}

void FileSystem::Sync(const Handle& handle) {
  if (::fsync(handle.fd) != 0) Fail("sync", handle.path);
}

void FileSystem::Close(const Handle& handle) {
  // Linux releases the descriptor even when close reports an error; never retry it.
  if (::close(handle.fd) != 0 && errno != EINTR) Fail("close", handle.path);
}

void FileSystem::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename " + from + " to", to);
}

void FileSystem::SyncDirectory(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("open directory", path);
  if (::fsync(fd) != 0) {
    // Saved because close may overwrite errno.
    int error = errno;
    ::close(fd);
    Fail("sync directory", path, error);
  }
  ::close(fd);
}

}  // namespace engine
