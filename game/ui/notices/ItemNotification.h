#pragma once
// ItemNotification: the view of one notice — a rounded background panel ("bg", stretched over
// the view) and a text ("txtContent", centred). The overlay makes a few from the template,
// initialises each once with the shared background picture, lays out a text in it when the
// layout changes and places and fades it every frame. The rounded background is a 26 × 26
// white texture made once per overlay (CreateRoundedBackground) and drawn as a 9-slice whose
// 12-texel corners appear with the notice's corner radius.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/ui/notices/NoticeView.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ItemNotification : public engine::Component, public NoticeView {
 public:
  /// Corner size in texels of the generated background.
  static constexpr int SpriteCorner = 12;

  ItemNotification() = default;
  bool operator==(const ItemNotification&) const = default;

  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::RectTransform> rectTransform;
  // Set by Initialize; a copy is not initialised.
  engine::Runtime<engine::Ref<engine::CanvasGroup>> canvasGroup;
  engine::Runtime<std::shared_ptr<engine::Sprite>> roundedBackground;
  int defaultFontSize = 0;
  engine::Color defaultBackgroundColor;
  engine::Color defaultTextColor;

  /// Once per new view, right after it is made from the template.
  void Initialize(std::shared_ptr<engine::Sprite> background);
  engine::Vec2 Layout(const std::string& content, const NoticeOptions& options, float safeWidth,
                      float maxHeight) override;
  void Draw(engine::Vec2 position, float alpha) override;
  void SetShown(bool shown) override;

  /// The shared rounded-rectangle picture ("Notification Rounded Background").
  static std::shared_ptr<engine::Sprite> CreateRoundedBackground();
  /// The RGBA texels of that picture, rows from the top.
  static std::vector<std::uint8_t> RoundedBackgroundPixels();
};

}  // namespace game
