#pragma once
// 2D physics for one engine: the colliders enabled on active objects, their trigger contacts,
// and the trigger pass (frame phase 8) that reports contacts as they begin and end.
//
// ── Contacts ─────────────────────────────────────────────────────────────────────────────
//  A contact is a pair of enabled colliders on active objects, on different objects, at least
//  one a trigger, whose world shapes overlap with positive area (edges that touch do not).
//  Begin   reported once, in the pass that first finds the overlap, to each side: every enabled
//          component of the collider's object gets OnTriggerEnter2D(other). A contact begins
//          by movement, by enabling a collider, by activating its object or an ancestor, or by
//          creation.
//  End     by separation, or when a side is disabled, deactivated (itself or an ancestor) or
//          destroyed. Reported in the next pass with OnTriggerExit2D(other), only to a side
//          that is still enabled and active: the side switched off or destroyed gets nothing.
//  Switching a collider off drops its contacts at once; switching it on again finds them
//  afresh in the next pass (a new enter), even within the same frame.
//  Within one pass enters are reported before exits, so that an overlap counter never dips to
//  zero when a partner is switched off and on again within a frame.
//  A collider switched off after the pass and destroyed at the end of the same frame reports
//  its pending exits during the destroy pass, while it still exists.
//  A scene change drops the contacts of the unloaded scene's colliders without exits.
//
// ── Storage ──────────────────────────────────────────────────────────────────────────────
//  The pass works on arrays it owns, one entry per slot: a collider keeps its slot while it is
//  registered, and a freed slot is reused only after the next pass has dropped its contacts.
//  Nothing polls the colliders: a collider's transform tells the system when its world matrix
//  goes stale (the transform, an ancestor or a reparent), and its settings when they are
//  assigned; a pass rebuilds only the shapes of the slots told since the last one.
//  The contacts are one sorted list of slot pairs; each pass merges it with the sorted pairs
//  found overlapping, and the enters and exits fall out of that merge in slot order.
// Main thread only, like the rest of the engine.

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BroadPhaseGrid.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactPairs.h"

namespace engine {

class Physics2DSystem final : public EngineSystem, private TransformWatcher {
 public:
  void RunTriggerPass() override;
  void OnSceneUnloading() override;

  /// Enabled colliders on active objects (destroyed ones until the end of the frame), in a
  /// fixed but unspecified order. Not owned.
  std::vector<Collider2D*> colliders() const;

 private:
  friend class Collider2D;
  friend void detail::NoteColliderSettingChanged(Collider2D& collider);
  // What a collider's shape was last built from.
  struct Tracked {
    const Transform* transform = nullptr;
    LocalShape2D local;
  };
  // What the broad phase and the pair test read of a collider, kept per slot by the shape
  // update and copied for the colliders in the pass, so that listing them reads only this.
  struct Entry {
    const GameObject* object = nullptr;
    int slot = -1;
    bool included = false;  // takes part in the pass: not being destroyed, shape not empty
    bool isTrigger = false;
    bool boundsAreShape = false;  // an upright box: its bounds decide its overlaps
  };
  // What the merge and the reports read per slot, one byte each so that the walk over the
  // contacts stays in the cache.
  enum StateBit : std::uint8_t {
    kChanged = 1,       // this pass found the shape or a setting changed
    kDestroying = 2,    // as of this pass's shape update
    kListens = 4,       // a component of the object other than a collider handles contacts
    kListensKnown = 8,  // kListens holds for this pass's hierarchy version
    kQueued = 16,       // listed in pending_
    kMoved = 32,        // since the last pass: the world matrix went stale
    kEdited = 64,       // since the last pass: registered, or a setting was assigned
    kLive = 128,        // the slot holds a collider
  };
  // The slots are where the colliders were when the report was made (-1: unknown); a handler
  // switching colliders off may have freed them since.
  struct Report {
    Collider2D* receiver;
    Collider2D* other;
    int receiverSlot;
    int otherSlot;
    bool operator==(const Report&) const = default;
  };

  void Register(Collider2D& c);
  /// Drops the collider's contacts; its partners get an exit in the next pass.
  void Unregister(Collider2D& c);
  /// The partners of the collider in `slot`.
  std::vector<Collider2D*> ContactsOf(int slot);
  /// The collider is about to be freed: exits still due about it are reported now.
  void Forget(Collider2D& c);

  void OnWorldChanged(int slot) override;
  void NoteSettingChanged(int slot) { Queue(slot, kEdited); }
  /// Lists the slot for the next pass's shape update, for the reasons in `why` (StateBits).
  void Queue(int slot, std::uint8_t why);
  /// Links the collider in `slot` to its transform's watch: the first collider of an object
  /// watches the transform, later ones join its ring of slots.
  void Watch(Collider2D& c, int slot);
  void Unwatch(int slot);

  /// Rebuilds the shapes that moved or changed since the last pass; false when every shape
  /// and setting is as it was.
  bool UpdateShapes();
  /// Notes which colliders began to be destroyed since the last pass (any may have when the
  /// hierarchy version moved on) and forgets who listens.
  void CheckDestroys();
  /// Applies what the slot was queued for; true when it changed what the pass sees.
  bool Refresh(int slot);
  /// Finds the contacts that began and ended since the last pass.
  void FindContacts();
  /// Lists the colliders that take part in the pass, with their bounds.
  void CollectEntries();
  /// Merges the pairs found overlapping into the contacts, listing what began and ended.
  void MergeContacts();
  /// Lists the exits due to colliders whose partners were switched off.
  void CollectExitsDue();
  bool Changed(int slot) const { return state_[slot] & kChanged; }
  bool Live(int slot) const { return state_[slot] & kLive; }
  /// Whether any component of the collider's object may handle trigger contacts, as of this
  /// pass's hierarchy version; kept until the hierarchy changes (a component added or destroyed).
  bool HasListeners(int slot) {
    const std::uint8_t state = state_[slot];
    return state & kListensKnown ? state & kListens : FindListeners(slot);
  }
  bool FindListeners(int slot);
  /// Lists a report to the collider in slot `receiver` about the one in `other`, if its object
  /// listens.
  void AddReport(std::vector<Report>& reports, int receiver, int other);
  /// Where the collider is now, given where it was (-1 when it is not registered).
  int SlotOf(const Collider2D& c, int slot) const;
  void Deliver(const Report& report, bool enter);

  // Per slot; a free slot holds no collider.
  std::vector<Collider2D*> colliders_;
  std::vector<Tracked> tracked_;
  std::vector<Shape2D> shapes_;
  std::vector<Entry> slotEntries_;
  std::vector<Aabb2D> slotBounds_;
  std::vector<std::uint8_t> state_;  // StateBits
  std::vector<int> sameTransform_;   // the next slot on the same transform, in a ring
  std::vector<int> pending_;         // slots queued for the next shape update
  std::vector<int> changed_;         // slots with kChanged set
  std::vector<int> freeSlots_;       // reusable now
  std::vector<int> droppedSlots_;    // freed since the last pass; their contacts still listed

  ContactPairs contacts_;  // as of the last pass, minus those of colliders switched off since
  ContactPairs found_;     // the pairs with a changed side found overlapping in this pass
  ContactPairs merged_;
  std::vector<Entry> entries_;              // the colliders in the pass
  std::vector<Aabb2D> bounds_;              // parallel to entries_
  std::vector<std::uint8_t> entryChanged_;  // parallel to entries_: the slot is kChanged
  BroadPhaseGrid grid_;
  bool contactsChanged_ = false;  // a collider came or went since the last pass
  // Hierarchy version + 1 as of the last shape update, which read what it may have changed.
  std::uint64_t destroysCheckedAt_ = 0;
  std::vector<int> exitsDueSlots_;  // slots whose colliders may have exits due
  std::vector<Report> enters_;
  std::vector<Report> exits_;
};

}  // namespace engine
