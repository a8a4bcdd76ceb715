/*
 * Tries once, in the constructor, to take an exclusive flock; status_ starts as Failed and changes
 * only if the lock is taken or found held elsewhere.
 */
#include "engine/io/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FileLock::FileLock(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    error_ = std::strerror(errno);
    return;
  }
  int rc;
  // A lock held elsewhere returns at once; only a call interrupted by a signal is repeated.
  do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    status_ = Status::Held;
    return;
  }
  if (errno == EWOULDBLOCK)
    status_ = Status::HeldElsewhere;
  else
    error_ = std::strerror(errno);
  ::close(std::exchange(fd_, -1));
}

FileLock::~FileLock() {
  // Closing the only descriptor of the open file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
