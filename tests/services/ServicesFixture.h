#pragma once
// A services session against the scripted bridge: a fresh data directory, the notices and a
// counter of coin gains installed, nothing bound, the catalogue back at nothing, and helpers
// to start the session, send SDK events and read what the session told the SDK and the player.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileHooks.h"
#include "game/services/LumenSdk.h"
#include "game/services/PurchaserManager.h"
#include "game/ui/notices/CoinGainNotices.h"
#include "game/ui/notices/NoticeTemplates.h"
#include "game/ui/notices/NotificationOverlay.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/profile/NoticeScreen.h"

namespace game {

class ServicesFixture : public sdk_bridge::BridgeFixture {
 protected:
  static constexpr const char* kUser = "scripted-user";
  static constexpr std::int64_t kNow = 1'700'000'000'000;

  explicit ServicesFixture(std::string bridgeClass = sdk_bridge::kScriptedBridgeClass)
      : BridgeFixture(std::move(bridgeClass)) {}

  void SetUp() override {
    BridgeFixture::SetUp();
    engine::Clock::SetUtcOverride(kNow);
    // Deadlines follow the frame clock here, so that stepping a minute of frames passes one.
    LumenSdk::SetDeadlineClock([] {
      return engine::Clock::Monotonic::time_point() +
             std::chrono::duration_cast<engine::Clock::Monotonic::duration>(
                 std::chrono::duration<double>(engine::Time::realtimeSinceStartup()));
    });
    LumenSave::Unbind();
    Config::ResetProfile();
    Config::OnChangeCoin.Clear();
    LumenSdk::unresolvedOldRedeem = false;
    PurchaserManager::Publish({}, -1);
    engine::SceneManager::RegisterScene("First", [] { engine::GameObject::Create("FirstRoot"); });
    engine::SceneManager::LoadScene(0);
    app.Step();
    RegisterNoticeTemplates();
    NotificationOverlay::Install();
    SetCoinGainHook([this](std::int64_t amount) { gains.push_back(amount); });
  }

  void TearDown() override {
    SetCoinGainHook(nullptr);
    SetCloudSaveHook(nullptr);
    PurchaserManager::CatalogChanged.Clear();
    engine::FileSystem::Install(nullptr);
    if (LumenSdk* session = LumenSdk::Instance.get()) engine::Destroy(&session->gameObject());
    BridgeFixture::TearDown();
    LumenSave::Unbind();
    engine::Clock::SetUtcOverride(std::nullopt);
    LumenSdk::SetDeadlineClock({});
  }

  /// Starts the session and steps until it asked the SDK to bootstrap.
  LumenSdk& Start() {
    LumenSdk* session = LumenSdk::StartSession();
    EXPECT_TRUE(StepUntil([&] { return !Scripted().IsNull() && CallCount("bootstrap") > 0; }));
    return *session;
  }
  /// Starts the session and sends "BootstrapReady".
  LumenSdk& StartReady() {
    LumenSdk& session = Start();
    Send("BootstrapReady", R"({"userId":"scripted-user"})");
    EXPECT_TRUE(session.Ready());
    return session;
  }

  /// Sends one SDK event and runs the frame that delivers it.
  void SendJson(const std::string& event, const nlohmann::ordered_json& payload) {
    Send(event, payload.dump());
  }
  void Send(const std::string& event, const std::string& payload) {
    Scripted().Call("sendEvent", event, payload);
    app.Step();
  }
  void SetUser(const std::string& user) {
    Scripted().Call("setResult", "getUserId", nlohmann::json(user).dump());
  }
  void SetResult(const std::string& method, const std::string& valueJson) {
    Scripted().Call("setResult", method, valueJson);
  }
  void SetFailure(const std::string& method, const std::string& message) {
    Scripted().Call("setFailure", method, message);
  }

  void ClearFailure(const std::string& method) {
    Scripted().Call("setFailure", method, engine::JavaValue(nullptr));
  }

  /// Every call of `method` so far: its arguments as JSON arrays.
  std::vector<nlohmann::json> Calls(const std::string& method) const {
    std::vector<nlohmann::json> found;
    for (const auto& call : nlohmann::json::parse(Scripted().Call<std::string>("calls")))
      if (call["method"] == method) found.push_back(call["args"]);
    return found;
  }
  /// The telemetry sent so far, as (name, properties text).
  std::vector<std::pair<std::string, std::string>> Telemetry() const {
    std::vector<std::pair<std::string, std::string>> events;
    for (const auto& args : Calls("trackEvent")) events.emplace_back(args[0], args[1]);
    return events;
  }
  std::vector<std::string> TelemetryNamed(const std::string& name) const {
    std::vector<std::string> properties;
    for (const auto& [event, text] : Telemetry())
      if (event == name) properties.push_back(text);
    return properties;
  }
  /// The acknowledgements sent so far, as (key, localHandled).
  std::vector<std::pair<std::string, bool>> Acks() const {
    std::vector<std::pair<std::string, bool>> acks;
    for (const auto& args : Calls("finishPurchase")) acks.emplace_back(args[0], args[1]);
    return acks;
  }

  static std::vector<std::string> Notices() { return NoticeScreen::Notices(); }
  static int NoticeCount(const std::string& text) {
    int count = 0;
    for (const std::string& notice : Notices()) count += notice == text;
    return count;
  }
  void ClearNotices() { NotificationPopup::HideAll(); }

  static std::string Owner(const std::string& user = kUser) { return LumenSave::Digest(user); }
  std::filesystem::path SavePath(const std::string& user = kUser) const {
    return data.path() / "profiles" / (Owner(user) + ".json");
  }
  std::string SaveText(const std::string& user = kUser) const {
    std::ifstream in(SavePath(user), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteSave(const std::string& text, const std::string& user = kUser) const {
    std::filesystem::create_directories(SavePath(user).parent_path());
    std::ofstream(SavePath(user), std::ios::binary) << text;
  }
  static int Coins() { return LumenSave::GetInt("coin", 100); }

  std::vector<std::int64_t> gains;
  engine::ScopedLogCapture log;
};

}  // namespace game
