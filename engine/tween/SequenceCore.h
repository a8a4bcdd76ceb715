#pragma once
// Private to engine/tween: a timeline. Tweens and callbacks sit at fixed times on its own clock,
// which runs linearly while each tween keeps its own ease. Moving the playhead visits the items
// it passes in time order (insertion order on ties; reverse order when a yoyo plays backwards),
// so one long frame that passes several items runs them all, in order. Each loop of a restarting
// timeline first rewinds its tweens to their captured start values; a yoyo timeline plays its
// odd loops backwards. Incremental loops are a tween's notion; a timeline restarts instead.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  /// Places `tween` (which this timeline then owns) at `time` plus the tween's own delay.
  void Insert(double time, std::shared_ptr<TweenCore> tween);
  /// Runs `callback` when the playhead reaches `time`.
  void InsertCallback(double time, std::function<void()> callback);
  /// Moves the current end on by `seconds` (Append places items there).
  void AppendInterval(double seconds);
  /// Where Append places the next item: the latest end so far.
  double end() const { return LoopDuration(); }

  void Seek(bool toEnd) override;

 protected:
  void Render(double position) override;

 private:
  struct Item {
    double start;   // seconds from the timeline's start
    double length;  // the tween's whole length (loops included); 0 for callbacks
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
  };
  void Add(Item item);
  /// Moves the playhead within the current loop from `from` to `to` (seconds on the loop's own
  /// clock; ±infinity means "before either end"). False when the timeline died on the way.
  bool Sweep(double from, double to);
  void Visit(Item& item, bool forward, double from, double to);
  /// Where `time` (seconds into loop `loop`) lies on the timeline's own clock.
  double Playhead(std::int64_t loop, double time) const;
  bool Restarts() const { return loopType != LoopType::Yoyo; }

  std::vector<Item> items_;  // sorted by start, stable
  std::int64_t loop_ = 0;
  double playhead_;  // on the current loop's own clock; starts before the beginning
};

}  // namespace engine::detail
