/*
 * Measures frames, game time and wall time from a common starting point, which moves once, when
 * the first accepted scene opens.
 */
#include "engine/app/PlayClock.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

PlayClock::PlayClock(StartsWith startsWith) : startsWith_(std::move(startsWith)) {
  // Counting starts before any scene opens, so Report has figures even if no scene is ever
  // accepted.
  Restart();
  // The handler captures this, so the destructor has to remove it by its token.
  sceneToken_ = SceneManager::activeSceneChanged().Add([this](const Scene&, const Scene& opened) {
    // Once started, later scenes leave the count alone; an empty predicate accepts the first
    // scene.
    if (started_ || (startsWith_ && !startsWith_(opened))) return;
    started_ = true;
    scene_ = opened.name();
    Restart();
  });
}

PlayClock::~PlayClock() { SceneManager::activeSceneChanged().Remove(sceneToken_); }

void PlayClock::Restart() {
  frames_ = 0;
  gameStart_ = Time::time();
  wallStart_ = Clock::MonotonicNow();
}

std::string PlayClock::Report() const {
  const double game = Time::time() - gameStart_;
  const double wall = std::chrono::duration<double>(Clock::MonotonicNow() - wallStart_).count();
  char figures[160];
  std::snprintf(figures, sizeof figures, "%lld frames, %.3f game s in %.3f wall s",
                static_cast<long long>(frames_), game, wall);
  char ratio[64];
  // Game time over wall time: 90 s in 0.8 s gives 112.50x. With no wall time elapsed it prints 0
  // instead of dividing by zero.
  std::snprintf(ratio, sizeof ratio, " (%.2fx real time)", wall > 0 ? game / wall : 0.0);
  const std::string since = !started_ ? "the loop started" : "scene '" + scene_ + "' opened";
  return "Play time: " + std::string(figures) + " since " + since + ratio;
}

}  // namespace engine
