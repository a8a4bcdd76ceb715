/*
 * Implements a component's enabled state and its ownership of sequences. Each sequence's state is
 * shared between the component's own list, used to stop it, and the engine's list. Callers get
 * only a weak handle, so holding one keeps nothing alive.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() {
  // The engine's list shares these states, so dropping the component's own list would not end the
  // sequences.
  for (auto& s : coroutines_) s->Destroy();
}

Transform& Component::transform() const { return *state_.transform; }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the component is attached to an object, only the flag changes.
  if (gameObject_) Engine::Current().impl().SyncComponent(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !IsDestroying() && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::IsDestroying() const { return state_.destroyRequested || state_.objectDying; }

CoroutineHandle Component::StartCoroutine(Coroutine body) {
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                      (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive.");
    return {};
  }
  // Ended sequences are dropped from this list here, when another one starts.
  std::erase_if(coroutines_, [](const auto& s) { return s->finished || s->stopped; });
  auto state = std::make_shared<detail::CoroutineState>();
  state->body = std::move(body);
  state->leaf = state->body.handle_;
  state->owner = this;
  coroutines_.push_back(state);
  Engine::Current().impl().coroutines.push_back(state);
  // Both lists hold the state before the body first runs, so a body that stops all sequences of
  // its component also reaches itself.
  state->Resume();
  return CoroutineHandle(state);
}

void Component::StopCoroutine(const CoroutineHandle& handle) {
  auto state = handle.state_.lock();
  if (!state || state->owner != this) return;
  state->Destroy();
}

void Component::StopAllCoroutines() {
  auto all = std::move(coroutines_);
  coroutines_.clear();
  for (auto& s : all) s->Destroy();
}

void ComponentEvents::LogHookError(const Component& c, const char* hook, const char* what) {
  Debug::LogError(std::string("Exception in ") + hook + " of " + detail::DemangledName(typeid(c)) +
                  " on '" + (c.gameObject_ ? c.gameObject_->name() : std::string("?")) +
                  "': " + what);
}

}  // namespace engine
