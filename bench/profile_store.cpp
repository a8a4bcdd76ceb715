// The profile store on this machine's disk: one Set (copy, check, write, sync, rename, sync the
// folder) on a document with 50 progress keys and 1000 orders, with percentiles over every
// call; the same without the two syncs, to show what they cost; and Parse of that document.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "game/profile/LumenSave.h"

namespace {

using game::Json;
using game::LumenSave;

constexpr const char* kUser = "bench-player";

// A data directory under $TMPDIR (or /tmp), bound to one player holding the benchmark document.
class BoundStore {
 public:
  BoundStore() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/orchard-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    engine::Debug::SetEnabled(false);
    engine::Paths::SetPersistentDataPath(dir_);
    engine::PlayerPrefs::Reload();
    LumenSave::Unbind();
    LumenSave::Bind(kUser);
    LumenSave::Commit(Document());
  }
  ~BoundStore() {
    LumenSave::Unbind();
    std::filesystem::remove_all(dir_);
  }

  // 50 progress keys and 1000 orders.
  static Json Document() {
    const std::string owner = LumenSave::Digest(kUser);
    Json document = LumenSave::Empty(owner);
    document["walletAt"] = 1700000000000;
    Json& progress = document["progress"];
    progress["levelStar"] = R"(["1_3","2_3","3_2","4_1","5_3","6_2","7_3","8_3"])";
    for (int i = 0; progress.size() < 50; ++i) progress["key_" + std::to_string(i)] = i * 7;
    for (int i = 0; i < 1000; ++i) {
      char id[33];
      std::snprintf(id, sizeof id, "%032x", i * 2654435761u);
      document["orders"][id] = {{"owner", owner}, {"productId", "coin_1000"}, {"coins", 1000}};
    }
    return document;
  }

 private:
  std::string dir_;
};

// The real file layer without its two syncs.
class NoSyncFileSystem : public engine::FileSystem {
 public:
  void Sync(const Handle&) override {}
  void SyncDirectory(const std::string&) override {}
};

void Percentiles(benchmark::State& state, std::vector<double>& milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  auto at = [&](double q) {
    return milliseconds[static_cast<size_t>(q * (milliseconds.size() - 1))];
  };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = milliseconds.back();
}

void RunSets(benchmark::State& state) {
  BoundStore store;
  std::vector<double> milliseconds;
  int coins = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    LumenSave::Set("coin", ++coins);
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(elapsed.count());
  }
  state.counters["file_kB"] = static_cast<double>(LumenSave::Data()->dump().size()) / 1000.0;
  Percentiles(state, milliseconds);
}

void BM_SetWithSyncs(benchmark::State& state) { RunSets(state); }

void BM_SetWithoutSyncs(benchmark::State& state) {
  NoSyncFileSystem files;
  engine::FileSystem::Install(&files);
  RunSets(state);
  engine::FileSystem::Install(nullptr);
}

void BM_Parse(benchmark::State& state) {
  const std::string owner = LumenSave::Digest(kUser);
  const std::string text = BoundStore::Document().dump();
  for (auto _ : state) benchmark::DoNotOptimize(LumenSave::Parse(text, owner, false));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_SetWithSyncs)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetWithoutSyncs)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
