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
  contacts_.emplace_back();
}

void Physics2DSystem::Unregister(Collider2D& c) {
  Collider2D::Runtime& rt = c.runtime_;
  if (rt.index < 0) return;
  contactsChanged_ = true;
  ContactList& contacts = contacts_[rt.index];
  while (!contacts.empty()) {
    const int partnerIndex = contacts.back().other;
    Collider2D* partner = colliders_[partnerIndex];
    built_[partnerIndex].exitsDue = true;
    RemoveContactAt(rt.index, contacts.size() - 1);
    partner->runtime_.exitsDue.push_back(&c);
    rt.exitsOwed.push_back(partner);
  }
  RemoveSlot(rt.index);
  rt.index = -1;
  // Switched off, it hears nothing more, not even exits already due to it.
  for (Collider2D* other : rt.exitsDue) std::erase(other->runtime_.exitsOwed, &c);
  rt.exitsDue.clear();
}

void Physics2DSystem::RemoveSlot(int index) {
  const int last = static_cast<int>(colliders_.size()) - 1;
  if (index != last) {
    colliders_[index] = colliders_[last];
    colliders_[index]->runtime_.index = index;
    built_[index] = built_[last];
    shapes_[index] = shapes_[last];
    contacts_[index] = std::move(contacts_[last]);
    for (const SlotContact& k : contacts_[index]) contacts_[k.other][k.backIndex].other = index;
  }
  colliders_.pop_back();
  built_.pop_back();
  shapes_.pop_back();
  contacts_.pop_back();
}

std::vector<Collider2D*> Physics2DSystem::ContactsOf(int index) const {
  std::vector<Collider2D*> out;
  out.reserve(contacts_[index].size());
  for (const SlotContact& k : contacts_[index]) out.push_back(colliders_[k.other]);
  return out;
}

void Physics2DSystem::Forget(Collider2D& c) {
  Unregister(c);
  std::vector<Collider2D*> owed;
  owed.swap(c.runtime_.exitsOwed);
  for (Collider2D* receiver : owed) {
    std::erase(receiver->runtime_.exitsDue, &c);
    Deliver({receiver, &c, -1, -1}, false);
  }
}

void Physics2DSystem::OnSceneUnloading() {
  contactsChanged_ = true;
  const Scene* unloading = &SceneManager::GetActiveScene();
  auto inUnloadingScene = [&](const Collider2D* c) { return c->gameObject().scene() == unloading; };
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    Collider2D::Runtime& rt = c->runtime_;
    const bool unloaded = inUnloadingScene(c);
    if (unloaded)
      while (!contacts_[i].empty()) RemoveContactAt(static_cast<int>(i), contacts_[i].size() - 1);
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
    Deliver({r.other, r.receiver, r.otherSlot, r.receiverSlot}, true);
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
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    if (!a.changed && !b.changed) return;
    if ((a.isTrigger || b.isTrigger) && a.object != b.object &&
        shapes_[a.slot].Overlaps(shapes_[b.slot]))
      Touch(a.slot, b.slot);
  });
  // In list order, as the exits are reported; contacts end only where a side changed.
  for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) EndContacts(i);
  contactsChanged_ = false;
}

bool Physics2DSystem::UpdateShapes() {
  bool changed = false;
  // Every destroy request raises the hierarchy version: while it stays, no collider began to
  // be destroyed.
  const std::uint64_t version = Engine::Current().hierarchyVersion() + 1;
  const bool destroysMayHaveBegun = version != destroysCheckedAt_;
  destroysCheckedAt_ = version;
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
    if (rebuild || destroysMayHaveBegun) b.destroying = c.IsDestroying();
    const bool included = !b.destroying && !shapes_[i].IsEmpty();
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
      entries_.push_back({built_[i].object, static_cast<int>(i), ChangedIndex(static_cast<int>(i)),
                          built_[i].isTrigger});
      bounds_.push_back(shapes_[i].bounds());
    }
}

void Physics2DSystem::Touch(int a, int b) {
  for (SlotContact& k : contacts_[a])
    if (k.other == b) {
      k.seenInPass = pass_;
      contacts_[b][k.backIndex].seenInPass = pass_;
      return;
    }
  AddContact(a, b);
  enters_.push_back({colliders_[a], colliders_[b], a, b});
}

void Physics2DSystem::EndContacts(int index) {
  Collider2D* c = colliders_[index];
  if (built_[index].exitsDue) {
    for (Collider2D* other : c->runtime_.exitsDue) {
      std::erase(other->runtime_.exitsOwed, c);
      exits_.push_back({c, other, index, -1});
    }
    c->runtime_.exitsDue.clear();
    built_[index].exitsDue = false;
  }
  const ContactList& contacts = contacts_[index];
  const bool changed = ChangedIndex(index);
  // Backwards, so that the entry swapped into a removed slot has been looked at already.
  for (int k = contacts.size() - 1; k >= 0; --k) {
    const SlotContact contact = contacts[k];
    if (contact.seenInPass == pass_ || !(changed || ChangedIndex(contact.other))) continue;
    RemoveContactAt(index, k);
    Collider2D* other = colliders_[contact.other];
    if (!built_[index].destroying) exits_.push_back({c, other, index, contact.other});
    if (!built_[contact.other].destroying) exits_.push_back({other, c, contact.other, index});
  }
}

// ── SlotContact lists ───────────────────────────────────────────────────────────────────────

void Physics2DSystem::AddContact(int a, int b) {
  ContactList& listA = contacts_[a];
  ContactList& listB = contacts_[b];
  listA.push_back({b, static_cast<int>(listB.size()), pass_});
  listB.push_back({a, static_cast<int>(listA.size()) - 1, pass_});
}

void Physics2DSystem::RemoveContactAt(int index, int k) {
  const SlotContact contact = contacts_[index][k];
  SwapRemove(contact.other, contact.backIndex);
  SwapRemove(index, k);
}

void Physics2DSystem::SwapRemove(int index, int k) {
  ContactList& list = contacts_[index];
  const int last = static_cast<int>(list.size()) - 1;
  if (k != last) {
    list[k] = list[last];
    contacts_[list[k].other][list[k].backIndex].backIndex = k;
  }
  list.pop_back();
}

int Physics2DSystem::SlotOf(const Collider2D& c, int slot) const {
  if (slot >= 0 && slot < static_cast<int>(colliders_.size()) && colliders_[slot] == &c)
    return slot;
  return c.runtime_.index;
}

bool Physics2DSystem::HasListeners(int index) {
  Built& b = built_[index];
  const std::uint64_t version = Engine::Current().hierarchyVersion() + 1;
  if (b.listenersFoundAt != version) {
    b.listenersFoundAt = version;
    b.hasListeners = std::ranges::any_of(b.object->components(), [](const auto& component) {
      return ComponentEvents::HasTriggerHooks(*component) &&
             !dynamic_cast<const Collider2D*>(component.get());
    });
  }
  return b.hasListeners;
}

void Physics2DSystem::Deliver(const Report& r, bool enter) {
  const int slot = SlotOf(*r.receiver, r.receiverSlot);
  if (slot < 0 || !HasListeners(slot) || !r.receiver->isActiveAndEnabled()) return;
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
