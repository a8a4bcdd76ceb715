/*
 * Computes one tween's value and writes it through the setter. The constructors only store
 * settings; the first Render calls ReadStart, which fixes the start, end and change that later
 * renders reuse. Render turns a position into a phase, then writes a punch about the start or an
 * eased blend.
 */
#include "engine/tween/ValueTween.h"

#include <algorithm>

#include "engine/tween/TweenValue.h"

namespace engine::detail {

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T end, float duration, Path path)
    : setter_(std::move(setter)), path_(path), endSetting_(end), getter_(std::move(getter)) {
  SetLoopDuration(std::max(duration, 0.0f));
}

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T punch, float duration, PunchCurve curve)
    : setter_(std::move(setter)),
      punch_(std::make_unique<const PunchCurve>(std::move(curve))),
      path_(Path::Straight),
      endSetting_(punch),
      getter_(std::move(getter)) {
  SetLoopDuration(std::max(duration, 0.0f));
}

template <class T>
void ValueTween<T>::ReadStart() {
  hasStart_ = true;
  start_ = getter_();
  if (punch_) {
    end_ = start_;
  } else if (relative) {
    // Tested before ShortWay, so a relative turn of 720 degrees keeps both turns.
    end_ = Add(start_, endSetting_);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    end_ = path_ == Path::ShortWay ? ShortWayAngles(start_, endSetting_) : endSetting_;
  } else {
    end_ = endSetting_;
  }
  change_ = punch_ ? T{} : Sub(end_, start_);
}

template <class T>
void ValueTween<T>::Render(double position) {
  if (!hasStart_) ReadStart();
  const Phase phase = PhaseAt(position);
  if (punch_) {
    setter_(Add(start_, Scaled(endSetting_, punch_->Evaluate(phase.fraction, ease, overshoot))));
    return;
  }
  T from = start_;
  T to = end_;
  if (loopType == LoopType::Incremental && phase.loop > 0) {
    // Each loop continues where the last ended: with start 0 and change 10, loop 2 runs from 20 to
    // 30.
    from = Add(start_, Scaled(change_, static_cast<float>(phase.loop)));
    to = Add(from, change_);
  }
  setter_(LerpExact(from, to, EvaluateEase(ease, phase.fraction, overshoot)));
}

template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

}  // namespace engine::detail
