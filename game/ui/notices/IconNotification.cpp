/*
 * Runs an endless attention pulse on an icon as one tween sequence. Start begins it through
 * ShowAnimation, which can be called again at any time because it kills the old sequence and
 * restores _restScale before building the new one.
 */
#include "game/ui/notices/IconNotification.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void IconNotification::Awake() { iconNotify = GetComponent<engine::Image>(); }

void IconNotification::ShowAnimation() {
  _sequence->Kill();
  // A pulse stopped half-way (or copied half-way) leaves the icon scaled up or down.
  if (_restScale)
    transform().SetLocalScale(*_restScale);
  else
    _restScale = transform().localScale();
  // With t0 = 0.5, d = 1.2 and beats = 4, the punch runs from 0.5 to 1.7 s and four 0.2 s beats
  // follow until 2.5 s, when the sequence starts over, pause included.
  float t0 = engine::Random::Range(0.2f, 2.0f);
  float d = engine::Random::Range(1.0f, 1.5f);
  int beats = engine::Random::RangeInclusive(3, 5);
  _sequence =
      engine::Tweens::Sequence(this)
          .SetTarget(&transform())
          .Insert(t0, engine::Tweens::PunchScale(transform(), {0.2f, 0.2f, 0.2f}, d, 10, 2))
          .Insert(t0 + d, engine::Tweens::Scale(transform(), engine::Vec3{0.2f, 0.2f, 0.2f}, 0.2f)
                              .SetRelative()
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(beats, engine::LoopType::Yoyo))
          .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
