#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenSystem& TweenSystem::Current() {
  auto* system = Engine::Current().GetSystem<TweenSystem>();
  if (!system)
    throw std::logic_error(
        "This engine has no TweenSystem. Add one with "
        "engine.AddSystem(std::make_unique<engine::TweenSystem>()) before making tweens "
        "(HeadlessApp does).");
  return *system;
}

void TweenSystem::AdvanceTweens() {
  // How many tweens ahead the walk starts fetching a tween's fields, so that many cache misses
  // are in flight at once instead of one per tween.
  constexpr std::size_t kAhead = 8;
  const float gameDelta = Time::deltaTime();
  const float realDelta = Time::unscaledDeltaTime();
  // Callbacks may add tweens (appended past n, so they wait for the next phase) but never
  // remove any, so indices stay valid. The sweep also moves the tweens still playing to the
  // front, while each is at hand; finished ones stay in the list (callbacks may look through
  // it) until it ends. One that a later callback stops goes in the next phase.
  const std::size_t n = tweens_.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) tweens_[i + kAhead]->Prefetch();
    detail::TweenCore* tween = tweens_[i].get();
    if (!tween->parent) tween->Advance(gameDelta, realDelta);
    if (!tween->parent && tween->Alive()) std::swap(tweens_[kept++], tweens_[i]);
  }
  tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept),
                tweens_.begin() + static_cast<std::ptrdiff_t>(n));
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
  tweens_.push_back(std::move(tween));
}

int TweenSystem::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  int stopped = 0;
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<detail::TweenCore> tween = tweens_[i];
    if (tween->parent || !tween->Alive() || tween->target() != target) continue;
    ++stopped;
    if (complete)
      tween->Complete();
    else
      tween->Kill();
  }
  return stopped;
}

int TweenSystem::playingCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
    return !tween->parent && tween->Alive();
  }));
}

}  // namespace engine
