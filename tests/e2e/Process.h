#pragma once
// Runs the real orchard-trio executable (or any program) as a child process for end-to-end
// tests: arguments, extra environment, a time limit; captures stdout, stderr and the status.

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct ProcessResult {
  int exitCode = -1;  ///< -1 when killed by a signal or the time limit
  bool timedOut = false;
  std::string out;
  std::string err;
};

struct ProcessOptions {
  /// Added to (or, with an empty value, removed from) the environment.
  std::map<std::string, std::string> env;
  /// The time limit; a sanitizer build allows four times as long.
  std::chrono::seconds timeout{120};
  /// When not empty: the child is killed with SIGKILL as soon as this file exists.
  std::string killWhenExists;
};

/// Runs the program and waits for it.
ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

/// The game executable of this build.
std::string GameBinary();

/// A fresh empty directory under the system's temporary directory.
std::string MakeTempDir(const std::string& prefix);

std::string ReadFile(const std::string& path);

}  // namespace e2e
