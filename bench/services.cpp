// The services session's costs: process start to Ready against our Java SDK (the JVM's start
// reported apart), a purchase from Buy to the granted coins reaching the coin displays, and a
// cloud snapshot of a 150 kB profile.
//
// A JVM starts once per process, so the start is measured in child processes: this binary runs
// itself with --ready-child DIR, which starts the JVM (timed), then the session, and prints the
// JVM's start and the monotonic clock when the session became ready. The parent counts from
// just before it spawned the child.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "bench/ChildProcess.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/java/JavaActivity.h"
#include "engine/java/JavaVm.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/services/LumenSdk.h"
#include "game/services/ProfileProvider.h"
#include "game/services/PurchaserManager.h"
#include "game/ui/notices/NoticeTemplates.h"
#include "game/ui/notices/NotificationOverlay.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr char kReadyChildFlag[] = "--ready-child";

// A fresh data folder and an assets folder whose SDK configuration has a payment sheet that
// answers at once (its own delay is not the game's).
struct BenchFolder {
  explicit BenchFolder(const char* name) {
    path = fs::temp_directory_path() /
           (std::string("orchard-bench-") + name + "-" + std::to_string(getpid()));
    fs::remove_all(path);
    fs::create_directories(path / "assets/StreamingAssets/config");
    fs::create_directories(path / "assets/Shop");
    fs::create_directories(path / "data");
    std::ifstream in(ORCHARD_SOURCE_DIR "/assets/StreamingAssets/config/orbsdk_direct_config.json");
    nlohmann::json config = nlohmann::json::parse(in);
    config["payments"]["sheetMs"] = 0;
    config["catalog"]["delayMs"] = 0;
    std::ofstream(path / "assets/StreamingAssets/config/orbsdk_direct_config.json")
        << config.dump();
    fs::copy_file(ORCHARD_SOURCE_DIR "/assets/Shop/coin_store.json",
                  path / "assets/Shop/coin_store.json");
  }
  ~BenchFolder() { fs::remove_all(path); }
  void Use() const {
    engine::Paths::SetPersistentDataPath((path / "data").string());
    engine::PlayerPrefs::Reload();
    engine::JavaActivity::SetDataDirectory((path / "data").string());
    engine::Paths::SetAssetsPath((path / "assets").string());
  }
  fs::path path;
};

// Steps frames until `done`; false after 20 s of real time.
template <class Done>
bool StepUntil(engine::HeadlessApp& app, Done done) {
  auto deadline = Clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    app.Step();
  }
  return true;
}

int RunReadyChild(const char* folder) {
  engine::Debug::SetEnabled(false);
  engine::Paths::SetPersistentDataPath((fs::path(folder) / "data").string());
  engine::JavaActivity::SetDataDirectory(engine::Paths::PersistentDataPath());
  engine::Paths::SetAssetsPath((fs::path(folder) / "assets").string());
  engine::HeadlessApp app;
  auto start = Clock::now();
  engine::JavaVm::Start();
  double jvm = std::chrono::duration<double>(Clock::now() - start).count();
  game::LumenSdk* session = game::LumenSdk::StartSession();
  if (!StepUntil(app, [&] { return session->Ready(); })) return 1;
  std::printf("%f %lld\n", jvm, static_cast<long long>(Clock::now().time_since_epoch().count()));
  std::fflush(stdout);
  std::_Exit(0);  // the SDK's threads keep running: no exit handlers
}

// Runs this executable as a ready child on `folder`; its output, or nullopt when it failed.
std::optional<std::string> RunReady(const fs::path& folder, Clock::time_point& spawned) {
  return bench::RunSelf({kReadyChildFlag, folder.string()}, spawned);
}

// Process start to Ready, signed in to the guest an untimed first run created; one child per
// repetition, so that the median of the repetitions is the median start.
void BM_ProcessStartToReady(benchmark::State& state) {
  BenchFolder folder("ready");
  Clock::time_point spawned;
  if (!RunReady(folder.path, spawned)) {
    state.SkipWithError("the --ready-child run failed");
    return;
  }
  double jvm = 0;
  for (auto _ : state) {
    std::optional<std::string> out = RunReady(folder.path, spawned);
    long long ready = 0;
    if (!out || std::sscanf(out->c_str(), "%lf %lld", &jvm, &ready) != 2) {
      state.SkipWithError("the --ready-child run failed");
      break;
    }
    Clock::time_point at{Clock::duration(ready)};
    state.SetIterationTime(std::chrono::duration<double>(at - spawned).count());
  }
  state.counters["jvm_start_ms"] = jvm * 1000;
}
BENCHMARK(BM_ProcessStartToReady)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

// One ready session against our Java SDK for the in-process measures, with the notices the
// game shows; made once (a process has one SDK) and kept to the end.
struct ReadySession {
  static ReadySession& Get() {
    static ReadySession* ready = new ReadySession();
    return *ready;
  }
  ReadySession() : folder("session") {
    folder.Use();
    game::RegisterNoticeTemplates();
    game::NotificationOverlay::Install();
    session = game::LumenSdk::StartSession();
    ok = StepUntil(app, [&] { return session->Ready(); });
    game::Config::currCoin = game::Config::GetCoin();
  }
  BenchFolder folder;
  engine::HeadlessApp app;
  game::LumenSdk* session = nullptr;
  bool ok = false;
};

// Steps one frame, then waits for the next 1/60 s of the wall clock, as the window paces them.
void PacedStep(engine::HeadlessApp& app, Clock::time_point& next) {
  app.Step();
  next += std::chrono::microseconds(16667);
  std::this_thread::sleep_until(next);
}

// Buy to the granted coins published to the coin displays, with frames paced at 60 per second
// as on screen: the real time, and the frames it took in game time (1/60 s each). The payment
// sheet answers at once.
void BM_PurchaseToCoinsOnScreen(benchmark::State& state) {
  ReadySession& ready = ReadySession::Get();
  if (!ready.ok) {
    state.SkipWithError("the session did not become ready");
    return;
  }
  double totalFrames = 0;
  for (auto _ : state) {
    if (!StepUntil(ready.app, [&] { return ready.session->CanBuy(); })) {
      state.SkipWithError("the shop did not become free");
      break;
    }
    int before = game::Config::currCoin;
    auto start = Clock::now();
    Clock::time_point next = start;
    ready.session->Buy(game::PurchaserManager::Offers().at(0));
    int frames = 0;
    while (game::Config::currCoin == before && Clock::now() - start < std::chrono::seconds(20)) {
      PacedStep(ready.app, next);
      ++frames;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    totalFrames += frames;
  }
  state.counters["game_ms"] = totalFrames / static_cast<double>(state.iterations()) * 1000.0 / 60.0;
}
BENCHMARK(BM_PurchaseToCoinsOnScreen)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

// BuildSnapshot of a profile of about 150 kB (many recorded orders), as the SDK asks for it.
void BM_BuildSnapshot150kB(benchmark::State& state) {
  ReadySession& ready = ReadySession::Get();
  if (!ready.ok) {
    state.SkipWithError("the session did not become ready");
    return;
  }
  game::Json document = *game::LumenSave::Data();
  document["orders"] = game::Json::object();
  for (int i = 0; game::Json(document).dump().size() < 150'000; ++i)
    for (int j = 0; j < 100; ++j)
      document["orders"][std::to_string(i * 100 + j) + "0123456789abcdef0123456789ab"] = {
          {"owner", *game::LumenSave::Owner()}, {"productId", "coins_1000"}, {"coins", 1000}};
  game::LumenSave::Commit(document);
  game::ProfileProvider provider{engine::Ref<game::LumenSdk>(ready.session)};
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string snapshot = provider.BuildSnapshot();
    bytes = snapshot.size();
    benchmark::DoNotOptimize(snapshot);
  }
  state.counters["snapshot_kB"] = static_cast<double>(bytes) / 1000;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_BuildSnapshot150kB)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == kReadyChildFlag) return RunReadyChild(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
