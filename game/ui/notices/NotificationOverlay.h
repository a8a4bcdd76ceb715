#pragma once
// NotificationOverlay: the one full-screen overlay that shows the notices. The game installs it
// at start (Install) on a persistent object drawn above everything (an overlay canvas at sort
// order 32767, scaled from 1242 × 2208 by the smaller factor) that taps go through, and it is
// emptied whenever the active scene changes. The rules live in NoticeBoard; this component
// gives them views made from the ItemNotification template, the real-time clock and the
// screen, and runs them after every frame's ordinary work.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "engine/render/Sprite.h"
#include "game/ui/notices/NoticeBoard.h"

namespace engine {
class RectTransform;
}

namespace game {

class ItemNotification;

class NotificationOverlay : public engine::Component {
 public:
  using Notice = NoticeBoard::Notice;
  /// The resource the view template comes from when no NotificationPopup names one.
  static constexpr const char* kTemplateResource = "ItemNotification";
  static constexpr engine::Vec2 kReferenceResolution{1242, 2208};
  static constexpr int kSortingOrder = 32767;

  NotificationOverlay() = default;
  bool operator==(const NotificationOverlay&) const = default;

  /// Makes the overlay unless one is installed, and returns it. The game calls it once at start,
  /// after registering the notice templates. Main thread.
  static NotificationOverlay& Install();
  /// The installed overlay, or null.
  static NotificationOverlay* Current() { return instance_.get(); }

  /// Submits a text (no amount) or an amount notice; 0 when refused (see NoticeBoard).
  std::int64_t Submit(const std::string& text, std::optional<std::int64_t> amount,
                      const NoticeOptions& options);
  void Hide(std::int64_t handle);
  void ClearByKey(const std::string& key);
  void Clear();

  NoticeBoard& board() { return *board_; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  /// The view template named by the scene's NotificationPopup, when there is one.
  static ItemNotification* SceneTemplate();
  bool HasTemplate() const;
  NoticeView* MakeView();
  NoticeBoard::Geometry CurrentGeometry() const;

  static inline engine::InstanceHandle<NotificationOverlay> instance_;
  // A copy starts empty.
  engine::Runtime<engine::Ref<engine::RectTransform>> root_;
  engine::Runtime<engine::Template> resourceTemplate_;
  engine::Runtime<std::shared_ptr<engine::Sprite>> roundedBackground_;
  engine::Runtime<std::unique_ptr<NoticeBoard>> board_;
};

}  // namespace game
