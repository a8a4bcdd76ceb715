#pragma once
// A timeline handle (weak, like Tween). Tweens and callbacks are placed at times on the
// timeline's own clock, which runs linearly; each tween keeps its own ease:
//
//   Tweens::Sequence(this)
//       .SetTarget(&transform())                       // Tweens::Kill(&transform()) stops it
//       .Insert(0, Tweens::Scale(group, 1.1f, 0.1f))
//       .Insert(0.1f, Tweens::Scale(group, 1.0f, 0.2f).SetEase(Ease::InQuad))
//       .InsertCallback(0.1f, [this] { PlaySound_Wind(); })
//       .OnComplete([this] { Land(); });
//
// Build a timeline completely in the call that creates it: once it has had its first update,
// nothing can be added. A tween placed on it is owned and played by it from then on (its own
// SetUpdate and killing it alone are ignored). Items due in the same frame run in time order
// (insertion order on ties), none skipped however long the frame; a callback at 0 runs at the
// first update, not at creation. A tween reads its start value when the playhead first reaches
// it. The timeline's length is its latest end; OnComplete comes after it.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {
namespace detail {
class SequenceCore;
}

class Sequence final : public BasicTween<Sequence> {
 public:
  Sequence() = default;

  /// Places `tween` (or a timeline) at the current end, after its own delay.
  Sequence& Append(const TweenHandle& tween);
  /// Places `tween` at `time` seconds from the start, plus its own delay.
  Sequence& Insert(float time, const TweenHandle& tween);
  /// Runs `callback` when the playhead reaches `time` seconds.
  Sequence& InsertCallback(float time, std::function<void()> callback);
  /// Runs `callback` at the current end.
  Sequence& AppendCallback(std::function<void()> callback);
  /// Moves the current end on by `seconds` of nothing.
  Sequence& AppendInterval(float seconds);

 private:
  friend class Tweens;
  using BasicTween::BasicTween;
  void Place(const char* call, float time, bool atEnd, const TweenHandle& tween);
  /// The timeline to add to, or nullptr (with a warning) when it is dead or already playing.
  detail::SequenceCore* Editable(const char* call) const;
};

}  // namespace engine
