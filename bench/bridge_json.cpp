// The bridge's JSONObject next to nlohmann::json on the same 10 kB payload (a profile snapshot
// with nested objects, arrays, numbers and escaped strings): reading the text, and writing the
// value back as compact text. Then the deepest document the reader accepts, with the thread
// stack that reading, writing and destroying it take.

#include <benchmark/benchmark.h>
#include <pthread.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk_bridge/json/JSONObject.h"

namespace {

std::string Payload() {
  nlohmann::json levels = nlohmann::json::array();
  for (int n = 1; levels.dump().size() < 9650; ++n)
    levels.push_back(
        {{"level", n}, {"stars", n % 4}, {"best", 1000.25 + n * 3.5}, {"won", n % 3 != 0}});
  nlohmann::json doc = {
      {"schemaVersion", 1},
      {"userId", "guest-3f2a9c1e8b7d4e6f"},
      {"wallet",
       {{"coins", 12450},
        {"itemCounts", {{"booster_1", 3}, {"booster_2", 0}}},
        {"savedAt", 1734567890123}}},
      {"note", "line one\nline \"two\"\tand a path C:\\orchard\\save — caf\xC3\xA9"},
      {"processedTransactions", {"txn-0001", "txn-0002", "redeem-77aa", "txn-0003"}},
      {"levels", levels},
  };
  return doc.dump();
}

const std::string& Text() {
  static const std::string text = Payload();
  return text;
}

void BM_JSONObjectRead(benchmark::State& state) {
  for (auto _ : state) {
    sdk_bridge::JSONObject value(Text());
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Text().size()));
  state.counters["payload_bytes"] = static_cast<double>(Text().size());
}
BENCHMARK(BM_JSONObjectRead)->Unit(benchmark::kMicrosecond);

void BM_NlohmannRead(benchmark::State& state) {
  for (auto _ : state) {
    nlohmann::json value = nlohmann::json::parse(Text());
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Text().size()));
}
BENCHMARK(BM_NlohmannRead)->Unit(benchmark::kMicrosecond);

void BM_JSONObjectWrite(benchmark::State& state) {
  sdk_bridge::JSONObject value(Text());
  for (auto _ : state) {
    std::string out = value.ToString();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Text().size()));
}
BENCHMARK(BM_JSONObjectWrite)->Unit(benchmark::kMicrosecond);

void BM_NlohmannWrite(benchmark::State& state) {
  nlohmann::json value = nlohmann::json::parse(Text());
  for (auto _ : state) {
    std::string out = value.dump();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Text().size()));
}
BENCHMARK(BM_NlohmannWrite)->Unit(benchmark::kMicrosecond);

std::string Deepest() {
  std::string text;
  for (int i = 0; i < sdk_bridge::JSONObject::kMaxDepth; ++i) text += "{\"a\":";
  text += "1";
  return text + std::string(sdk_bridge::JSONObject::kMaxDepth, '}');
}

// Bytes of thread stack that `work` touches: it runs on a thread whose stack was filled with
// a pattern, and the deepest byte no longer holding it marks the use.
double StackBytes(const std::function<void()>& work) {
  constexpr std::size_t kSize = 8 << 20;
  std::vector<unsigned char> stack(kSize, 0xA5);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstack(&attr, stack.data(), kSize);
  pthread_t thread;
  auto run = [](void* f) -> void* {
    (*static_cast<const std::function<void()>*>(f))();
    return nullptr;
  };
  pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&work));
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  std::size_t untouched = 0;
  while (untouched < kSize && stack[untouched] == 0xA5) ++untouched;
  return static_cast<double>(kSize - untouched);
}

void BM_JSONObjectReadDeepest(benchmark::State& state) {
  const std::string text = Deepest();
  for (auto _ : state) {
    sdk_bridge::JSONObject value(text);
    benchmark::DoNotOptimize(value);
  }
  double idle = StackBytes([] {});
  std::unique_ptr<sdk_bridge::JSONObject> value;
  state.counters["stack_read"] =
      StackBytes([&] { value = std::make_unique<sdk_bridge::JSONObject>(text); }) - idle;
  state.counters["stack_write"] =
      StackBytes([&] { benchmark::DoNotOptimize(value->ToString()); }) - idle;
  state.counters["stack_destroy"] = StackBytes([&] { value.reset(); }) - idle;
  state.counters["depth"] = sdk_bridge::JSONObject::kMaxDepth;
}
BENCHMARK(BM_JSONObjectReadDeepest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
