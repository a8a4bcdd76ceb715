#pragma once
// What the notice overlay needs from the view that draws one notice (ItemNotification).

#include <string>

#include "engine/core/Math.h"
#include "game/ui/notices/NoticeOptions.h"

namespace game {

class NoticeView {
 public:
  virtual ~NoticeView() = default;
  bool operator==(const NoticeView&) const = default;
  /// Sets the text, sizes and colours for `options` within `safeWidth` and `maxHeight`
  /// (overlay units); returns the view's whole size (width, height).
  virtual engine::Vec2 Layout(const std::string& content, const NoticeOptions& options,
                              float safeWidth, float maxHeight) = 0;
  /// Places the view's centre at `position` (overlay units, origin at the overlay's centre) with
  /// opacity `alpha`.
  virtual void Draw(engine::Vec2 position, float alpha) = 0;
  /// Shows or hides the view (in use or back in the pool).
  virtual void SetShown(bool shown) = 0;
};

}  // namespace game
