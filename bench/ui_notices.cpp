// The notice overlay with 3 notices on screen and 24 waiting: a whole frame (prune, present,
// paint, drawing the views: every call, or only where the frame changed, which for these
// still notices is nowhere), the overlay's own per-frame work, and a frame whose merge makes the
// overlay lay its notices out again (text measuring), which the cache otherwise avoids.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Time.h"
#include "game/ui/notices/NoticeTemplates.h"
#include "game/ui/notices/NotificationOverlay.h"
#include "game/ui/notices/NotificationPopup.h"

namespace {

using namespace engine;
using game::NotificationOverlay;
using game::NotificationPopup;

/// Fills the overlay: 3 visible, 24 waiting, none expiring.
NotificationOverlay& FillOverlay(HeadlessApp& app, NotificationPopup::Options& options) {
  game::RegisterNoticeTemplates();
  NotificationOverlay& overlay = NotificationOverlay::Install();
  options.Duration = 1e6f;
  options.MergeKey = "bench";
  options.MergeWindow = 1e6f;
  for (int i = 0; i < 3; ++i) {
    NotificationPopup::Options own = options;
    own.MergeKey = "visible" + std::to_string(i);
    NotificationPopup::Show("Notice number " + std::to_string(i), own);
    app.StepSeconds(0.13);
  }
  NotificationPopup::Options waiting;
  waiting.Duration = 1e6f;
  for (int i = 0; i < 24; ++i) NotificationPopup::Show("Waiting " + std::to_string(i), waiting);
  app.Step();
  return overlay;
}

void BM_NoticesFrame(benchmark::State& state) {
  HeadlessApp app({.redrawOnlyChanges = state.range(0) != 0});
  NotificationPopup::Options options;
  NotificationOverlay& overlay = FillOverlay(app, options);
  for (auto _ : state) app.Step();
  state.counters["visible"] = static_cast<double>(overlay.board().visible().size());
  state.counters["waiting"] = static_cast<double>(overlay.board().pending().size());
}
BENCHMARK(BM_NoticesFrame)
    ->ArgName("partial")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_NoticesTick(benchmark::State& state) {
  HeadlessApp app;
  NotificationPopup::Options options;
  NotificationOverlay& overlay = FillOverlay(app, options);
  for (auto _ : state) overlay.board().Tick(Time::unscaledTime());
}
BENCHMARK(BM_NoticesTick)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_NoticesTickWithRelayout(benchmark::State& state) {
  HeadlessApp app;
  NotificationPopup::Options options;
  NotificationOverlay& overlay = FillOverlay(app, options);
  NotificationPopup::Options merge;
  merge.MergeKey = "visible0";
  merge.MergeWindow = 1e6f;
  merge.Duration = 1e6f;
  int n = 0;
  for (auto _ : state) {
    NotificationPopup::Show(n++ % 2 ? "Notice number 0" : "Another line", merge);  // relayout
    overlay.board().Tick(Time::unscaledTime());
  }
}
BENCHMARK(BM_NoticesTickWithRelayout)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
