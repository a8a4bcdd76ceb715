#include "engine/physics2d/Physics2DSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// ── Registration ────────────────────────────────────────────────────────────────────────

void Physics2DSystem::Register(Collider2D& c) {
  if (c.runtime_.slot >= 0) return;
  contactsChanged_ = true;
  c.runtime_.system = this;
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(colliders_.size());
    colliders_.emplace_back();
    tracked_.emplace_back();
    shapes_.emplace_back();
    slotEntries_.emplace_back();
    slotBounds_.emplace_back();
    state_.emplace_back();
    sameTransform_.emplace_back();
  }
  c.runtime_.slot = slot;
  colliders_[slot] = &c;
  tracked_[slot] = Tracked{&c.transform(), {}};
  slotEntries_[slot] = Entry{&c.gameObject(), slot};
  state_[slot] = c.IsDestroying() ? kLive | kDestroying : kLive;
  Watch(c, slot);
  Queue(slot, kEdited | kMoved);
}

void Physics2DSystem::Watch(Collider2D& c, int slot) {
  for (const auto& component : c.gameObject().components()) {
    const auto* other = dynamic_cast<const Collider2D*>(component.get());
    if (other && other != &c && other->runtime_.slot >= 0 && other->runtime_.system == this) {
      const int member = other->runtime_.slot;
      sameTransform_[slot] = sameTransform_[member];
      sameTransform_[member] = slot;
      return;
    }
  }
  sameTransform_[slot] = slot;
  c.transform().Watch(*this, slot);
}

void Physics2DSystem::Unwatch(int slot) {
  Transform& transform = colliders_[slot]->transform();
  int before = slot;
  while (sameTransform_[before] != slot) before = sameTransform_[before];
  if (before == slot) {
    transform.Unwatch();
    return;
  }
  // The transform may be watched with this very slot: it passes to one that stays.
  sameTransform_[before] = sameTransform_[slot];
  sameTransform_[slot] = slot;
  transform.Watch(*this, before);
}

void Physics2DSystem::OnWorldChanged(int slot) {
  int member = slot;
  do {
    Queue(member, kMoved);
    member = sameTransform_[member];
  } while (member != slot);
}

void Physics2DSystem::Queue(int slot, std::uint8_t why) {
  std::uint8_t& state = state_[slot];
  if (!(state & kQueued)) pending_.push_back(slot);
  state |= kQueued | why;
}

void Physics2DSystem::Unregister(Collider2D& c) {
  Collider2D::Runtime& rt = c.runtime_;
  if (rt.slot < 0) return;
  contactsChanged_ = true;
  const int slot = rt.slot;
  const int slotCount = static_cast<int>(colliders_.size());
  // The slot's contacts stay listed until the next pass drops them; a freed partner's slot
  // holds no collider.
  for (int partnerSlot : contacts_.PartnersOf(slot, slotCount)) {
    Collider2D* partner = colliders_[partnerSlot];
    if (!partner) continue;
    partner->runtime_.exitsDue.push_back(&c);
    exitsDueSlots_.push_back(partnerSlot);
    rt.exitsOwed.push_back(partner);
  }
  Unwatch(slot);
  colliders_[slot] = nullptr;
  state_[slot] &= ~kLive;
  droppedSlots_.push_back(slot);
  rt.slot = -1;
  // Switched off, it hears nothing more, not even exits already due to it.
  for (Collider2D* other : rt.exitsDue) std::erase(other->runtime_.exitsOwed, &c);
  rt.exitsDue.clear();
}

std::vector<Collider2D*> Physics2DSystem::colliders() const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : colliders_)
    if (c) out.push_back(c);
  return out;
}

std::vector<Collider2D*> Physics2DSystem::ContactsOf(int slot) {
  std::vector<Collider2D*> out;
  for (int partner : contacts_.PartnersOf(slot, static_cast<int>(colliders_.size())))
    if (Live(partner)) out.push_back(colliders_[partner]);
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
  // Pairs with a side switched off go too: their exits are due already.
  contacts_.EraseIf([&](SlotPair p) {
    return !Live(p.lo) || !Live(p.hi) || inUnloadingScene(colliders_[p.lo]) ||
           inUnloadingScene(colliders_[p.hi]);
  });
  for (Collider2D* c : colliders_) {
    if (!c) continue;
    const bool unloaded = inUnloadingScene(c);
    std::erase_if(c->runtime_.exitsDue, [&](Collider2D* other) {
      if (!unloaded && !inUnloadingScene(other)) return false;
      std::erase(other->runtime_.exitsOwed, c);
      return true;
    });
  }
}

// ── The pass ────────────────────────────────────────────────────────────────────────────

void Physics2DSystem::RunTriggerPass() {
  // Unchanged shapes give the very pairs of the last pass: then no contact began or ended,
  // unless one was dropped (or could have been) since.
  if (UpdateShapes() || contactsChanged_) FindContacts();

  // Handlers may switch colliders on and off; that only changes what the next pass reads.
  for (const Report& r : enters_) Deliver(r, true);
  for (const Report& r : exits_) Deliver(r, false);
  enters_.clear();
  exits_.clear();
}

bool Physics2DSystem::UpdateShapes() {
  for (int slot : changed_) state_[slot] &= ~kChanged;
  changed_.clear();
  CheckDestroys();
  for (int slot : pending_)
    if (Refresh(slot)) {
      state_[slot] |= kChanged;
      changed_.push_back(slot);
    }
  pending_.clear();
  return !changed_.empty();
}

void Physics2DSystem::CheckDestroys() {
  // Every destroy request raises the hierarchy version: while it stays, no collider began to
  // be destroyed.
  const std::uint64_t version = Engine::Current().hierarchyVersion() + 1;
  if (version == destroysCheckedAt_) return;
  destroysCheckedAt_ = version;  // also what the listener check compares with
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    const Collider2D* c = colliders_[i];
    if (!c) continue;
    std::uint8_t& state = state_[i];
    state &= ~kListensKnown;
    if (c->IsDestroying() != static_cast<bool>(state & kDestroying)) {
      state ^= kDestroying;
      Queue(static_cast<int>(i), 0);
    }
  }
}

bool Physics2DSystem::Refresh(int slot) {
  std::uint8_t& state = state_[slot];
  const std::uint8_t why = state;
  state &= ~(kQueued | kMoved | kEdited);
  const Collider2D* c = colliders_[slot];
  if (!c) return false;  // unregistered since it was queued
  Tracked& t = tracked_[slot];
  Entry& e = slotEntries_[slot];
  bool changed = why & kMoved;
  if (why & kEdited) {
    const LocalShape2D local = c->localShape();
    changed = changed || !(local == t.local) || c->isTrigger != e.isTrigger;
    t.local = local;
    e.isTrigger = c->isTrigger;
  }
  // Reading the matrix also readies the transform to tell of its next change.
  if (changed) {
    const Shape2D& shape = shapes_[slot] = t.local.Through(t.transform->localToWorldMatrix());
    slotBounds_[slot] = shape.bounds();
    e.boundsAreShape = shape.IsUprightBox();
  }
  const bool included = !(state & kDestroying) && !shapes_[slot].IsEmpty();
  changed = changed || included != e.included;
  e.included = included;
  return changed;
}

void Physics2DSystem::FindContacts() {
  CollectEntries();
  grid_.Build(bounds_);
  // A pair where neither side changed overlaps as it did when last compared: its contact (or
  // its lack of one) stands, so only pairs with a changed side are looked at.
  found_.clear();
  grid_.ForEachPairOf([this](int i) { return entryChanged_[i] != 0; },
                      [this](int i, int j) {
                        const Entry& a = entries_[i];
                        const Entry& b = entries_[j];
                        if (!(a.isTrigger || b.isTrigger) || a.object == b.object) return;
                        const bool overlaps =
                            a.boundsAreShape && b.boundsAreShape
                                ? Shape2D::UprightBoxesOverlap(bounds_[i], bounds_[j])
                                : shapes_[a.slot].Overlaps(shapes_[b.slot]);
                        if (overlaps)
                          found_.push_back({std::min(a.slot, b.slot), std::max(a.slot, b.slot)});
                      });
  found_.Sort(static_cast<int>(colliders_.size()));
  CollectExitsDue();
  MergeContacts();
  // The dropped slots' contacts are gone now: the slots can take new colliders.
  freeSlots_.insert(freeSlots_.end(), droppedSlots_.begin(), droppedSlots_.end());
  droppedSlots_.clear();
  contactsChanged_ = false;
}

void Physics2DSystem::CollectEntries() {
  entries_.clear();
  bounds_.clear();
  entryChanged_.clear();
  for (std::size_t i = 0; i < slotEntries_.size(); ++i) {
    const int slot = static_cast<int>(i);
    if (!Live(slot) || !slotEntries_[i].included) continue;
    entries_.push_back(slotEntries_[i]);
    bounds_.push_back(slotBounds_[i]);
    entryChanged_.push_back(Changed(slot));
  }
}

void Physics2DSystem::CollectExitsDue() {
  for (int slot : exitsDueSlots_) {
    Collider2D* c = colliders_[slot];
    if (!c) continue;  // switched off since: it hears nothing more
    const bool listens = HasListeners(slot);
    for (Collider2D* other : c->runtime_.exitsDue) {
      std::erase(other->runtime_.exitsOwed, c);
      if (listens) exits_.push_back({c, other, slot, -1});
    }
    c->runtime_.exitsDue.clear();
  }
  exitsDueSlots_.clear();
}

void Physics2DSystem::MergeContacts() {
  // Both lists are sorted: one walk keeps the contacts that stand, adds the ones found anew
  // (enters) and drops the ones of a changed side that were not found again (exits).
  merged_.clear();
  auto old = contacts_.begin();
  const auto oldEnd = contacts_.end();
  auto found = found_.begin();
  const auto foundEnd = found_.end();
  while (old != oldEnd || found != foundEnd) {
    if (found == foundEnd || (old != oldEnd && *old < *found)) {
      const SlotPair p = *old++;
      // A side switched off: its partner's exit is already due.
      if (!Live(p.lo) || !Live(p.hi)) continue;
      if (!Changed(p.lo) && !Changed(p.hi)) {
        merged_.push_back(p);
        continue;
      }
      if (!(state_[p.lo] & kDestroying)) AddReport(exits_, p.lo, p.hi);
      if (!(state_[p.hi] & kDestroying)) AddReport(exits_, p.hi, p.lo);
    } else {
      const SlotPair p = *found++;
      merged_.push_back(p);
      if (old != oldEnd && *old == p)
        ++old;
      else {
        AddReport(enters_, p.lo, p.hi);
        AddReport(enters_, p.hi, p.lo);
      }
    }
  }
  contacts_.swap(merged_);
}

// ── Delivery ────────────────────────────────────────────────────────────────────────────

void Physics2DSystem::AddReport(std::vector<Report>& reports, int receiver, int other) {
  // Most colliders' objects handle no contacts (a tile's detector does, the tile's own box
  // does not): those are not told at all.
  if (HasListeners(receiver))
    reports.push_back({colliders_[receiver], colliders_[other], receiver, other});
}

int Physics2DSystem::SlotOf(const Collider2D& c, int slot) const {
  if (slot >= 0 && slot < static_cast<int>(colliders_.size()) && colliders_[slot] == &c)
    return slot;
  return c.runtime_.slot;
}

bool Physics2DSystem::FindListeners(int slot) {
  const bool listens =
      std::ranges::any_of(slotEntries_[slot].object->components(), [](const auto& component) {
        return ComponentEvents::HasTriggerHooks(*component) &&
               !dynamic_cast<const Collider2D*>(component.get());
      });
  std::uint8_t& state = state_[slot];
  state = (state & ~kListens) | kListensKnown | (listens ? kListens : 0);
  return listens;
}

void Physics2DSystem::Deliver(const Report& r, bool enter) {
  const int slot = SlotOf(*r.receiver, r.receiverSlot);
  if (slot < 0 || !r.receiver->isActiveAndEnabled()) return;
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
