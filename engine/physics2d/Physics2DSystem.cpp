#include "engine/physics2d/Physics2DSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// ── Registration ────────────────────────────────────────────────────────────────────────

void Physics2DSystem::Register(Collider2D& c) {
  if (c.runtime_.index >= 0) return;
  contactsChanged_ = true;
  c.runtime_.system = this;
  c.runtime_.index = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
  Built& built = built_.emplace_back();
  built.transform = &c.transform();
  built.object = &c.gameObject();
  shapes_.emplace_back();
}

void Physics2DSystem::Unregister(Collider2D& c) {
  Collider2D::Runtime& rt = c.runtime_;
  if (rt.index < 0) return;
  contactsChanged_ = true;
  colliders_[rt.index] = colliders_.back();
  colliders_[rt.index]->runtime_.index = rt.index;
  colliders_.pop_back();
  built_[rt.index] = built_.back();
  built_.pop_back();
  shapes_[rt.index] = shapes_.back();
  shapes_.pop_back();
  rt.index = -1;
  while (!rt.contacts.empty()) {
    Collider2D* partner = rt.contacts.back().other;
    RemoveContactAt(c, static_cast<int>(rt.contacts.size()) - 1);
    partner->runtime_.exitsDue.push_back(&c);
    rt.exitsOwed.push_back(partner);
  }
  // Switched off, it hears nothing more, not even exits already due to it.
  for (Collider2D* other : rt.exitsDue) std::erase(other->runtime_.exitsOwed, &c);
  rt.exitsDue.clear();
}

void Physics2DSystem::Forget(Collider2D& c) {
  Unregister(c);
  std::vector<Collider2D*> owed;
  owed.swap(c.runtime_.exitsOwed);
  for (Collider2D* receiver : owed) {
    std::erase(receiver->runtime_.exitsDue, &c);
    Deliver({receiver, &c}, false);
  }
}

void Physics2DSystem::OnSceneUnloading() {
  contactsChanged_ = true;
  const Scene* unloading = &SceneManager::GetActiveScene();
  auto inUnloadingScene = [&](const Collider2D* c) { return c->gameObject().scene() == unloading; };
  for (Collider2D* c : colliders_) {
    Collider2D::Runtime& rt = c->runtime_;
    const bool unloaded = inUnloadingScene(c);
    if (unloaded)
      while (!rt.contacts.empty()) RemoveContactAt(*c, static_cast<int>(rt.contacts.size()) - 1);
    std::erase_if(rt.exitsDue, [&](Collider2D* other) {
      if (!unloaded && !inUnloadingScene(other)) return false;
      std::erase(other->runtime_.exitsOwed, c);
      return true;
    });
  }
}

// ── The pass ────────────────────────────────────────────────────────────────────────────

void Physics2DSystem::RunTriggerPass() {
  ++pass_;
  // Unchanged shapes give the very pairs of the last pass, and a settled scene finds them again
  // in the same order: then no contact began or ended, unless one was dropped (or could have
  // been) since.
  if (UpdateShapes() || contactsChanged_) FindContacts();

  // Handlers may switch colliders on and off; that only changes per-collider lists, which the
  // next pass reads.
  for (const Report& r : enters_) {
    Deliver(r, true);
    Deliver({r.other, r.receiver}, true);
  }
  for (const Report& r : exits_) Deliver(r, false);
  enters_.clear();
  exits_.clear();
}

void Physics2DSystem::FindContacts() {
  CollectEntries();
  grid_.Build(bounds_);
  // A pair where neither side changed overlaps as it did when last compared: its contact (or
  // its lack of one) stands, so only pairs with a changed side are looked at.
  grid_.ForEachPair([this](int i, int j) {
    const int a = entries_[i], b = entries_[j];
    if (!ChangedIndex(a) && !ChangedIndex(b)) return;
    if ((built_[a].isTrigger || built_[b].isTrigger) && built_[a].object != built_[b].object &&
        shapes_[a].Overlaps(shapes_[b]))
      Touch(*colliders_[a], *colliders_[b]);
  });
  // In list order, as the exits are reported; contacts end only where a side changed.
  for (Collider2D* c : colliders_) EndContacts(*c);
  contactsChanged_ = false;
}

bool Physics2DSystem::UpdateShapes() {
  bool changed = false;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    const Collider2D& c = *colliders_[i];
    Built& b = built_[i];
    const LocalShape2D local = c.localShape();
    const unsigned worldChanges = b.transform->worldChanges();
    const bool rebuild = !b.valid || b.worldChanges != worldChanges || !(b.local == local);
    if (rebuild) {
      shapes_[i] = local.Through(b.transform->localToWorldMatrix());
      b.valid = true;
      b.worldChanges = worldChanges;
      b.local = local;
    }
    const bool included = !c.IsDestroying() && !shapes_[i].IsEmpty();
    if (rebuild || included != b.included || c.isTrigger != b.isTrigger) {
      changed = true;
      b.changedInPass = pass_;
    }
    b.included = included;
    b.isTrigger = c.isTrigger;
  }
  return changed;
}

void Physics2DSystem::CollectEntries() {
  entries_.clear();
  bounds_.clear();
  for (std::size_t i = 0; i < colliders_.size(); ++i)
    if (built_[i].included) {
      entries_.push_back(static_cast<int>(i));
      bounds_.push_back(shapes_[i].bounds());
    }
}

bool Physics2DSystem::Changed(const Collider2D& c) const { return ChangedIndex(c.runtime_.index); }

void Physics2DSystem::Touch(Collider2D& a, Collider2D& b) {
  for (Collider2D::Contact& k : a.runtime_.contacts)
    if (k.other == &b) {
      k.seenInPass = pass_;
      b.runtime_.contacts[k.backIndex].seenInPass = pass_;
      return;
    }
  AddContact(a, b);
  enters_.push_back({&a, &b});
}

void Physics2DSystem::EndContacts(Collider2D& c) {
  Collider2D::Runtime& rt = c.runtime_;
  for (Collider2D* other : rt.exitsDue) {
    std::erase(other->runtime_.exitsOwed, &c);
    exits_.push_back({&c, other});
  }
  rt.exitsDue.clear();
  // Backwards, so that the entry swapped into a removed slot has been looked at already.
  for (int k = static_cast<int>(rt.contacts.size()) - 1; k >= 0; --k) {
    const Collider2D::Contact contact = rt.contacts[k];
    if (contact.seenInPass == pass_ || !(Changed(c) || Changed(*contact.other))) continue;
    RemoveContactAt(c, k);
    if (!c.IsDestroying()) exits_.push_back({&c, contact.other});
    if (!contact.other->IsDestroying()) exits_.push_back({contact.other, &c});
  }
}

// ── Contact lists: each contact is listed by both sides, each entry knowing the other's ──

void Physics2DSystem::AddContact(Collider2D& a, Collider2D& b) {
  auto& listA = a.runtime_.contacts;
  auto& listB = b.runtime_.contacts;
  listA.push_back({&b, static_cast<int>(listB.size()), pass_});
  listB.push_back({&a, static_cast<int>(listA.size()) - 1, pass_});
}

void Physics2DSystem::RemoveContactAt(Collider2D& c, int k) {
  const Collider2D::Contact contact = c.runtime_.contacts[k];
  SwapRemove(*contact.other, contact.backIndex);
  SwapRemove(c, k);
}

void Physics2DSystem::SwapRemove(Collider2D& c, int k) {
  auto& list = c.runtime_.contacts;
  const int last = static_cast<int>(list.size()) - 1;
  if (k != last) {
    list[k] = list[last];
    list[k].other->runtime_.contacts[list[k].backIndex].backIndex = k;
  }
  list.pop_back();
}

bool Physics2DSystem::HasListeners(Collider2D& c) {
  Collider2D::Runtime& rt = c.runtime_;
  const std::uint64_t version = Engine::Current().hierarchyVersion() + 1;
  if (rt.listenersFoundAt != version) {
    rt.listenersFoundAt = version;
    rt.hasListeners = std::ranges::any_of(c.gameObject().components(), [](const auto& component) {
      return ComponentEvents::HasTriggerHooks(*component) &&
             !dynamic_cast<const Collider2D*>(component.get());
    });
  }
  return rt.hasListeners;
}

void Physics2DSystem::Deliver(const Report& r, bool enter) {
  if (r.receiver->runtime_.index < 0 || !HasListeners(*r.receiver) ||
      !r.receiver->isActiveAndEnabled())
    return;
  // Components are only removed in the destroy pass; ones added by a handler are not called.
  // The first is the transform, which has no trigger hooks; the receiving collider has none
  // either.
  const auto& components = r.receiver->gameObject().components();
  const std::size_t count = components.size();
  for (std::size_t i = 1; i < count; ++i) {
    Component& target = *components[i];
    if (&target == r.receiver || !ComponentEvents::HasTriggerHooks(target) ||
        !target.isActiveAndEnabled())
      continue;
    if (enter)
      ComponentEvents::TriggerEnter(target, *r.other);
    else
      ComponentEvents::TriggerExit(target, *r.other);
  }
}

}  // namespace engine
