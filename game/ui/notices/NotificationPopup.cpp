/*
 * Forwards static notice calls to the installed overlay, so callers need no reference to it. The
 * Show and ShowAmount overloads end in one local Submit, which logs an error and returns 0 when
 * there is no overlay, whereas the hiding calls then do nothing and stay silent. The component
 * half merely claims and releases the instance through which the overlay finds a scene's template.
 */
#include "game/ui/notices/NotificationPopup.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/ui/kit/KitSounds.h"
#include "game/ui/notices/ItemNotification.h"
#include "game/ui/notices/NotificationOverlay.h"

namespace game {

namespace {
std::int64_t Submit(const std::string& text, std::optional<std::int64_t> amount,
                    const NoticeOptions& options) {
  if (NotificationOverlay* overlay = NotificationOverlay::Current())
    return overlay->Submit(text, amount, options);
  engine::Debug::LogError(
      "A notice was refused: no notification overlay is installed. Call "
      "NotificationOverlay::Install() at start (RegisterGameContent does).");
  return 0;
}

// An empty string counts as blank, since all_of is true for an empty range. The test is byte by
// byte and knows ASCII white space alone, so a Unicode space makes the text non-blank.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
}
}  // namespace

std::int64_t NotificationPopup::Show(const std::string& text) { return Show(text, DefaultOptions); }

std::int64_t NotificationPopup::Show(const std::string& text, const Options& options) {
  // Tested before the overlay is looked up, so blank text returns 0 without logging an error.
  if (IsBlank(text)) return 0;
  return Submit(text, std::nullopt, options);
}

std::int64_t NotificationPopup::ShowAmount(const std::string& prefix, std::int64_t amount) {
  return ShowAmount(prefix, amount, DefaultOptions);
}

std::int64_t NotificationPopup::ShowAmount(const std::string& prefix, std::int64_t amount,
                                           const Options& options) {
  // The prefix is not tested for blankness: the number alone still gives the notice something to
  // show.
  return Submit(prefix, amount, options);
}

void NotificationPopup::AddNotification(const std::string& content) {
  if (KitSounds* sounds = KitSounds::installed.get()) sounds->PlaySound_Notification();
  Show(content);
}

void NotificationPopup::Hide(std::int64_t handle) {
  if (NotificationOverlay* overlay = NotificationOverlay::Current()) overlay->Hide(handle);
}

void NotificationPopup::ClearByKey(const std::string& key) {
  if (NotificationOverlay* overlay = NotificationOverlay::Current()) overlay->ClearByKey(key);
}

void NotificationPopup::HideAll() {
  if (NotificationOverlay* overlay = NotificationOverlay::Current()) overlay->Clear();
}

void NotificationPopup::Awake() { instance.Claim(this); }

void NotificationPopup::OnDestroy() { instance.Release(this); }

}  // namespace game
