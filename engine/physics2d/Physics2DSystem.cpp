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
}

void Physics2DSystem::Unregister(Collider2D& c) {
  Collider2D::Runtime& rt = c.runtime_;
  if (rt.index < 0) return;
  contactsChanged_ = true;
  colliders_[rt.index] = colliders_.back();
  colliders_[rt.index]->runtime_.index = rt.index;
  colliders_.pop_back();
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
  CollectShapes();
  grid_.Build(bounds_);
  pairs_.clear();
  grid_.ForEachPair([this](int i, int j) {
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    if ((a.isTrigger || b.isTrigger) && a.object != b.object && a.shape.Overlaps(b.shape))
      pairs_.push_back({a.collider, b.collider});
  });
  // A settled scene finds the very pairs of the last pass, in the same order: then no contact
  // began or ended, unless one was dropped (or could have been) since.
  if (contactsChanged_ || pairs_ != lastPairs_) {
    for (const Report& pair : pairs_) Touch(*pair.receiver, *pair.other);
    for (Collider2D* c : colliders_) EndContacts(*c);
    lastPairs_.swap(pairs_);
    contactsChanged_ = false;
  }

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

void Physics2DSystem::CollectShapes() {
  entries_.clear();
  bounds_.clear();
  for (Collider2D* c : colliders_) {
    if (c->IsDestroying()) continue;
    Shape2D shape = c->WorldShape();
    if (shape.IsEmpty()) continue;
    entries_.push_back({c, &c->gameObject(), c->isTrigger, shape});
    bounds_.push_back(shape.bounds());
  }
}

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
    if (contact.seenInPass == pass_) continue;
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

void Physics2DSystem::Deliver(const Report& r, bool enter) {
  if (r.receiver->runtime_.index < 0 || !r.receiver->isActiveAndEnabled()) return;
  // Components are only removed in the destroy pass; ones added by a handler are not called.
  // The first is the transform, which has no trigger hooks.
  const auto& components = r.receiver->gameObject().components();
  const std::size_t count = components.size();
  for (std::size_t i = 1; i < count; ++i) {
    Component& target = *components[i];
    if (!target.isActiveAndEnabled()) continue;
    if (enter)
      ComponentEvents::TriggerEnter(target, *r.other);
    else
      ComponentEvents::TriggerExit(target, *r.other);
  }
}

}  // namespace engine
