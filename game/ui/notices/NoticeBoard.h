#pragma once
// The notice overlay's rules, apart from the engine: the visible and waiting notices, merging,
// priorities and queue policies, the layout of the visible notices inside the safe area
// without overlaps, and their fades and rise. NotificationOverlay is the component around it;
// tests drive it directly with their own views and clock.
//
// All times are real seconds since program start ("now"). Layout is in overlay units with the
// origin at the overlay's centre, x to the right, y upwards.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/ui/notices/NoticeOptions.h"
#include "game/ui/notices/NoticeView.h"

namespace game {

class NoticeBoard {
 public:
  static constexpr int MaxVisible = 3;
  static constexpr int MaxPending = 24;
  static constexpr double PresentationInterval = 0.12;
  static constexpr float StackGap = 12;
  static constexpr float RiseDistance = 300;

  struct Notice {
    std::int64_t Handle = 0;
    NoticeOptions Options;
    std::string Content;  ///< the text, or the prefix of an amount notice
    std::optional<std::int64_t> Amount;
    /// Stacked lines of a merged text notice, newest first.
    std::optional<std::vector<std::string>> Messages;
    double LastUpdate = 0;
    double ShownAt = 0;
    double HoldUntil = 0;  ///< the fade-out starts here
    NoticeView* View = nullptr;  ///< null while waiting
    engine::Rect Bounds;

    double EndTime() const { return HoldUntil + std::max(Options.FadeOut, 0.0f); }
    bool HasLiveOwner() const { return Options.Owner.IsLive(); }
    /// The amount notice's prefix and amount ("coin +" and 5 read "coin +5"), the stacked
    /// messages joined by '\n', or the text.
    std::string DisplayText() const;
    void Merge(const std::string& text, std::optional<std::int64_t> amount, double now);
  };

  /// What Paint needs of the screen and the overlay, read at each paint.
  struct Geometry {
    int screenWidth = 0, screenHeight = 0;  ///< pixels
    engine::Rect safeAreaPixels;             ///< origin bottom left
    engine::Rect root;                       ///< the overlay's rectangle around its centre
  };

  /// `makeView` makes a new view when the pool is empty (owned by the caller, kept for reuse);
  /// `geometry` reports the screen at each paint.
  NoticeBoard(std::function<NoticeView*()> makeView, std::function<Geometry()> geometry);

  /// Steps 2–11 of a submission (the caller has checked for a template). 0 when refused; the
  /// target's handle when merged.
  std::int64_t Submit(const std::string& text, std::optional<std::int64_t> amount,
                      const NoticeOptions& options, double now);
  void Hide(std::int64_t handle);
  void ClearByKey(const std::string& key);
  void Clear();
  /// The per-frame step: prune, present one, and paint while anything is visible.
  void Tick(double now);

  void Prune(double now);
  /// Presents at most one waiting notice; true when it did.
  bool TryPresent(double now);
  void Release(std::size_t index);
  void Paint(double now);
  void Reflow();

  const std::vector<Notice>& visible() const { return visible_; }
  const std::vector<Notice>& pending() const { return pending_; }
  std::size_t poolSize() const { return pool_.size(); }
  /// Views made so far (visible plus pooled).
  int viewsMade() const { return viewsMade_; }
  engine::Rect safeArea() const { return safeArea_; }
  float gap() const { return gap_; }
  bool layoutDirty() const { return layoutDirty_; }
  double nextPresentation() const { return nextPresentation_; }

  /// The handle counter (process-wide): each new notice takes the incremented value, so 0
  /// never names a notice.
  static inline std::int64_t nextHandle = 0;

 private:
  Notice* FindMergeTarget(std::vector<Notice>& list, const std::string& text,
                          std::optional<std::int64_t> amount, const NoticeOptions& options,
                          double now);
  engine::Rect FindPosition(engine::Rect preferred, std::size_t index, bool& noSpace) const;
  void ConsiderPosition(engine::Rect candidate, float targetY, std::size_t index,
                        std::optional<engine::Rect>& best, float& distance) const;
  bool Fits(engine::Rect candidate, std::size_t index) const;
  static bool HorizontallyOverlaps(engine::Rect a, engine::Rect b);

  std::function<NoticeView*()> makeView_;
  std::function<Geometry()> geometry_;
  std::vector<Notice> visible_;
  std::vector<Notice> pending_;
  std::vector<NoticeView*> pool_;
  int viewsMade_ = 0;
  engine::Rect safeArea_;
  float gap_ = StackGap;
  bool layoutDirty_ = false;
  double nextPresentation_ = 0;
};

}  // namespace game
