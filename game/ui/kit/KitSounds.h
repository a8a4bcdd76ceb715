#pragma once
// The sounds the kit and the notices play, as the game's sound service offers them. The sound
// service implements this interface; the kit finds it among the active objects and plays
// nothing when there is none.

namespace game {

class KitSounds {
 public:
  virtual ~KitSounds() = default;
  /// A button starts its click.
  virtual void PlaySound_Click() = 0;
  /// A shop adds a notice.
  virtual void PlaySound_Notification() = 0;

  /// The active sound service, or null. Main thread.
  static KitSounds* Find();
};

}  // namespace game
