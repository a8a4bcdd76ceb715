#pragma once
// CanvasGroup: settings for a whole UI subtree. Alpha multiplies the opacity of every graphic
// below; interactable false makes the buttons and inputs below ignore the pointer; blocksRaycasts
// false makes the subtree transparent to pointer hits (taps reach what lies underneath).
// Nested groups combine (alphas multiply) unless a group ignores its parents.

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  bool operator==(const CanvasGroup&) const = default;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// Starts a fresh combination here instead of continuing the enclosing groups'.
  bool ignoreParentGroups = false;

  /// The combined alpha of every enabled group at or above `object`.
  static float AlphaOf(const GameObject& object);
  /// False when an enabled group at or above `object` is not interactable.
  static bool InteractableAt(const GameObject& object);

  /// Every group at or above `object`, nearest first (enabled or not): what the hierarchy
  /// decides, for callers that keep it while the hierarchy stays (see HierarchyCache).
  static std::vector<CanvasGroup*> GroupsAt(const GameObject& object);
  /// InteractableAt for the groups that GroupsAt gave.
  static bool Interactable(const std::vector<CanvasGroup*>& groups);
};

}  // namespace engine
