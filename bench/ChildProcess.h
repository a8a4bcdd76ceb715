#pragma once
// Running this executable again as a child process and reading what it prints: how a benchmark
// measures what happens once per process, such as a JVM's start.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

/// Runs this executable with `args`; the child's standard output, or nullopt when it could not
/// be started or did not exit with 0. `spawned` is the monotonic clock just before the spawn.
inline std::optional<std::string> RunSelf(const std::vector<std::string>& args,
                                          std::chrono::steady_clock::time_point& spawned) {
  std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::vector<std::string> texts = {self};
  texts.insert(texts.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  pid_t pid = 0;
  spawned = std::chrono::steady_clock::now();
  int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status))
    return std::nullopt;
  return text;
}

}  // namespace bench
