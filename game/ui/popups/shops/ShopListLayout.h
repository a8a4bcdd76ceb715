#pragma once
// ShopListLayout: stacks the active children of a scroll list's content from the top, each at
// its own height, `spacing` apart and `padding` inside the ends, and makes the content as tall as
// they are, so that entries the shop copies or deactivates take their place in the list. The
// content is anchored and pivoted at its top.

#include "engine/core/Component.h"

namespace game {

class ShopListLayout : public engine::Component {
 public:
  ShopListLayout() = default;
  bool operator==(const ShopListLayout&) const = default;

  /// Canvas units between entries.
  float spacing = 14;
  /// Canvas units above the first entry and below the last.
  float padding = 16;

  /// Places the children now.
  void Layout();

 protected:
  void LateUpdate() override { Layout(); }
};

}  // namespace game
