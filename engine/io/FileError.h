#pragma once
// The error every file operation of the engine raises: which operation, on which path, and the
// system's reason.

#include <string>
#include <system_error>

namespace engine {

class FileError : public std::system_error {
 public:
  /// `operation` is a verb phrase ("write", "rename /x.tmp to"), `path` the file it names last.
  FileError(std::error_code code, const std::string& operation, std::string path)
      : std::system_error(code, operation + " " + path), path_(std::move(path)) {}

  /// The file the failed operation was applied to.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine
