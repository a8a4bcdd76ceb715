// The real executable refuses bad paths, files and values with one line on stderr and the
// stated exit status, before the game starts (2) or when the last write fails (1); and it keeps
// a second game away from a data folder in use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Process.h"
#include "engine/io/FileLock.h"
#include "game/cli/Launcher.h"

namespace e2e {
namespace {

// Starts the real game with bad arguments, or on a data folder already in use, and checks its exit
// status and stderr. Write puts input files into a temporary directory made for the test, and Game
// runs the binary to its end. One test walks a table of bad inputs, and the other holds the
// folder's lock itself while a game tries to start.
class BadInputTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-e2e-input");
  // Built from `dir`, which therefore has to be declared first.
  std::string data = dir + "/data";
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Write(const std::string& name, const std::string& text) {
    std::string path = dir + "/" + name;
    // The temporary stream closes at the end of this statement, so the text is written before a
    // game is given the path. Binary mode keeps the bytes as they are.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  ProcessResult Game(std::vector<std::string> args) {
    args.insert(args.begin(), GameBinary());
    // A case that names its own data folder keeps it; the others stay inside the test's directory.
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
      args.insert(args.end(), {"--data-dir", data});
    return RunProcess(args);
  }
};

TEST_F(BadInputTest, EachBadInputGetsOneLineAndItsExitStatus) {
  std::string file = Write("file.txt", "");
  std::filesystem::create_directory(dir + "/folder");
  // The explicit length carries the string past its zero byte, the eighth, where a plain C string
  // would end. The literal is split because the E would otherwise be read as part of the hex
  // escape.
  std::string binary = Write("binary.txt", std::string("\x7f"
                                                       "ELF\x02\x01\x01\x00\x1b[2J",
                                                       11));
  // The bad key stands on the second line, so the expected ":2:" shows that comment lines are
  // counted.
  std::string badKey = Write("key.txt", "# a key that does not exist\nkey NoSuchKey\n");
  std::string nanWait = Write("nan.txt", "wait nan\n");
  std::string quote = Write("quote.txt", "tap \"btn Tile\n");
  // /dev/full opens normally but fails writes as if the disk were full, so this path passes the
  // early checks and fails only at the end, with status 1 instead of 2.
  ASSERT_EQ(symlink("/dev/full", (dir + "/full.png").c_str()), 0);
  const std::vector<std::string> demo = {"--headless", "--scene", "EngineDemo", "--frames", "2"};
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string startsWith;
  };
  const std::vector<Case> cases = {
      {{"--frobnicate"}, 2, "orchard-trio: unknown option '--frobnicate'"},
      {{"--frames", "soon"}, 2, "orchard-trio: --frames needs a positive whole number"},
      {{"--level", "99999"}, 2, "orchard-trio: --level needs a level from 1 to 1000"},
      {{"--seconds", "inf"}, 2, "orchard-trio: --seconds needs a number of seconds above 0"},
      {{"--size", "16384x16384"}, 2, "orchard-trio: --size needs WIDTHxHEIGHT"},
      {{"--headless", "--scene", "NoSuchScene"}, 2, "orchard-trio: no scene named 'NoSuchScene'"},
      {{"--headless", "--scene", "UIDemo", "--level", "5"},
       2,
       "orchard-trio: --level plays a level in the game scene: add --scene Play"},
      {{"--screenshot", dir + "/missing/out.png"},
       2,
       "orchard-trio: --screenshot '" + dir + "/missing/out.png': there is no folder"},
      {{"--screenshot", dir + "/folder"},
       2,
       "orchard-trio: --screenshot '" + dir + "/folder' is a folder"},
      {{"--screenshot", dir + "/full.png"}, 1, "orchard-trio: Couldn't write the screenshot"},
      {{"--data-dir", file}, 2, "orchard-trio: the data folder '" + file + "' is a file"},
      {{"--data-dir", file + "/data"}, 2, "orchard-trio: cannot create the data folder"},
      {{"--data-dir", "/proc/self"},
       2,
       "orchard-trio: cannot write in the data folder '/proc/self'"},
      {{"--script", dir + "/folder"}, 2, "orchard-trio: --script '" + dir + "/folder' is a folder"},
      {{"--script", dir + "/missing.txt"}, 2, "orchard-trio: cannot read the script"},
      {{"--script", binary}, 2, binary + ":1: not a text script: control byte 0x7F in \"\\x7FELF"},
      {{"--script", badKey}, 2, badKey + ":2: no key named 'nosuchkey'; keys: a-z, 0-9"},
      {{"--script", nanWait}, 2, nanWait + ":1: wait needs seconds from 0 to 86400"},
      {{"--script", quote}, 2, quote + ":1: unterminated quote"},
  };
  for (const Case& c : cases) {
    // The case's options follow the demo's, so a repeated one replaces the earlier value:
    // NoSuchScene counts, not EngineDemo.
    std::vector<std::string> args = demo;
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = Game(args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << " " << c.args.back() << "\n" << r.err;
    // rfind from position 0 can match only at the very start, so nothing may come before the
    // message.
    EXPECT_EQ(r.err.rfind(c.startsWith, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The range stops before the final newline, which is itself below 0x20. The cast keeps bytes
    // from 0x80 up from turning negative and counting as control bytes.
    EXPECT_TRUE(std::none_of(r.err.begin(), r.err.end() - 1,
                             [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }))
        << "a raw control byte reached the terminal: " << r.err;
  }
}

TEST_F(BadInputTest, ASecondGameOnTheSameDataFolderIsRefusedUntilTheFirstEnds) {
  // This run also creates the data folder, which the lock below needs to exist.
  auto first = Game({"--headless", "--scene", "EngineDemo", "--frames", "2"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  {
    // Another process holding the folder, as a running game does; the lock is free again once
    // that game has exited.
    engine::FileLock running(data + "/" + game::kDataFolderLock);
    ASSERT_EQ(running.status(), engine::FileLock::Status::Held) << "the game left its lock held";
    auto second = Game({"--headless", "--scene", "EngineDemo", "--frames", "2"});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "orchard-trio: another Orchard Trio is using " + data + "\n");
  }
  // The block above has ended and released the lock, so the same command now succeeds.
  auto third = Game({"--headless", "--scene", "EngineDemo", "--frames", "2"});
  EXPECT_EQ(third.exitCode, 0) << third.err;
}

}  // namespace
}  // namespace e2e
