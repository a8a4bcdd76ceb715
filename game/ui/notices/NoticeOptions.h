#pragma once
// How one notice looks and behaves (NotificationPopup::Options). A notice keeps its own copy,
// taken when it is submitted, so later changes to a caller's options reach no queued or shown
// notice. Times are seconds of real time; sizes are overlay units.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

/// What a notice does when the screen is full.
enum class NoticeQueuePolicy : std::int32_t {
  Queue = 0,          ///< wait
  DropIfBusy = 1,     ///< refuse unless it can be shown at once
  ReplaceOldest = 2,  ///< push out a visible notice of no higher priority
};

/// A component reference that knows whether it was ever set, so that "no owner" and "an owner
/// that has been destroyed" stay different things.
class NoticeOwner {
 public:
  NoticeOwner() = default;
  NoticeOwner(std::nullptr_t) {}
  NoticeOwner(engine::Component* owner) : ref_(owner), set_(owner != nullptr) {}

  bool isSet() const { return set_; }
  /// The owner, or null when none was set or it is gone.
  engine::Component* get() const { return ref_.get(); }
  /// True without an owner; false once the owner is destroyed (or being destroyed); otherwise
  /// whether it is active and enabled.
  bool IsLive() const;
  /// Both unset, or both set to the same component.
  bool SameAs(const NoticeOwner& other) const {
    return set_ == other.set_ && (!set_ || ref_.get() == other.ref_.get());
  }

 private:
  engine::Ref<engine::Component> ref_;
  bool set_ = false;
};

struct NoticeOptions {
  float Duration = 1;       ///< fully shown, after the fade-in
  float FadeIn = 0.12f;     ///< ≤ 0: none
  float FadeOut = 0.5f;     ///< ≤ 0: none
  /// Preferred centre as a fraction of the safe area (x from the left, y from the bottom).
  engine::Vec2 Anchor{0.5f, 0.77f};
  engine::Vec2 Offset{0, 0};
  /// Space between the background's edges and the text.
  engine::Vec2 Padding{24, 10};
  float CornerRadius = 12;
  float LineSpacing = 1;
  /// Widest notice as a fraction of the safe area's width (at most 0.8).
  float MaxWidthRatio = 0.8f;
  /// Most lines of text, and most stacked messages of a merged notice (at least 1).
  int MaxLines = 3;
  std::optional<int> FontSize;
  std::optional<engine::Color> BackgroundColor;
  std::optional<engine::Color> TextColor;
  /// Notices with the same non-empty key may merge; also the key of ClearByKey.
  std::string MergeKey;
  /// Merging only when the older notice was updated at most this long ago; ≤ 0: never.
  float MergeWindow = 0.5f;
  /// Larger is more important.
  int Priority = 0;
  NoticeQueuePolicy Overflow = NoticeQueuePolicy::Queue;
  /// When set, the notice lives only while this component exists and is active and enabled.
  NoticeOwner Owner;

  /// The member-by-member copy a notice keeps.
  NoticeOptions Snapshot() const { return *this; }
};

}  // namespace game
