// A child process signs in to our Java SDK, then buys packs and redeems gift codes in a loop,
// and is killed with SIGKILL at random moments, again and again (CRASH_KILLS, default 200).
// Every child first checks, once ready and after the SDK delivered its unfinished purchases
// again, that each purchase the store verified for the account is granted exactly once, that
// the balance is exactly what was granted, and that no gift receipt is left; a last child,
// not killed, checks the end state. The child is this test binary run again with
// KILL_TEST_DIR set, so that each child starts its own Java VM. The same kind of child shows
// that ORCHARD_PAYMENT_OUTCOME picks the payment sheet's outcome over the configuration.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/app/HeadlessApp.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/java/JavaActivity.h"
#include "tests/services/ServicesFixture.h"

extern char** environ;

namespace game {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kCodeCoins = 7;

json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  json value = json::parse(in, nullptr, false);
  return value.is_discarded() ? json::object() : value;
}

// The SDK configuration of the child: a fast payment sheet that approves, and many codes.
void WriteAssets(const std::filesystem::path& assets) {
  json config =
      ReadJson(ORCHARD_SOURCE_DIR "/assets/StreamingAssets/config/orbsdk_direct_config.json");
  config["payments"]["sheetMs"] = 2;
  config["cloud"]["saveDelayMs"] = 20;
  config["catalog"]["delayMs"] = 0;
  config["giftCodes"] = json::array();
  for (int i = 1; i <= 5000; ++i)
    config["giftCodes"].push_back(
        {{"code", "K" + std::to_string(i)}, {"rewardJson", {{"1", kCodeCoins}}}});
  std::filesystem::create_directories(assets / "StreamingAssets/config");
  std::filesystem::create_directories(assets / "Shop");
  std::ofstream(assets / "StreamingAssets/config/orbsdk_direct_config.json") << config.dump();
  std::filesystem::copy_file(ORCHARD_SOURCE_DIR "/assets/Shop/coin_store.json",
                             assets / "Shop/coin_store.json",
                             std::filesystem::copy_options::overwrite_existing);
}

// Steps frames until `done` or `seconds` of real time passed.
template <class Done>
bool Run(engine::HeadlessApp& app, Done done, double seconds) {
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    app.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return true;
}

// What the child finds wrong with the account's profile, or "" when nothing.
std::string CheckExactlyOnce(const std::filesystem::path& dir, const std::string& user) {
  const json& document = *LumenSave::Data();
  const auto& handled = document["handled"];
  for (const auto& t :
       ReadJson(dir / "orbit-sdk/purchases.json").value("transactions", json::array())) {
    if (t.value("userId", "") != user || t.value("state", "") == "PENDING") continue;
    std::string key = t.value("transactionKey", "");
    if (!handled.contains(key) || handled[key] != t.value("clientPurchaseId", ""))
      return "verified transaction " + key + " is not granted to its order";
  }
  std::int64_t expected = 100;
  int redeemed = 0;
  for (const auto& [key, origin] : handled.items()) {
    if (origin == "redeem") {
      expected += kCodeCoins;
      ++redeemed;
    } else {
      expected += document["orders"][origin.get<std::string>()].value("coins", 0);
    }
  }
  if (LumenSave::GetInt("coin", 100) != expected)
    return "balance " + std::to_string(LumenSave::GetInt("coin", 100)) + ", granted " +
           std::to_string(expected) + " (" + std::to_string(redeemed) + " codes, " +
           std::to_string(handled.size() - redeemed) + " packs)";
  if (!document["receipts"].empty()) return "a gift receipt was left pending";
  json codes = ReadJson(dir / "orbit-sdk/redeemed.json");
  if (redeemed > static_cast<int>(codes.value(user, json::object()).size()))
    return "a code paid twice";
  return "";
}

// The child: sign in, check, then buy and redeem until killed (or, with `verifyOnly`, exit).
// With `buyOnce`: one purchase, whose outcome is the exit status (0 granted, 2 not).
int ChildMain(const std::filesystem::path& dir, bool verifyOnly, bool buyOnce) {
  engine::HeadlessApp app;
  engine::Paths::SetPersistentDataPath(dir.string());
  engine::PlayerPrefs::Reload();
  engine::JavaActivity::SetDataDirectory(dir.string());
  engine::Paths::SetAssetsPath((dir / "assets").string());
  engine::Debug::SetEnabled(false);
  LumenSdk* session = LumenSdk::StartSession();
  if (!Run(
          app, [&] { return session->Ready(); }, 30))
    return 10;
  const std::string user = sdk_bridge::OrbitSdkBridge::GetUserId();
  bool settled = Run(
      app,
      [&] {
        for (const auto& t :
             ReadJson(dir / "orbit-sdk/purchases.json").value("transactions", json::array()))
          if (t.value("userId", "") == user && t.value("state", "") == "VERIFIED") return false;
        return true;
      },
      20);
  if (!settled) return 11;
  if (std::string fault = CheckExactlyOnce(dir, user); !fault.empty()) {
    std::fprintf(stderr, "kill-test child: %s\n", fault.c_str());
    return 1;
  }
  if (verifyOnly) {
    int codes = 0;
    for (const auto& [key, origin] : (*LumenSave::Data())["handled"].items())
      codes += origin == "redeem";
    std::printf("kill test: %d packs and %d gift codes granted\n",
                static_cast<int>((*LumenSave::Data())["handled"].size()) - codes, codes);
    return 0;
  }
  if (buyOnce) {
    if (!Run(
            app, [&] { return session->CanBuy(); }, 10))
      return 12;
    session->Buy(PurchaserManager::Offers().at(0));
    if (!Run(
            app, [&] { return !session->ActivePurchase(); }, 10))
      return 13;
    return LumenSave::GetInt("coin", 100) > 100 ? 0 : 2;
  }
  for (;;) {
    if (session->CanBuy()) session->Buy(PurchaserManager::Offers().at(0));
    Run(
        app, [&] { return !session->ActivePurchase(); }, 5);
    int next = static_cast<int>(
                   ReadJson(dir / "orbit-sdk/redeemed.json").value(user, json::object()).size()) +
               1;
    session->Redeem("K" + std::to_string(next));
    Run(
        app, [&] { return !session->RedeemOwner(); }, 5);
  }
}

int Spawn(const std::filesystem::path& dir, const char* mode, pid_t& child,
          const std::vector<std::string>& extraEnv = {}) {
  std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::string filter = "--gtest_filter=SessionKillTest.Child";
  std::vector<std::string> env{"KILL_TEST_DIR=" + dir.string(),
                               std::string("KILL_TEST_MODE=") + mode};
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("ORCHARD_PAYMENT_OUTCOME=")) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {self.data(), filter.data(), nullptr};
  return posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data());
}

int Rounds() {
  const char* text = std::getenv("CRASH_KILLS");
  return text && std::atoi(text) > 0 ? std::atoi(text) : 200;
}

TEST(SessionKillTest, Child) {
  const char* dir = std::getenv("KILL_TEST_DIR");
  if (!dir) GTEST_SKIP() << "run by SessionKillTest.PaidTransactionsSurviveSigkill";
  const std::string mode = std::getenv("KILL_TEST_MODE");
  std::exit(ChildMain(dir, mode == "verify", mode == "buy"));
}

int RunToEnd(const std::filesystem::path& dir, const char* mode,
             const std::vector<std::string>& env = {}) {
  pid_t child = 0;
  if (Spawn(dir, mode, child, env) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(SessionKillTest, AnEnvironmentVariablePicksThePaymentOutcome) {
  for (const auto& [outcome, status] :
       {std::pair{"", 0}, {"cancel", 2}, {"fail", 2}, {"approve", 0}}) {
    sdk_bridge::TempDataDirectory data;
    WriteAssets(data.path() / "assets");
    std::vector<std::string> env;
    if (*outcome) env.push_back(std::string("ORCHARD_PAYMENT_OUTCOME=") + outcome);
    EXPECT_EQ(RunToEnd(data.path(), "buy", env), status) << "outcome '" << outcome << "'";
  }
}

TEST(SessionKillTest, PaidTransactionsSurviveSigkill) {
  sdk_bridge::TempDataDirectory data;
  WriteAssets(data.path() / "assets");
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::printf("kill test: %d kills, seed %u\n", Rounds(), seed);
  for (int round = 0; round < Rounds(); ++round) {
    pid_t child = 0;
    ASSERT_EQ(Spawn(data.path(), "loop", child), 0);
    // Past the start-up (the JVM) most of the time, into the buying and redeeming.
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution(50, 900)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the child stopped by itself with status "
        << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << " (1: a check failed; seed " << seed
        << ")";
  }
  EXPECT_EQ(RunToEnd(data.path(), "verify"), 0)
      << "the final check (1: it failed; seed " << seed << ")";
}

}  // namespace
}  // namespace game
