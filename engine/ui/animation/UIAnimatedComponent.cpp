/*
 * Records an element's position, rotation, scale and alpha as its start values and writes them
 * back on request. Awake takes the first record, and a later UpdateStartValues replaces it as a
 * whole. Resets write whatever was recorded last, so one made before Awake would apply the fields'
 * initial values.
 */
#include "engine/ui/animation/UIAnimatedComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UIAnimatedComponent::rectTransform() const {
  return static_cast<RectTransform&>(transform());
}

void UIAnimatedComponent::Awake() {
  // rectTransform() casts without a check, so the type is tested here first. On failure nothing is
  // recorded.
  if (!dynamic_cast<RectTransform*>(&transform())) {
    Debug::LogError("'" + name() +
                    "' plays UI animations and needs a RectTransform: create it with "
                    "GameObject::CreateWith<RectTransform>(name).");
    return;
  }
  UpdateStartValues();
}

CanvasGroup& UIAnimatedComponent::RequireCanvasGroup() {
  if (auto* g = GetComponent<CanvasGroup>()) return *g;
  auto* g = gameObject().AddComponent<CanvasGroup>();
  // A group added late starts at the recorded alpha, so the element looks as its start values say.
  g->alpha = startAlpha;
  return *g;
}

Vec3 UIAnimatedComponent::currentPosition() const {
  Vec2 p = rectTransform().anchoredPosition();
  return {p.x, p.y, rectTransform().localPosition().z};
}

void UIAnimatedComponent::SetCurrentPosition(Vec3 position) {
  RectTransform& rt = rectTransform();
  Vec3 local = rt.localPosition();
  // The local x and y pass through unchanged; SetAnchoredPosition places those afterwards.
  if (local.z != position.z) rt.SetLocalPosition({local.x, local.y, position.z});
  rt.SetAnchoredPosition({position.x, position.y});
}

void UIAnimatedComponent::UpdateStartValues() {
  startPosition = currentPosition();
  startRotation = transform().localEulerAngles();
  startScale = transform().localScale();
  auto* g = GetComponent<CanvasGroup>();
  // An element without a group counts as opaque.
  startAlpha = g ? g->alpha : 1;
}

void UIAnimatedComponent::ResetToStartValues() {
  ResetPosition();
  ResetRotation();
  ResetScale();
  ResetAlpha();
}

void UIAnimatedComponent::ResetPosition() { SetCurrentPosition(startPosition); }
void UIAnimatedComponent::ResetRotation() { transform().SetLocalEulerAngles(startRotation); }
void UIAnimatedComponent::ResetScale() { transform().SetLocalScale(startScale); }

void UIAnimatedComponent::ResetAlpha() {
  if (auto* g = GetComponent<CanvasGroup>()) g->alpha = startAlpha;
}

}  // namespace engine
