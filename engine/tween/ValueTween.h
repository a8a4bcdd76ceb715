#pragma once
// Private to engine/tween: a tween of one value reached through a getter and a setter. It reads
// the start value at its first update (after its delay, or when a timeline's playhead reaches
// it) and from then on writes start → end along its ease, or shakes about the start (punch).

#include <functional>
#include <memory>

#include "engine/tween/PunchCurve.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

template <class T>
class ValueTween final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  enum class Path {
    Straight,  ///< start → end
    ShortWay,  ///< angles in degrees: an absolute end is reached the short way round
  };

  /// Tweens to `end` (or by `end` when relative) over `duration` seconds.
  ValueTween(Getter getter, Setter setter, T end, float duration, Path path = Path::Straight);
  /// Punches by `punch` about the start value over `duration` seconds (always relative).
  ValueTween(Getter getter, Setter setter, T punch, float duration, PunchCurve curve);

 protected:
  void Render(double position) override;

 private:
  void ReadStart();

  // What every update reads first, then what only the first update needs.
  Setter setter_;
  bool hasStart_ = false;
  T start_{};
  T end_{};
  T change_{};
  std::unique_ptr<const PunchCurve> punch_;  // null for a straight tween
  Path path_;
  T endSetting_;
  Getter getter_;
};

}  // namespace engine::detail
