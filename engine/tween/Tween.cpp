/*
 * Carries out the calls made on tween and timeline handles. Each call locks the weak pointer and
 * changes nothing when the core is gone. Setters go through Configurable, then write straight into
 * the core, where later updates read the settings.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A finished core can still be held by its owner for a while, so a successful lock alone does not
// mean that it plays.
bool TweenHandle::IsActive() const {
  auto core = core_.lock();
  return core && core->Alive();
}

float TweenHandle::Duration() const {
  auto core = core_.lock();
  return core ? static_cast<float>(core->LoopDuration()) : 0;
}

void TweenHandle::Kill(bool complete) {
  auto core = core_.lock();
  if (!core || !core->Alive()) return;
  // Killing the child alone would not stop it: its timeline drives it through Goto, which does not
  // look at the child's own state.
  if (core->parent) {
    Debug::LogWarning(
        "Kill ignored: the tween is inside a timeline, which plays it. Kill the timeline "
        "instead (Sequence::Kill, or Tweens::Kill with the timeline's target).");
    return;
  }
  if (complete)
    core->Complete();
  else
    core->Kill();
}

// `timing` marks the settings that are closed once the tween is inside a timeline; ease, target
// and callback can still be changed there.
detail::TweenCore* TweenHandle::Configurable(const char* setting, bool timing) const {
  auto core = core_.lock();
  if (!core) return nullptr;
  if (timing && core->parent) {
    Debug::LogWarning(std::string(setting) +
                      " ignored: the tween is inside a timeline, which fixed its place, length "
                      "and clock when it was added. Call it before Append or Insert.");
    return nullptr;
  }
  return core.get();  // the system or the timeline keeps it alive past this call
}

void TweenHandle::ApplyDelay(float seconds) {
  if (auto* core = Configurable("SetDelay", true)) core->delay = std::max(seconds, 0.0f);
}

void TweenHandle::ApplyLoops(int count, LoopType type) {
  if (auto* core = Configurable("SetLoops", true)) {
    // Any negative count becomes −1 and 0 becomes 1, so −5 loops forever and 0 plays once.
    core->loops = count < 0 ? -1 : std::max(count, 1);
    core->loopType = type;
  }
}

void TweenHandle::ApplyUpdate(bool realTime) {
  if (auto* core = Configurable("SetUpdate", true)) core->realTime = realTime;
}

void TweenHandle::ApplyTarget(Object* target) {
  if (auto* core = Configurable("SetTarget", false)) core->SetTarget(target);
}

void TweenHandle::ApplyOnComplete(std::function<void()> callback) {
  if (auto* core = Configurable("OnComplete", false)) core->onComplete = std::move(callback);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (auto* core = Configurable("SetEase", false)) {
    core->ease = ease;
    core->overshoot = overshoot;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto* core = Configurable("SetRelative", false)) core->relative = relative;
  return *this;
}

}  // namespace engine
