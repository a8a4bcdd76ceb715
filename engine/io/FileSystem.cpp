#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

FileSystem g_real;
FileSystem* g_current = &g_real;

[[noreturn]] void Fail(const std::string& operation, const std::string& path, int error = errno) {
  throw FileError(std::error_code(error, std::generic_category()), operation, path);
}

std::string ParentOf(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

}  // namespace

FileSystem& FileSystem::Current() { return *g_current; }

FileSystem* FileSystem::Install(FileSystem* fileSystem) {
  FileSystem* previous = g_current;
  g_current = fileSystem ? fileSystem : &g_real;
  return previous == &g_real ? nullptr : previous;
}

void FileSystem::ReplaceAtomically(const std::string& path, std::string_view contents) {
  const std::string temporary = path + ".tmp";
  Handle handle = OpenForWrite(temporary);
  try {
    Write(handle, contents);
    Sync(handle);
  } catch (...) {
    try {
      Close(handle);
    } catch (const FileError&) {
      // The first failure is the one worth reporting.
    }
    throw;
  }
  Close(handle);
  Rename(temporary, path);
  SyncDirectory(ParentOf(path));
}

std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("open", path);
  }
  std::string contents;
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      Fail("read", path, error);
    }
    if (n == 0) break;
    contents.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return contents;
}

bool FileSystem::Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

void FileSystem::CreateDirectories(const std::string& path) {
  // Walk up to the first existing ancestor, then create downwards, syncing each parent so that
  // the new entry survives a power loss before the first file in it is synced.
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path p = std::filesystem::path(path).lexically_normal();
       !p.empty() && !Exists(p.string()); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST) Fail("create directory", it->string());
    SyncDirectory(ParentOf(it->string()));
  }
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) Fail("create directory", path);
  if (!S_ISDIR(info.st_mode)) Fail("create directory", path, ENOTDIR);
}

FileSystem::Handle FileSystem::OpenForWrite(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("open for writing", path);
  return Handle{fd, path};
}

void FileSystem::Write(const Handle& handle, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(handle.fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("write", handle.path);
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
    int error = errno;
    ::close(fd);
    Fail("sync directory", path, error);
  }
  ::close(fd);
}

}  // namespace engine
