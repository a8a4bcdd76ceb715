/*
 * Runs the frame loop and the object lifecycle behind it. Step advances the clocks, then takes the
 * phases in a fixed order from app events to rendering. Activation, enabling and construction
 * funnel through SyncComponent, which brings a component into line with its object by calling
 * Enable or Disable; these fill the call lists and the start queue that the phases read. Destroy
 * requests are only queued, and RunDestroyPass frees the memory, so hooks can still reach objects
 * doomed in the same frame. The static facades at the end work on the same Impl through
 * Engine::Current().
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

// The hidden owner of sequences that must outlive scenes.
class CoroutineRunner final : public Component {
 public:
  bool operator==(const CoroutineRunner&) const = default;
};

template <class T>
std::vector<T> Take(std::vector<T>& v) {
  // Swapping the queue out lets hooks append to it while the caller walks the old contents;
  // walking the queue itself would break when it grows.
  std::vector<T> out;
  out.swap(v);
  return out;
}

// Depth first with parents ahead of children, which is also the order in which RunDestroyPass
// disables, notifies and frees a subtree.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (int i = 0; i < go->transform().childCount(); ++i)
    CollectSubtree(&go->transform().GetChild(i)->gameObject(), out);
}

}  // namespace

std::size_t detail::NextSystemSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

// ── Engine ──────────────────────────────────────────────────────────────────────────────

Engine::Engine() : impl_(std::make_unique<Impl>(*this)), mainThread_(std::this_thread::get_id()) {
  if (g_current) {
    std::fprintf(stderr,
                 "engine: a second Engine was created while one exists; destroy the first.\n");
    std::abort();
  }
  g_current = this;
  impl_->activeScene.name_ = "";
  impl_->persistentScene.name_ = "DontDestroyOnLoad";
}

// The order matters: Shutdown runs hooks that may still ask for systems or for Engine::Current(),
// and RunDestroyPass calls Current() itself, so the systems go next and the global pointer is
// cleared last.
Engine::~Engine() {
  Shutdown();
  systems_.clear();
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) {
    std::fprintf(stderr,
                 "engine: no engine exists. Create an engine::Engine (tests: engine::HeadlessApp) "
                 "before creating objects or reading the clocks.\n");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::QueuePause(bool paused) {
  impl_->appEvents.push_back(paused ? Impl::AppEvent::Pause : Impl::AppEvent::Resume);
}

void Engine::QueueFocus(bool focused) {
  impl_->appEvents.push_back(focused ? Impl::AppEvent::FocusGained : Impl::AppEvent::FocusLost);
}

// Moves only the unscaled clock; the frame count, game time and both deltas keep their values.
void Engine::AdvanceRealTime(double seconds) { impl_->unscaledTime += seconds; }

void Engine::Step(double realDeltaSeconds) {
  Impl& s = *impl_;
  ++s.frame;
  s.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
  s.unscaledTime += realDeltaSeconds;
  // The cap applies before the scale. With a real delta of 0.02 below the cap and a timeScale of
  // 0.5, deltaTime is 0.01 while unscaledDeltaTime stays 0.02.
  s.deltaTime = std::min(s.unscaledDeltaTime, Time::maximumDeltaTime) * s.timeScale;
  s.gameTime += s.deltaTime;

  s.DeliverAppEvents();
  for (auto& sys : systems_) sys->DispatchInput();
  s.RunStarts();
  s.RunUpdates(s.updates, false);
  for (auto& sys : systems_) sys->AdvanceTweens();
  s.ResumeCoroutines();
  s.RunUpdates(s.lateUpdates, true);
  for (auto& sys : systems_) sys->RunTriggerPass();

  s.RunDestroyPass();
  // A load asked for during frame 10 by LoadScene has notBeforeFrame 10 and happens at the end of
  // that Step; one from LoadSceneAsync has 11 and waits for the next.
  if (s.pendingLoad && s.frame >= s.pendingLoad->notBeforeFrame) {
    Impl::PendingLoad load = *s.pendingLoad;
    // Cleared before loading, so that a load requested by a hook or builder during this one is
    // kept for a later frame instead of being wiped.
    s.pendingLoad.reset();
    for (auto& sys : systems_) sys->OnSceneUnloading();
    s.LoadSceneNow(load.index);
    if (load.operation) load.operation->done = true;
  }
  // Done after the destroy pass and the load have changed the lists, and before drawing, when no
  // phase of this Step is walking them.
  s.CompactLists();

  for (auto& sys : systems_) sys->Render();
  for (auto& sys : systems_) sys->DrawOverlay();
}

void Engine::RunOnGUI() {
  Impl& s = *impl_;
  // The count is read once, so entries that OnGUI hooks append past it are not visited in this
  // call.
  std::size_t n = s.guis.size();
  for (std::size_t i = 0; i < n; ++i) {
    const detail::CallList::Entry& e = s.guis[i];
    if (s.Callable(e)) ComponentEvents::Gui(*e.component);
  }
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before any hook runs, so a hook that calls Shutdown again returns at once.
  shutDown_ = true;
  Impl& s = *impl_;
  // Walks a snapshot because a quit hook may enable or disable components; live is tested again
  // for those an earlier hook switched off.
  for (Component* c : s.live.Snapshot())
    if (c->state_.live)
      ComponentEvents::Guard(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  for (auto* scene : {&s.activeScene, &s.persistentScene})
    for (GameObject* root : std::vector<GameObject*>(scene->roots_)) s.RequestDestroy(root);
  s.RunDestroyPass();
  s.coroutines.clear();
}

// Built on first use and moved to the persistent scene, so scene loads leave it alone. If it is
// destroyed anyway, RunDestroyPass resets runnerObject and the next call builds a new one.
Component& Engine::persistentRunner() {
  Impl& s = *impl_;
  if (!s.runnerObject) {
    s.runnerObject = GameObject::Create("[Sequence Runner]");
    s.runnerObject->AddComponent<CoroutineRunner>();
    DontDestroyOnLoad(s.runnerObject);
  }
  return *s.runnerObject->GetComponent<CoroutineRunner>();
}

// ── Lifecycle ───────────────────────────────────────────────────────────────────────────

bool Engine::Impl::Callable(const detail::CallList::Entry& e) const {
  return e.component && Callable(e.component);
}

// A component stays live until RunDestroyPass disables it, so the two destroy flags are what stops
// its callbacks between the request and the end of the frame.
bool Engine::Impl::Callable(Component* c) const {
  const detail::LifeState& s = c->state_;
  return s.live && !s.destroyRequested && !s.objectDying;
}

GameObject* Engine::Impl::CreateObject(std::string name, Transform* parent,
                                       std::unique_ptr<Transform> transform,
                                       GameObject::Cloner cloner, bool activeSelf) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
  GameObject* go = owned.get();
  // cloners_ runs parallel to components_, with the transform at index 0; whoever adds or removes
  // a component must change both at the same index.
  go->cloners_.push_back(cloner);
  go->activeSelf_ = activeSelf;
  // The object's own position in the registry, which lets RunDestroyPass remove it without a
  // search.
  go->registryIndex_ = objects.size();
  objects.push_back(std::move(owned));
  // SyncComponent skips transforms, so the flag is set by hand; without it the destroy pass would
  // take the transform for one that never woke and skip its destroy hooks.
  go->transform_->state_.awoken = true;
  if (parent) {
    go->transform_->AttachTo(parent);
  } else {
    go->scene_ = &activeScene;
    activeScene.roots_.push_back(go);
  }
  go->UpdateDying();
  go->activeInHierarchy_ = activeSelf && (!parent || parent->gameObject().activeInHierarchy_);
  return go;
}

// Compares what the component should be with what it is and runs the hooks for the difference.
// Calling it again with nothing changed does nothing, so callers may sync freely.
void Engine::Impl::SyncComponent(Component* c) {
  if (c->state_.destroyRequested || c == c->gameObject_->transform_) return;
  GameObject* go = c->gameObject_;
  if (!go->activeInHierarchy_ || go->dying_) {
    if (c->state_.live) Disable(c);
    return;
  }
  if (constructionDepth > 0) {
    // Compares with the last entry only, so an object can be queued twice when others come
    // between; the second sync then finds nothing left to do.
    if (deferred.empty() || deferred.back() != go) deferred.push_back(go);
    return;
  }
  if (!c->state_.awoken) {
    // Set before the hook, so an Awake that toggles its own object cannot cause a second Awake.
    // Awake also runs for a disabled component, since enabled_ is read only afterwards.
    c->state_.awoken = true;
    ComponentEvents::Guard(*c, "Awake", [c] { c->Awake(); });
    // Awake may have deactivated or destroyed the object, in which case OnEnable must not follow.
    if (!go->activeInHierarchy_ || go->dying_ || c->state_.destroyRequested) return;
  }
  if (c->enabled_ && !c->state_.live)
    Enable(c);
  else if (!c->enabled_ && c->state_.live)
    Disable(c);
}

// Starts at 1 because index 0 holds the transform.
void Engine::Impl::SyncObject(GameObject* go) {
  // Hooks may add components; index so that new ones are synced too.
  for (std::size_t i = 1; i < go->components_.size(); ++i) SyncComponent(go->components_[i].get());
}

void Engine::Impl::PropagateActive(GameObject* go) {
  const Transform* parent = go->transform_->parent();
  bool now = go->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Descendants depend on this object only through this flag, so an unchanged value ends the
  // recursion. A child with activeSelf_ off therefore stays inactive, with its whole subtree, when
  // its parent is activated.
  if (now == go->activeInHierarchy_) return;
  go->activeInHierarchy_ = now;
  SyncObject(go);
  // A copy, since the hooks run below may reparent children and change the list. Each child
  // recomputes its state from its current parent, so a hook that flips activation midway still
  // leaves a consistent result.
  auto children = go->transform_->children_;
  for (Transform* child : children) PropagateActive(&child->gameObject());
}

void Engine::Impl::Enable(Component* c) {
  // The flag and the lists are set before the hooks, so an OnEnable that disables its own
  // component finds everything in place for Disable to undo.
  c->state_.live = true;
  live.Add(c);
  // calls is a bit mask indexed by list id: the list with id 2 takes the component only if the bit
  // worth 4 is set.
  for (detail::CallList* list : {&updates, &lateUpdates, &guis})
    if (c->state_.calls & (1u << list->id())) list->Add(c);
  ComponentEvents::Guard(*c, "OnEnable", [c] {
    c->OnEngineEnable();
    c->OnEnable();
  });
  // OnEnable may have disabled the component again, hence the live test. inStartQueue keeps a
  // component that is toggled off and on before its Start from being queued twice.
  if (!c->state_.started && c->state_.live && !c->state_.inStartQueue) {
    c->state_.inStartQueue = true;
    startQueue.push_back(c);
  }
}

// Leaves the start queue alone; RunStarts skips an entry that is no longer callable. The engine
// hook runs last here and first in Enable, so it brackets the user hook.
void Engine::Impl::Disable(Component* c) {
  c->state_.live = false;
  for (detail::CallList* list : {&live, &updates, &lateUpdates, &guis}) list->Remove(c);
  c->StopAllCoroutines();
  ComponentEvents::Guard(*c, "OnDisable", [c] {
    c->OnDisable();
    c->OnEngineDisable();
  });
}

void Engine::Impl::EndConstruction() {
  // Only the outermost scope releases the waiting objects. The depth is already 0 by then, so
  // SyncComponent runs their hooks instead of deferring them again.
  if (--constructionDepth > 0) return;
  auto pending = Take(deferred);
  for (GameObject* go : pending) SyncObject(go);
}

void Engine::Impl::RequestDestroy(GameObject* go) {
  if (go->destroyRequested_) return;
  go->destroyRequested_ = true;
  // Marks the object as dying at once, which silences callbacks, while the memory stays valid
  // until RunDestroyPass.
  go->UpdateDying();
  destroyQueue.push_back(go);
  Engine::Current().NoteHierarchyChange();
}

void Engine::Impl::RequestDestroy(Component* c) {
  if (c->state_.destroyRequested) return;
  c->state_.destroyRequested = true;
  componentDestroyQueue.push_back(c);
  Engine::Current().NoteHierarchyChange();
}

void Engine::Impl::RunDestroyPass() {
  std::vector<GameObject*> doomed;
  std::vector<Component*> doomedComponents;
  // Hooks may destroy more; every hook of the pass runs before anything is freed.
  while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
    std::vector<GameObject*> batch;
    for (GameObject* go : Take(destroyQueue)) {
      const Transform* parent = go->transform_->parent();
      // If a parent and its child are both queued, only the parent is collected, and its subtree
      // already holds the child. Listing the child twice would free it twice.
      bool coveredByAncestor = false;
      for (const Transform* p = parent; p; p = p->parent())
        if (p->gameObject().destroyRequested_) coveredByAncestor = true;
      if (!coveredByAncestor) CollectSubtree(go, batch);
    }
    std::vector<Component*> comps;
    for (Component* c : Take(componentDestroyQueue))
      if (!c->gameObject_->dying_) comps.push_back(c);

    for (GameObject* go : batch) {
      // Descendants get the mark as well, so a hook that destroys one of them does not queue it
      // again for the next round.
      go->destroyRequested_ = true;
      go->SetDying(true);
      for (auto& c : go->components_)
        if (c->state_.live) Disable(c.get());
    }
    for (Component* c : comps)
      if (c->state_.live) Disable(c);
    // Skips components that never woke, and uses freed to keep OnDestroy to one call. It runs only
    // after the whole batch has been disabled.
    auto destroyHook = [](Component* c) {
      if (!c->state_.awoken || c->state_.freed) return;
      c->state_.freed = true;
      ComponentEvents::Guard(*c, "OnDestroy", [c] {
        c->OnEngineDestroy();
        c->OnDestroy();
      });
    };
    // Indexed loops, because a destroy hook may add components and make the vector reallocate.
    for (GameObject* go : batch)
      for (std::size_t i = 0; i < go->components_.size(); ++i)
        destroyHook(go->components_[i].get());
    for (Component* c : comps) destroyHook(c);
    doomed.insert(doomed.end(), batch.begin(), batch.end());
    doomedComponents.insert(doomedComponents.end(), comps.begin(), comps.end());
  }
  if (doomed.empty() && doomedComponents.empty()) return;
  // Components that never started may still wait in the start queue; every component of the
  // pass that woke is marked freed by now.
  std::erase_if(startQueue, [](const Component* c) { return c->state_.freed; });

  for (Component* c : doomedComponents) {
    GameObject* go = c->gameObject_;
    for (std::size_t i = 0; i < go->components_.size(); ++i)
      if (go->components_[i].get() == c) {
        // Held until both parallel lists are shortened, so the component's destructor runs when
        // they match again.
        auto owned = std::move(go->components_[i]);
        go->components_.erase(go->components_.begin() + static_cast<std::ptrdiff_t>(i));
        go->cloners_.erase(go->cloners_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
  }
  // Unlink every doomed object from survivors first, then free them all.
  for (GameObject* go : doomed) {
    Transform* parent = go->transform_->parent();
    // A doomed parent's child list goes away with it, so only a surviving parent or the scene's
    // root list needs the entry removed.
    if (parent && !parent->gameObject().dying_) {
      std::erase(parent->children_, go->transform_);
    } else if (!parent && go->scene_) {
      std::erase(go->scene_->roots_, go);
    }
    if (go == runnerObject) runnerObject = nullptr;
  }
  for (GameObject* go : doomed) {
    std::size_t index = go->registryIndex_;
    // Swap and pop: with five objects and index 1, the last one moves from 4 to 1 and has its
    // registryIndex_ updated. The doomed object is destroyed after pop_back, when the registry is
    // consistent again.
    std::swap(objects[index], objects.back());
    objects[index]->registryIndex_ = index;
    auto owned = std::move(objects.back());
    objects.pop_back();
  }
  Engine::Current().NoteHierarchyChange();
  std::erase_if(coroutines, [](const auto& s) { return s->stopped || s->finished; });
}

void Engine::Impl::CompactLists() {
  for (detail::CallList* list : {&live, &updates, &lateUpdates, &guis}) list->Compact();
}

// ── Frame phases ────────────────────────────────────────────────────────────────────────

void Engine::Impl::DeliverAppEvents() {
  // Taking the queue means that events queued by a handler wait for the next frame. Every
  // component gets one event before the next is delivered, so a pause and a resume arrive in
  // order.
  for (AppEvent e : Take(appEvents)) {
    for (Component* c : live.Snapshot()) {
      if (!Callable(c)) continue;
      switch (e) {
        case AppEvent::Pause:
        case AppEvent::Resume:
          ComponentEvents::Guard(*c, "OnApplicationPause",
                                 [c, e] { c->OnApplicationPause(e == AppEvent::Pause); });
          break;
        case AppEvent::FocusLost:
        case AppEvent::FocusGained:
          ComponentEvents::Guard(*c, "OnApplicationFocus",
                                 [c, e] { c->OnApplicationFocus(e == AppEvent::FocusGained); });
          break;
      }
    }
  }
}

void Engine::Impl::RunStarts() {
  // Repeats until the queue stays empty, so that components enabled by a Start hook start in this
  // phase too.
  while (!startQueue.empty()) {
    for (Component* c : Take(startQueue)) {
      // Cleared before the skip test; otherwise a component skipped while disabled could not be
      // queued by a later Enable.
      c->state_.inStartQueue = false;
      if (c->state_.started || !Callable(c)) continue;  // re-queued when it is enabled again
      c->state_.started = true;
      ComponentEvents::Guard(*c, "Start", [c] { c->Start(); });
    }
  }
}

void Engine::Impl::RunUpdates(const detail::CallList& list, bool late) {
  // Fetch what each call touches well ahead of it, so that many cache misses are in flight at
  // once instead of one per call.
  constexpr std::size_t kAhead = 16;
  std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    // With n at 20, steps 0 to 3 prefetch entries 16 to 19; the first 16 entries get no prefetch.
    if (i + kAhead < n) list.Prefetch(i + kAhead);
    const detail::CallList::Entry& e = list[i];
    // A component enabled during this phase has not started yet, so it waits for the next frame's
    // RunStarts.
    if (!Callable(e) || !e.component->state_.started) continue;
    Component* c = e.component;
    if (late)
      ComponentEvents::Guard(*c, "LateUpdate", [c] { c->LateUpdate(); });
    else
      ComponentEvents::Guard(*c, "Update", [c] { c->Update(); });
  }
}

void Engine::Impl::ResumeCoroutines() {
  // Sequences appended while others resume lie past this count and first run in the next frame.
  std::size_t n = coroutines.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A copy of the handle, not a reference, because resuming may start sequences and reallocate
    // the vector.
    auto state = coroutines[i];
    if (state->stopped || state->finished || !Callable(state->owner)) continue;
    // A condition that throws ends its sequence: polling it again would only repeat the error.
    bool ready = false;
    // Cleared only by the last statement of the guarded lambda, so it remains true when Ready()
    // throws and Guard swallows the exception.
    bool threw = true;
    ComponentEvents::Guard(*state->owner, "a sequence's wait condition (the sequence ends)", [&] {
      ready = state->Ready();
      threw = false;
    });
    if (threw)
      state->Destroy();
    else if (ready)
      state->Resume();
  }
  std::erase_if(coroutines, [](const auto& s) { return s->stopped || s->finished; });
}

// ── Scenes ──────────────────────────────────────────────────────────────────────────────

int Engine::Impl::SceneIndex(std::string_view name) const {
  // The first match wins when two scenes share a name.
  for (std::size_t i = 0; i < sceneDefs.size(); ++i)
    if (sceneDefs[i].name == name) return static_cast<int>(i);
  return -1;
}

void Engine::Impl::RequestLoad(int index, std::int64_t notBeforeFrame,
                               std::shared_ptr<AsyncOperation::State> operation) {
  if (index < 0 || index >= static_cast<int>(sceneDefs.size())) {
    Debug::LogError("Scene with build index " + std::to_string(index) +
                    " couldn't be loaded: it is not registered (SceneManager::RegisterScene).");
    return;
  }
  // The latest valid request replaces a waiting one, while a bad index returns above and leaves it
  // in place.
  pendingLoad = PendingLoad{index, notBeforeFrame, std::move(operation)};
}

void Engine::Impl::LoadSceneNow(int index) {
  // Carries only the name and index, since the old scene's objects are gone by the time listeners
  // receive it.
  Scene old;
  old.name_ = activeScene.name_;
  old.buildIndex_ = activeScene.buildIndex_;
  for (GameObject* root : std::vector<GameObject*>(activeScene.roots_)) RequestDestroy(root);
  RunDestroyPass();
  activeScene.roots_.clear();
  activeScene.name_ = sceneDefs[index].name;
  activeScene.buildIndex_ = index;
  // Entries already queued, such as persistent components, keep their places; only those the
  // builder adds are sorted.
  std::size_t firstStart = startQueue.size();
  {
    // Holds back Awake and OnEnable until the builder is done. They run at the closing brace, even
    // after a caught exception, and fill the start queue that is sorted next.
    ConstructionScope scope;
    try {
      sceneDefs[index].builder();
    } catch (const std::exception& e) {
      Debug::LogError("Building scene '" + activeScene.name_ + "' failed: " + e.what());
    }
  }
  OrderStartsByHierarchy(firstStart);
  activeSceneChanged.Emit(old, activeScene);
}

void Engine::Impl::OrderStartsByHierarchy(std::size_t first) {
  if (startQueue.size() - first < 2) return;
  std::unordered_map<const GameObject*, std::size_t> rank;
  std::function<void(const GameObject*)> visit = [&](const GameObject* go) {
    // Depth-first numbering: a root A with child B, followed by a root C, gets 0, 1 and 2. A
    // component in slot 2 of A has key (0, 2) and starts before one in slot 1 of B with (1, 1).
    rank.emplace(go, rank.size());
    for (const Transform* child : go->transform_->children_) visit(&child->gameObject());
  };
  for (auto* scene : {&activeScene, &persistentScene})
    for (const GameObject* root : scene->roots_) visit(root);
  auto key = [&](const Component* c) {
    const GameObject* go = c->gameObject_;
    auto found = rank.find(go);
    std::size_t slot = 0;
    while (slot < go->components_.size() && go->components_[slot].get() != c) ++slot;
    // Objects found in neither scene rank after all others.
    return std::pair(found == rank.end() ? rank.size() : found->second, slot);
  };
  // Keys are computed once up front, as each one scans the object's component list.
  std::vector<std::pair<std::pair<std::size_t, std::size_t>, Component*>> keyed;
  for (std::size_t i = first; i < startQueue.size(); ++i)
    keyed.emplace_back(key(startQueue[i]), startQueue[i]);
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) startQueue[first + i] = keyed[i].second;
}

void Engine::Impl::ForEachActive(const std::function<bool(GameObject&)>& visit) {
  Walk(visit, true);
}

void Engine::Impl::ForEachObject(const std::function<void(GameObject&)>& visit) {
  Walk(
      [&](GameObject& go) {
        visit(go);
        return true;
      },
      false);
}

// A false from the visitor ends the whole walk, while an inactive object only cuts off its own
// subtree. The child and root lists are iterated in place, so the visitor must not change them.
void Engine::Impl::Walk(const std::function<bool(GameObject&)>& visit, bool activeOnly) {
  std::function<bool(GameObject*)> walk = [&](GameObject* go) {
    if (activeOnly && !go->activeInHierarchy()) return true;
    if (!visit(*go)) return false;
    for (Transform* child : go->transform_->children_)
      if (!walk(&child->gameObject())) return false;
    return true;
  };
  for (auto* scene : {&activeScene, &persistentScene})
    for (GameObject* root : scene->roots_)
      if (!walk(root)) return;
}

// ── Copying a live hierarchy ────────────────────────────────────────────────────────────

GameObject* Engine::Impl::CloneTree(const GameObject& source, Transform* parent) {
  auto transformCopy = source.cloners_[0]->copy(*source.transform_);
  auto* t = static_cast<Transform*>(transformCopy.release());
  GameObject* go = CreateObject(source.name_, parent, std::unique_ptr<Transform>(t),
                                source.cloners_[0], source.activeSelf_);
  go->tag_ = source.tag_;
  go->layer_ = source.layer_;
  // Clone must have set this; the recursion for children shares the same context.
  auto* context = detail::CloneContext::current;
  // Records each original with its copy, so that context.Apply() can work on the pairs once the
  // whole tree exists.
  context->Map(&source, go);
  context->Map(source.transform_, go->transform_);
  for (std::size_t i = 1; i < source.components_.size(); ++i) {
    const Component& original = *source.components_[i];
    if (original.state_.destroyRequested) continue;
    auto copy = source.cloners_[i]->copy(original);
    if (!copy) {
      Debug::LogError("Copying '" + source.name_ + "': " + detail::DemangledName(typeid(original)) +
                      " is not copy-constructible, so the copy lacks it.");
      continue;
    }
    context->Map(&original, copy.get());
    go->Attach(std::move(copy), source.cloners_[i]);
  }
  for (Transform* child : source.transform_->children_)
    if (!child->gameObject().destroyRequested_) CloneTree(child->gameObject(), go->transform_);
  return go;
}

GameObject* Engine::Impl::Clone(const GameObject& original, Transform* parent) {
  // Declared first and so destroyed last: the copies wake only after Apply and the placement below
  // are done.
  ConstructionScope scope;
  detail::CloneContext context;
  detail::CloneContext::current = &context;
  GameObject* copy = CloneTree(original, parent);
  detail::CloneContext::current = nullptr;
  context.Apply();
  // The copied local pose was relative to a parent the copy lacks, so the world pose replaces it.
  // An original at local (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0) gives a copy
  // at (11, 0, 0).
  if (!parent) {
    copy->transform_->SetLocalPosition(original.transform_->position());
    copy->transform_->SetLocalRotation(original.transform_->rotation());
  }
  return copy;
}

// ── Static facades ──────────────────────────────────────────────────────────────────────

namespace {
// Every facade below goes through here, so calling one without an engine aborts with the hint in
// Current().
Engine::Impl& Core() { return Engine::Current().impl(); }
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
  // The build index is the order of registration, starting at 0.
  Core().sceneDefs.push_back({std::move(name), std::move(builder)});
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Core().sceneDefs.size()); }
std::vector<std::string> SceneManager::sceneNames() {
  std::vector<std::string> names;
  for (const auto& def : Core().sceneDefs) names.push_back(def.name);
  return names;
}

void SceneManager::LoadScene(std::string_view name) {
  int index = Core().SceneIndex(name);
  if (index < 0) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded: it is not registered (SceneManager::RegisterScene).");
    return;
  }
  LoadScene(index);
}
void SceneManager::LoadScene(int buildIndex) {
  Core().RequestLoad(buildIndex, Core().frame, nullptr);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
  int index = Core().SceneIndex(name);
  if (index < 0) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded: it is not registered (SceneManager::RegisterScene).");
    return {};
  }
  return LoadSceneAsync(index);
}
AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
  AsyncOperation op;
  // The pending load shares this state, and Step sets its done flag after the scene is built.
  Core().RequestLoad(buildIndex, Core().frame + 1, op.state_);
  return op;
}
// The same Scene object is refilled by each load, so a kept reference shows the new scene
// afterwards.
Scene& SceneManager::GetActiveScene() { return Core().activeScene; }
Event<const Scene&, const Scene&>& SceneManager::activeSceneChanged() {
  return Core().activeSceneChanged;
}

float Time::deltaTime() { return Core().deltaTime; }
float Time::unscaledDeltaTime() { return Core().unscaledDeltaTime; }
double Time::time() { return Core().gameTime; }
double Time::unscaledTime() { return Core().unscaledTime; }
float Time::timeScale() { return Core().timeScale; }
// A negative scale becomes 0, which stops game time instead of running it backwards.
void Time::SetTimeScale(float scale) { Core().timeScale = std::max(0.0f, scale); }
std::int64_t Time::frameCount() { return Core().frame; }

int Screen::width() { return Core().screenWidth; }
int Screen::height() { return Core().screenHeight; }
Rect Screen::safeArea() {
  Rect r = Core().safeArea;
  // An area without width or height counts as unset, and the whole screen is returned: {0, 0, 800,
  // 600} on an 800 by 600 screen.
  if (r.width <= 0 || r.height <= 0)
    return {0, 0, static_cast<float>(Core().screenWidth), static_cast<float>(Core().screenHeight)};
  return r;
}
void Screen::SetSize(int width, int height) {
  Core().screenWidth = width;
  Core().screenHeight = height;
}
void Screen::SetSafeArea(Rect area) { Core().safeArea = area; }

int Application::targetFrameRate() { return Core().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Core().targetFrameRate = fps; }
// Only records the request; Step does not read it, so the current frame runs to its end.
void Application::Quit(int exitCode) {
  Core().quitRequested = true;
  Core().exitCode = exitCode;
}
int Application::exitCode() { return Core().exitCode; }
bool Application::isQuitRequested() { return Core().quitRequested; }
bool Application::isHeadless() { return Core().headless; }

}  // namespace engine
