#pragma once
// Collider2D: a 2D shape on a GameObject, taking part in trigger contacts and pointer picking
// while it is enabled on an active object. The shape follows the object's full world
// transform (position, rotation, every parent's scale); z is ignored for overlaps and used by
// the pointer as depth. Subclasses: BoxCollider2D, CircleCollider2D.
//
// Contacts (reported by the trigger pass, see Physics2DSystem.h) need at least one trigger
// collider; two triggers meet without any body component. Colliders on the same object never
// meet each other. A copy has the same settings and no contacts.

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics2d/ColliderSetting.h"
#include "engine/physics2d/Shape2D.h"

namespace engine {

class Physics2DSystem;

class Collider2D : public Component {
 private:
  friend class Physics2DSystem;
  // Registration with the physics system; a copy starts unregistered with no contacts.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
    bool operator==(const Runtime&) const { return true; }
    Physics2DSystem* system = nullptr;   // set at the first registration
    int slot = -1;                       // in the system's arrays, kept while registered
    std::vector<Collider2D*> exitsDue;   // partners switched off: their exits come next pass
    std::vector<Collider2D*> exitsOwed;  // colliders that are due an exit about this one
  };
  Runtime runtime_;

 public:
  bool operator==(const Collider2D&) const = default;
  /// A trigger reports contacts to its object's components and cannot be picked by the pointer.
  ColliderSetting<bool> isTrigger{this, false};
  /// The shape's centre in the object's local space.
  ColliderSetting<Vec2> offset{this, {}};

  /// The shape in local space, from the collider's settings.
  virtual LocalShape2D localShape() const = 0;
  /// The shape in world space, from the current transform.
  Shape2D WorldShape() const;
  /// The world-space bounding box of the shape.
  Aabb2D bounds() const { return WorldShape().bounds(); }
  /// Whether the world point lies inside the shape (boundary included).
  bool OverlapPoint(Vec2 point) const { return WorldShape().Contains(point); }
  /// The colliders this one is in contact with, as of the last trigger pass (the same
  /// objects its components were told about, minus contacts ended since).
  std::vector<Collider2D*> GetContacts() const;

 protected:
  // A collider is not told of its own contacts: its object's other components are.
  void OnTriggerEnter2D(Collider2D& /*other*/) final {}
  void OnTriggerExit2D(Collider2D& /*other*/) final {}
  void OnEngineEnable() override;
  void OnEngineDisable() override;
  void OnEngineDestroy() override;

 private:
  friend void detail::NoteColliderSettingChanged(Collider2D& collider);
};

}  // namespace engine
