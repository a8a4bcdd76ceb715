// The cost of the Java interop itself (engine/java): starting the embedded JVM and the memory it
// adds, the game's start with it, a plain call into Java, and a proxy round trip both ways (C++ →
// Java proxy → C++ handler, and a Java thread calling a C++ handler).
//
// A JVM starts once per process, so starts are measured in child processes: this binary runs
// itself with a child flag and reads what the child prints.
//   --jvm-start-child: starts the JVM, loads the SDK bridge class, prints the time each took and
//     the resident memory added.
//   --sdk-sample-child DIR: runs what `orchard-trio --headless --scene SdkSample --data-dir DIR`
//     runs, and prints the monotonic clock when the first frame was drawn and when the SDK was
//     ready (the scene's buy button active). The parent counts from just before it spawned the
//     child, so loading the executable and its libraries counts too.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/java/JavaActivity.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/JavaVm.h"
#include "game/content/GameContent.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kJvmStartFlag[] = "--jvm-start-child";
constexpr char kSdkSampleFlag[] = "--sdk-sample-child";

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

int RunJvmStartChild() {
  double before = ResidentMegabytes();
  auto start = Clock::now();
  engine::JavaVm::Start();
  double started = SecondsSince(start);
  engine::JavaObject bridge("org.orchardtrio.orbit.OrbitBridge");
  std::printf("%f %f %f\n", started, SecondsSince(start), ResidentMegabytes() - before);
  return 0;
}

// The moments a child reports, in the order it prints them.
enum class Moment { kFirstFrame, kFirstFrameWithJvm, kSdkReady };
constexpr int kMoments = 3;

int RunSdkSampleChild(const char* dataDir) {
  engine::Debug::SetEnabled(false);  // as the game runs without --log
  engine::Paths::SetPersistentDataPath(dataDir);
  engine::JavaActivity::SetDataDirectory(engine::Paths::PersistentDataPath());
  engine::Paths::SetAssetsPath(ORCHARD_ASSETS_DIR);
  engine::HeadlessApp app;
  game::RegisterGameContent();
  engine::SceneManager::LoadScene("SdkSample");
  std::vector<long long> moments;
  auto reached = [&](Moment moment) {
    if (moments.size() == static_cast<std::size_t>(moment))
      moments.push_back(Clock::now().time_since_epoch().count());
  };
  constexpr int kFrameLimit = 60 * 30;  // the scene paces its frames to the wall clock
  for (int frame = 0; frame < kFrameLimit; ++frame) {
    app.Step();
    reached(Moment::kFirstFrame);
    if (engine::JavaVm::IsRunning()) reached(Moment::kFirstFrameWithJvm);
    engine::GameObject* button = engine::GameObject::Find("btnBuyCoins");
    if (button && button->activeInHierarchy()) {
      reached(Moment::kSdkReady);
      for (long long at : moments) std::printf("%lld ", at);
      std::fflush(stdout);
      std::_Exit(0);  // the SDK's threads keep running: no exit handlers
    }
  }
  std::fprintf(stderr, "SdkSample: the SDK was not ready after %d frames\n", kFrameLimit);
  return 1;
}

void BM_JvmStart(benchmark::State& state) {
  double rss = 0;
  double ready = 0;
  for (auto _ : state) {
    Clock::time_point spawned;
    std::optional<std::string> out = bench::RunSelf({kJvmStartFlag}, spawned);
    double started = 0;
    if (!out || std::sscanf(out->c_str(), "%lf %lf %lf", &started, &ready, &rss) != 3) {
      state.SkipWithError("the --jvm-start-child run failed");
      return;
    }
    state.SetIterationTime(started);
  }
  state.counters["rss_added_MB"] = rss;
  state.counters["with_sdk_class_ms"] = ready * 1000;
}
BENCHMARK(BM_JvmStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Process start to a moment of SdkSample's start, signed in to the account that an untimed
// first run created: its first frame, the first frame drawn with the JVM running, the SDK ready.
// One child per repetition, so that the median of the repetitions is the median start.
void BM_SdkSampleStart(benchmark::State& state, Moment moment) {
  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("orchard-bench-sdk-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  Clock::time_point spawned;
  if (!bench::RunSelf({kSdkSampleFlag, data.string()}, spawned)) {
    state.SkipWithError("the --sdk-sample-child run failed");
    return;
  }
  for (auto _ : state) {
    std::optional<std::string> out = bench::RunSelf({kSdkSampleFlag, data.string()}, spawned);
    long long at[kMoments] = {};
    if (!out || std::sscanf(out->c_str(), "%lld %lld %lld", &at[0], &at[1], &at[2]) != kMoments) {
      state.SkipWithError("the --sdk-sample-child run failed");
      break;
    }
    Clock::time_point reached{Clock::duration(at[static_cast<int>(moment)])};
    state.SetIterationTime(std::chrono::duration<double>(reached - spawned).count());
  }
  std::filesystem::remove_all(data);
}
void SdkSampleRuns(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Iterations(1)->Repetitions(11)->ReportAggregatesOnly();
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_SdkSampleStart, first_frame, Moment::kFirstFrame)->Apply(SdkSampleRuns);
BENCHMARK_CAPTURE(BM_SdkSampleStart, first_frame_with_jvm, Moment::kFirstFrameWithJvm)
    ->Apply(SdkSampleRuns);
BENCHMARK_CAPTURE(BM_SdkSampleStart, sdk_ready, Moment::kSdkReady)->Apply(SdkSampleRuns);

void BM_CallJavaMethod(benchmark::State& state) {
  engine::JavaObject list("java.util.ArrayList");
  for (auto _ : state) benchmark::DoNotOptimize(list.Call<int>("size"));
}
BENCHMARK(BM_CallJavaMethod);

void BM_CallJavaStringMethod(benchmark::State& state) {
  engine::JavaObject builder = engine::JavaObject::New("java.lang.StringBuilder", "orchard");
  for (auto _ : state) benchmark::DoNotOptimize(builder.Call<std::string>("toString"));
}
BENCHMARK(BM_CallJavaStringMethod);

class Adder : public engine::JavaProxy {
 public:
  Adder() : JavaProxy({"java.util.function.IntBinaryOperator"}) {
    On("applyAsInt", [](const engine::JavaArgs& args) {
      return engine::JavaValue(args[0].As<int>() + args[1].As<int>());
    });
  }
};

// C++ calls the Java proxy object, which calls back into the C++ handler.
void BM_ProxyRoundTripFromCpp(benchmark::State& state) {
  auto adder = std::make_shared<Adder>();
  engine::JavaObject object = adder->Object();
  for (auto _ : state) benchmark::DoNotOptimize(object.Call<int>("applyAsInt", 1, 2));
}
BENCHMARK(BM_ProxyRoundTripFromCpp);

class Sink : public engine::JavaProxy {
 public:
  Sink() : JavaProxy({"org.orchardtrio.testing.JavaThreads$Sink"}) {
    On("accept", [](const engine::JavaArgs&) { return engine::JavaValue(); });
  }
};

// A Java thread calls the C++ handler in a loop; the time is per call.
void BM_ProxyCallFromJavaThread(benchmark::State& state) {
  constexpr int kCalls = 100000;
  auto sink = std::make_shared<Sink>();
  engine::JavaObject object = sink->Object();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine::JavaObject::CallStatic("org.orchardtrio.testing.JavaThreads", "hammer", object, 1,
                                   kCalls);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kCalls);
  }
}
BENCHMARK(BM_ProxyCallFromJavaThread)->UseManualTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == kJvmStartFlag) return RunJvmStartChild();
  if (argc > 2 && std::string(argv[1]) == kSdkSampleFlag) return RunSdkSampleChild(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
