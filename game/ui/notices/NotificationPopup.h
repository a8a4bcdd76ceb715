#pragma once
// NotificationPopup: the static notice interface for any code (profile, services, shops), and
// the scene component that names the template view the overlay copies. Notices show on the
// NotificationOverlay the game installs at start; without one they are refused with an error.
// Main thread only.
//
//   NotificationPopup::Show("Buy Success!");
//   NotificationPopup::ShowAmount("coin +", 5, coinGainOptions);   // merges: "coin +8"

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "game/ui/notices/NoticeOptions.h"

namespace game {

class ItemNotification;

class NotificationPopup : public engine::Component {
 public:
  bool operator==(const NotificationPopup&) const = default;
  using Options = NoticeOptions;
  using QueuePolicy = NoticeQueuePolicy;

  /// Every option at its default; used whenever a caller passes none.
  static inline const Options DefaultOptions{};
  /// Set when the component is created, cleared when that same component is destroyed.
  static inline engine::InstanceHandle<NotificationPopup> instance;

  /// The template view the overlay copies (scene data).
  engine::Ref<ItemNotification> itemNotification;

  /// Shows a text notice; 0 (nothing made) when the text is empty or only white space.
  /// Returns the notice's handle, the merged-into notice's handle, or 0 when refused.
  static std::int64_t Show(const std::string& text);
  static std::int64_t Show(const std::string& text, const Options& options);
  /// Shows `prefix` followed by `amount` ("coin +" and 5 read "coin +5"); notices with the same
  /// merge key add their amounts up.
  static std::int64_t ShowAmount(const std::string& prefix, std::int64_t amount);
  static std::int64_t ShowAmount(const std::string& prefix, std::int64_t amount,
                                 const Options& options);
  /// Plays the notification sound (when the sound service exists), then Show(content).
  static void AddNotification(const std::string& content);
  /// Removes one notice (0: nothing).
  static void Hide(std::int64_t handle);
  /// Removes every notice with this merge key.
  static void ClearByKey(const std::string& key);
  /// Removes every notice.
  static void HideAll();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
