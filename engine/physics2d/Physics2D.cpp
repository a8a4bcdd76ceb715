/*
 * Tests the system's registered colliders one by one against a world point, then orders the hits
 * by depth and hierarchy place, a step skipped for fewer than two.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine {
namespace {

// The object's place in depth-first hierarchy order as a sequence to compare
// lexicographically: the active scene's roots come before the persistent ones.
std::vector<int> HierarchyPath(const GameObject& go) {
  std::vector<int> path;
  const Transform* t = &go.transform();
  for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
  path.push_back(t->GetSiblingIndex());
  path.push_back(t->gameObject().scene() == &SceneManager::GetActiveScene() ? 0 : 1);
  // The walk collects from the object up to its root; reversed, the scene flag leads and the
  // object's own index comes last.
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
  std::vector<Collider2D*> hits;
  auto* system = Engine::Current().GetSystem<Physics2DSystem>();
  if (!system) return hits;
  for (Collider2D* c : system->colliders())
    if (!c->IsDestroying() && c->OverlapPoint(point)) hits.push_back(c);
  if (hits.size() < 2) return hits;

  struct Keyed {
    Collider2D* collider;
    float z;
    std::vector<int> path;
  };
  std::vector<Keyed> keyed;
  for (Collider2D* c : hits)
    keyed.push_back({c, c->transform().position().z, HierarchyPath(c->gameObject())});
  // Colliders of one object have equal keys; the stable sort keeps them in the system's order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.z != b.z) return a.z < b.z;
    // A child's path extends its parent's, so {0, 2, 1} is greater than {0, 2} and the child comes
    // first.
    return a.path > b.path;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) hits[i] = keyed[i].collider;
  return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
  auto hits = OverlapPointAll(point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
