#pragma once
// A new data folder for one player's journey through the real executable: runs the game on it
// (headless unless told otherwise), lets the bot win levels first, joins the journey scripts of
// tests/e2e/scripts and reads the save and the guest account back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Process.h"

namespace e2e {

class JourneyFixture : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-journey");
  std::string data = dir + "/data";
  void TearDown() override { std::filesystem::remove_all(dir); }

  /// The game on this data folder with the given arguments and options as they are.
  ProcessResult Run(std::vector<std::string> args, const ProcessOptions& options) {
    args.insert(args.begin(), GameBinary());
    args.insert(args.end(), {"--seed", "1", "--data-dir", data});
    return RunProcess(args, options);
  }
  /// The game headless, with extra environment.
  ProcessResult Game(std::vector<std::string> args,
                     const std::map<std::string, std::string>& env = {}) {
    args.insert(args.begin(), "--headless");
    ProcessOptions options;
    options.env = env;
    return Run(args, options);
  }
  /// The bot plays from the first start through `levels` wins.
  ProcessResult WinLevels(int levels) {
    return Game({"--autoplay", "--levels", std::to_string(levels)});
  }

  static std::string ScriptPath(const std::string& name) {
    return std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/" + name;
  }
  /// A script file in the test's folder holding `text`; each call writes a new one.
  std::string WriteScript(const std::string& text) {
    std::string path = dir + "/script" + std::to_string(++scripts_) + ".txt";
    std::ofstream(path) << text;
    return path;
  }
  /// The named scripts, one after the other, as one script.
  std::string JoinScripts(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += ReadFile(ScriptPath(name)) + "\n";
    return WriteScript(text);
  }
  std::vector<std::string> SavePaths() const {
    std::vector<std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(data + "/profiles"))
      saves.push_back(entry.path().string());
    return saves;
  }
  /// The one save file of the data folder.
  nlohmann::json Save() const {
    std::vector<std::string> saves = SavePaths();
    EXPECT_EQ(saves.size(), 1u);
    return saves.empty() ? nlohmann::json() : nlohmann::json::parse(ReadFile(saves.front()));
  }
  /// The guest the stand-in SDK has signed in.
  std::string AccountId() const {
    auto account = nlohmann::json::parse(ReadFile(data + "/orbit-sdk/account.json"));
    return account.value("userId", "");
  }

 private:
  int scripts_ = 0;
};

}  // namespace e2e
