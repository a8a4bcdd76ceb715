// The cost of the Java interop itself (engine/java): starting the embedded JVM and the memory it
// adds, a plain call into Java, and a proxy round trip both ways (C++ → Java proxy → C++
// handler, and a Java thread calling a C++ handler).
//
// A JVM starts once per process, so its start is measured in child processes: this binary runs
// itself with --jvm-start-child, which starts the JVM, loads the SDK bridge class and prints
// the time and the resident memory added.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "engine/java/JavaObject.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/JavaVm.h"

namespace {

constexpr char kChildFlag[] = "--jvm-start-child";

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int RunJvmStartChild() {
  double before = ResidentMegabytes();
  auto start = std::chrono::steady_clock::now();
  engine::JavaVm::Start();
  double started = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  engine::JavaObject bridge("org.orchardtrio.orbit.OrbitBridge");
  double ready = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%f %f %f\n", started, ready, ResidentMegabytes() - before);
  return 0;
}

void BM_JvmStart(benchmark::State& state) {
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
    state.SkipWithError("cannot find this executable");
    return;
  }
  double rss = 0;
  double ready = 0;
  for (auto _ : state) {
    std::unique_ptr<FILE, int (*)(FILE*)> child(
        popen(("'" + std::string(self) + "' " + kChildFlag).c_str(), "r"), pclose);
    double started = 0;
    if (!child || std::fscanf(child.get(), "%lf %lf %lf", &started, &ready, &rss) != 3) {
      state.SkipWithError("the --jvm-start-child run printed nothing");
      return;
    }
    state.SetIterationTime(started);
  }
  state.counters["rss_added_MB"] = rss;
  state.counters["with_sdk_class_ms"] = ready * 1000;
}
BENCHMARK(BM_JvmStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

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
  if (argc > 1 && std::string(argv[1]) == kChildFlag) return RunJvmStartChild();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
