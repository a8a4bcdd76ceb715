#pragma once
// The engine module that plays tweens: every top-level tween and timeline, advanced in the
// frame's tween phase by the game delta (or the real delta for SetUpdate(true)). Game code uses
// the Tweens facade; HeadlessApp and the SDL application install one system per engine.

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Object;
namespace detail {
class TweenCore;
}

class TweenSystem final : public EngineSystem {
 public:
  /// The current engine's system; throws std::logic_error saying how to install it if missing.
  static TweenSystem& Current();

  /// Advances every tween made before this call; tweens made meanwhile wait for the next call.
  void AdvanceTweens() override;

  /// Takes a new top-level tween (shared with its handles as weak references).
  void Add(std::shared_ptr<detail::TweenCore> tween);
  /// See Tweens::Kill.
  int Kill(const Object* target, bool complete);
  /// Top-level tweens and timelines still playing.
  int playingCount() const;

 private:
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
