// Crossing the bridge between threads, in a real JVM, with the main loop stepping as fast as it
// can: an SDK event from a Java thread until the main-thread handler runs, and a blocking
// snapshot call from a Java thread until its answer is back. The engine has no modules (no
// rendering), so a frame costs next to nothing and the figures are the bridge's own; in the game
// a posted item also waits for the next frame's drain. Each iteration is timed by hand;
// p50/p99 are over every iteration of a run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Debug.h"
#include "engine/java/JavaActivity.h"
#include "engine/java/JavaObject.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/bridge/SnapshotProxy.h"

namespace {

using Clock = std::chrono::steady_clock;
using sdk_bridge::OrbitSdkBridge;

// Runs `send` on a second thread once per iteration while this (the main) thread steps frames
// until `done` says the iteration's work has arrived; `send` returns when it sent.
class CrossThreadTimer {
 public:
  explicit CrossThreadTimer(std::function<void()> send)
      : send_(std::move(send)), sender_([this] { Loop(); }) {}
  ~CrossThreadTimer() {
    stop_ = true;
    sender_.join();
  }

  /// Measures one iteration, in seconds: from just before the send until `arrived()` holds on
  /// this thread (checked after every frame and in between).
  template <class Arrived>
  double Measure(engine::Engine& engine, Arrived arrived) {
    go_ = true;
    while (go_ || !arrived()) engine.Step(1.0 / 60.0);
    return std::chrono::duration<double>(Clock::now() - sentAt_.load()).count();
  }

 private:
  void Loop() {
    while (!stop_) {
      if (!go_) continue;
      sentAt_ = Clock::now();
      go_ = false;
      send_();
    }
  }
  std::function<void()> send_;
  std::atomic<bool> go_{false};
  std::atomic<bool> stop_{false};
  std::atomic<Clock::time_point> sentAt_{};
  std::thread sender_;
};

void ReportPercentiles(benchmark::State& state, std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  auto at = [&](double q) { return seconds[static_cast<std::size_t>(q * (seconds.size() - 1))] * 1e6; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
}

struct BridgeSession {
  BridgeSession() {
    engine::Debug::SetEnabled(false);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "orchard-bridge-bench";
    std::filesystem::create_directories(dir);
    engine::JavaActivity::SetDataDirectory(dir.string());
    OrbitSdkBridge::SetBridgeClass("org.orchardtrio.orbit.testing.ScriptedOrbitBridge");
    if (!OrbitSdkBridge::Initialize("{}")) throw std::runtime_error("the bridge did not start");
  }
  ~BridgeSession() { OrbitSdkBridge::ResetForColdStart(); }
  engine::Engine engine;
};

void BM_EventRoundTrip(benchmark::State& state) {
  BridgeSession session;
  std::atomic<long> handled{0};
  auto token = OrbitSdkBridge::OnEvent().Add([&](const std::string&, const std::string&) { ++handled; });
  engine::JavaObject scripted = OrbitSdkBridge::BridgeObject();
  // The scripted bridge calls its HostEventListener on the calling thread, inside Java.
  CrossThreadTimer timer([&] { scripted.Call("sendEvent", "Tick", R"({"seq":1})"); });
  std::vector<double> samples;
  long expected = 0;
  for (auto _ : state) {
    ++expected;
    double seconds = timer.Measure(session.engine, [&] { return handled.load() == expected; });
    state.SetIterationTime(seconds);
    samples.push_back(seconds);
  }
  OrbitSdkBridge::OnEvent().Remove(token);
  ReportPercentiles(state, samples);
}
BENCHMARK(BM_EventRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond);

class FixedProvider : public sdk_bridge::OrbitSdkSnapshotProvider {
 public:
  std::string BuildSnapshot() override { return R"({"schemaVersion":1,"wallet":{"coins":120}})"; }
  void ApplySnapshot(const std::string&) override {}
};

void BM_BlockingSnapshotCall(benchmark::State& state) {
  BridgeSession session;
  auto proxy = std::make_shared<sdk_bridge::SnapshotProxy>(std::make_shared<FixedProvider>());
  engine::JavaObject provider = proxy->Object();
  std::atomic<long> answered{0};
  // Java calls the proxy's buildSnapshot through its interface, on the sending thread.
  CrossThreadTimer timer([&] {
    if (!provider.Call<std::string>("buildSnapshot").empty()) ++answered;
  });
  std::vector<double> samples;
  long expected = 0;
  for (auto _ : state) {
    ++expected;
    double seconds = timer.Measure(session.engine, [&] { return answered.load() == expected; });
    state.SetIterationTime(seconds);
    samples.push_back(seconds);
  }
  ReportPercentiles(state, samples);
}
BENCHMARK(BM_BlockingSnapshotCall)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
