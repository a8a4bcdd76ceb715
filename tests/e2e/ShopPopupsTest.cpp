// The game scene's shops through the real executable and our Java SDK: the buy-booster popup
// spends the new player's coins, the coin shop opens over it when they run out, and a pack
// bought there is paid into the save once; the same journey lays out at the three screen
// shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "Process.h"

namespace e2e {
namespace {

class ShopPopupsTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-shops");
  std::string data = dir + "/data";
  void TearDown() override { std::filesystem::remove_all(dir); }

  /// The shop journey's script with its screenshots in the test's folder.
  std::string Script() {
    std::string text =
        ReadFile(std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/shop_popups.txt");
    text = std::regex_replace(text, std::regex("SHOTS"), dir);
    std::string path = dir + "/script.txt";
    std::ofstream(path) << text;
    return path;
  }
  ProcessResult Game(const std::string& script, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> argv{GameBinary(), "--headless", "--seed",   "1",
                                  "--scene",    "Play",       "--level",  "5",
                                  "--data-dir", data,         "--script", script};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return RunProcess(argv);
  }
  nlohmann::json Save() {
    for (const auto& entry : std::filesystem::directory_iterator(data + "/profiles"))
      return nlohmann::json::parse(ReadFile(entry.path().string()));
    return {};
  }
};

TEST_F(ShopPopupsTest, TheBoosterTakesTheLastCoinsAndAPackFromTheShopOverItIsPaidOnce) {
  auto r = Game(Script());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json save = Save();
  ASSERT_EQ(save["orders"].size(), 1u) << save.dump();
  const int ordered = save["orders"].begin().value()["coins"].get<int>();
  EXPECT_EQ(save["progress"]["coin"], ordered) << "100 - 100 for the booster + the pack";
  EXPECT_EQ(save["handled"].size(), 1u) << save.dump();
  EXPECT_TRUE(std::filesystem::exists(dir + "/buy_item_popup.png"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/shop_popup.png"));
}

TEST_F(ShopPopupsTest, ThePopupsLayOutAtEveryScreenShape) {
  for (const char* size : {"1536x2048", "1080x2340"}) {
    SCOPED_TRACE(size);
    std::filesystem::remove_all(data);
    auto r = Game(Script(), {"--size", size});
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
}

}  // namespace
}  // namespace e2e
