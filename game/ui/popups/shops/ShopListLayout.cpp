/*
 * Walks the children with a running depth y and places each at -y, since anchored positions grow
 * upwards. With the default spacing and padding, children 100 and 50 tall land at -16 and -130,
 * and the content becomes 196 tall.
 */
#include "game/ui/popups/shops/ShopListLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ShopListLayout::Layout() {
  auto* content = dynamic_cast<engine::RectTransform*>(&transform());
  if (!content) return;
  float y = padding;
  bool first = true;
  for (int i = 0; i < content->childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(content->GetChild(i));
    // Inactive children take neither height nor spacing, so they leave no gap.
    if (!child || !child->gameObject().activeSelf()) continue;
    if (!first) y += spacing;
    first = false;
    // Set only what differs: a change marks the canvas for redrawing.
    constexpr engine::Vec2 kTop{0.5f, 1};
    if (child->anchorMin() != kTop || child->anchorMax() != kTop) child->SetAnchors(kTop, kTop);
    if (child->pivot() != kTop) child->SetPivot(kTop);
    if (child->anchoredPosition() != engine::Vec2{0, -y}) child->SetAnchoredPosition({0, -y});
    y += child->sizeDelta().y;
  }
  y += padding;
  const engine::Vec2 size = content->sizeDelta();
  if (size.y != y) content->SetSizeDelta({size.x, y});
}

}  // namespace game
