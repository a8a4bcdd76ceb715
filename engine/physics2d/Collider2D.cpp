/*
 * Ties a collider's life to the physics system: enabling registers it for a slot, which contact
 * lookups and setting changes go through until disabling gives it up.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine {

Shape2D Collider2D::WorldShape() const {
  return localShape().Through(transform().localToWorldMatrix());
}

std::vector<Collider2D*> Collider2D::GetContacts() const {
  if (runtime_.slot < 0) return {};  // unregistered colliders have no contacts
  return runtime_.system->ContactsOf(runtime_.slot);
}

void detail::NoteColliderSettingChanged(Collider2D& collider) {
  if (collider.runtime_.slot >= 0)
    collider.runtime_.system->NoteSettingChanged(collider.runtime_.slot);
}

void Collider2D::OnEngineEnable() {
  if (auto* system = Engine::Current().GetSystem<Physics2DSystem>()) system->Register(*this);
}

void Collider2D::OnEngineDisable() {
  if (runtime_.system) runtime_.system->Unregister(*this);
}

void Collider2D::OnEngineDestroy() {
  // Disabling clears the slot but not the system pointer, so exits still owed about this collider
  // can be delivered here.
  if (runtime_.system) runtime_.system->Forget(*this);
}

}  // namespace engine
