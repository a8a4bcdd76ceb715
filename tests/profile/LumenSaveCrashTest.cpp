// A child process commits ever-changing documents in a loop and is killed with SIGKILL at a
// random moment, again and again. After every kill the save file must load (and so validate),
// hold exactly one of the documents the child committed, include every commit the child saw
// complete, and ignore any half-written temporary file. CRASH_KILLS sets the number of kills.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "ProfileTest.h"

namespace game {
namespace {

int KillCount() {
  const char* text = std::getenv("CRASH_KILLS");
  int kills = text ? std::atoi(text) : 0;
  return kills > 0 ? kills : 200;
}

// Document number k of the child's sequence; 0 is a new player's document. Sizes vary so
// that a torn file could not pass for another one.
Json DocumentFor(int k, const std::string& owner) {
  Json document = LumenSave::Empty(owner);
  if (k == 0) return document;
  document["walletAt"] = k;
  document["progress"]["coin"] = k;
  Json stars = Json::array();
  for (int level = 1; level <= k % 50; ++level) stars.push_back(std::to_string(level) + "_3");
  document["progress"]["levelStar"] = stars.dump();
  for (int i = 0; i < k % 37; ++i)
    document["orders"][std::to_string(k) + "-" + std::to_string(i)] = {
        {"owner", owner}, {"productId", "coin_1000"}, {"coins", 1000}};
  return document;
}

void Report(int fd, int k) {
  if (write(fd, &k, sizeof k) != sizeof k) _exit(4);
}

// Reads one report; false at end of stream.
bool NextReport(int fd, int& k) {
  for (;;) {
    ssize_t n = read(fd, &k, sizeof k);
    if (n == sizeof k) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

[[noreturn]] void RunChild(int reportFd, const std::string& user) {
  try {
    LumenSave::Unbind();
    LumenSave::Bind(user);
    int k = (*LumenSave::Data())["progress"].value("coin", 0);
    Report(reportFd, k);
    for (;;) {
      LumenSave::Commit(DocumentFor(++k, LumenSave::Owner().value()));
      Report(reportFd, k);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "crash-test child: %s\n", e.what());
  }
  _exit(3);
}

class LumenSaveCrashTest : public ProfileTest {};

TEST_F(LumenSaveCrashTest, TheSaveFileSurvivesSigkillAtAnyMoment) {
  const int kills = KillCount();
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  RecordProperty("seed", std::to_string(seed));
  int onDisk = 0;
  int staleTemporaryFiles = 0;

  for (int round = 0; round < kills; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      RunChild(pipeFds[1], kUser);
    }
    close(pipeFds[1]);

    // Let the child bind and complete 0–2 commits, then kill it somewhere inside a commit.
    int reported = -1;
    ASSERT_TRUE(NextReport(pipeFds[0], reported)) << "the child died before binding";
    ASSERT_EQ(reported, onDisk) << "the child did not start from the saved document";
    for (int commits = std::uniform_int_distribution(0, 2)(random); commits > 0; --commits)
      ASSERT_TRUE(NextReport(pipeFds[0], reported));
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child stopped by itself (status " << status << ") in round " << round;
    for (int k; NextReport(pipeFds[0], k);) reported = k;
    close(pipeFds[0]);

    // Load through the store itself, as the next run of the game would (which clears a stale
    // temporary file).
    if (std::filesystem::exists(SavePath() + ".tmp")) ++staleTemporaryFiles;
    LumenSave::Unbind();
    ASSERT_NO_THROW(LumenSave::Bind(kUser)) << "round " << round << ", seed " << seed;
    const Json& loaded = *LumenSave::Data();
    int k = loaded["progress"].value("coin", 0);
    ASSERT_EQ(loaded, DocumentFor(k, Owner())) << "round " << round << ", seed " << seed;
    ASSERT_GE(k, reported) << "a completed commit was lost in round " << round;
    ASSERT_LE(k, reported + 1) << "round " << round;
    onDisk = k;
  }

  std::printf("%d kills, %d documents committed, %d kills left a temporary file\n", kills, onDisk,
              staleTemporaryFiles);
  EXPECT_GE(onDisk, kills / 3);
  EXPECT_GT(staleTemporaryFiles, 0);
}

}  // namespace
}  // namespace game
