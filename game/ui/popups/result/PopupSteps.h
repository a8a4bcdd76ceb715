#pragma once
// Hanging the result popups' handlers on their buttons' click-completed events, tolerating
// unwired fields.

#include <initializer_list>
#include <utility>

#include "game/ui/kit/VelaUIButton.h"

namespace game::result {

/// Runs `touch` of `popup` when each wired button's click completes; the handlers are keyed by
/// the popup.
template <class Popup>
void OnClicksCompleted(Popup* popup,
                       std::initializer_list<std::pair<VelaUIButton*, void (Popup::*)()>> touches) {
  for (auto [button, touch] : touches)
    if (button)
      button->OnPointerClickCallBack_Completed.Add([popup, touch] { (popup->*touch)(); }, popup);
}

/// Removes the handlers `popup` hung on `buttons`.
inline void RemoveClickHandlers(const void* popup, std::initializer_list<VelaUIButton*> buttons) {
  for (VelaUIButton* button : buttons)
    if (button) button->OnPointerClickCallBack_Completed.RemoveAll(popup);
}

}  // namespace game::result
