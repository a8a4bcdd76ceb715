#pragma once
// The sounds the kit and the notices play, as the game's sound service offers them. The sound
// service implements this interface and installs itself: its component claims
// KitSounds::installed in Awake and releases it in OnDestroy. The kit plays nothing while no
// sound service is installed.

#include "engine/core/InstanceHandle.h"

namespace game {

class KitSounds {
 public:
  virtual ~KitSounds() = default;
  bool operator==(const KitSounds&) const = default;
  /// A button starts its click.
  virtual void PlaySound_Click() = 0;
  /// A shop adds a notice.
  virtual void PlaySound_Notification() = 0;

  /// The installed sound service, if any. Main thread.
  static inline engine::InstanceHandle<KitSounds> installed;
};

}  // namespace game
