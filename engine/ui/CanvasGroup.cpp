/*
 * Works out the alpha and interactability that canvas groups give an object. GroupsAt lists the
 * groups from the object upwards, and the other methods go through that list nearest first,
 * skipping disabled groups and stopping at one that ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

std::vector<CanvasGroup*> CanvasGroup::GroupsAt(const GameObject& object) {
  std::vector<CanvasGroup*> groups;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) groups.push_back(g);
  return groups;
}

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1;
  for (CanvasGroup* g : GroupsAt(object)) {
    if (!g->enabled()) continue;
    alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    if (g->ignoreParentGroups) return alpha;
  }
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  return Interactable(GroupsAt(object));
}

bool CanvasGroup::Interactable(const std::vector<CanvasGroup*>& groups) {
  for (CanvasGroup* g : groups) {
    if (!g->enabled()) continue;
    // Tested before ignoreParentGroups, so a group that forbids interaction does so even when it
    // ignores its parents.
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) return true;
  }
  return true;
}

}  // namespace engine
