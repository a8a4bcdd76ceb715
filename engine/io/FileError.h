#pragma once
// The error every file operation of the engine raises: which operation, on which path, and the
// system's reason — or, for a file the engine will not read or write, the reason it refused.

#include <string>
#include <system_error>

namespace engine {

/// Why the file layer refused a path that the system itself would have accepted.
enum class FileRefusal {
  NotRegular = 1,  ///< a folder, FIFO, socket or device where a regular file belongs
  Link,            ///< a symbolic link where the file itself belongs
  TooLarge,        ///< larger than FileSystem::kMaxReadBytes
  FolderInTheWay,  ///< a folder with entries where a temporary file is to be created
};

/// The category of FileRefusal codes; its messages say what to do.
const std::error_category& FileRefusalCategory();

inline std::error_code make_error_code(FileRefusal refusal) {
  return {static_cast<int>(refusal), FileRefusalCategory()};
}

class FileError : public std::system_error {
 public:
  /// `operation` is a verb phrase ("write", "rename /x.tmp to"), `path` the file it names last.
  FileError(std::error_code code, const std::string& operation, std::string path)
      : std::system_error(code, operation + " " + path), path_(std::move(path)) {}

  /// The file the failed operation was applied to.
  const std::string& path() const { return path_; }
  /// Whether the file layer refused the path (see FileRefusal) rather than the system failing.
  bool refused() const { return code().category() == FileRefusalCategory(); }

 private:
  std::string path_;
};

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::FileRefusal> : std::true_type {};
