#pragma once
// VelaUIButton: a button element that filters clicks — its own interactable flag (the standard
// button's), a lockout of itself for the length of its click animation, and the global click
// gate — plays its click animation and the click sound, and raises
// OnPointerClickCallBack_Completed only once the click animation has had time to finish. Game
// actions hang on that delayed event. Ignored clicks produce nothing: no sound, no animation,
// no event. Pointer-down and pointer-up are reported without any filter.
//
// Lockouts and delays run on the UI animations' clock (real time).

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/animation/UIAnimatedComponent.h"
#include "game/ui/kit/VelaUIButtonBehavior.h"

namespace game {

class VelaUIButton : public engine::UIAnimatedComponent,
                     public engine::IPointerClickHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
 public:
  VelaUIButton() = default;
  bool operator==(const VelaUIButton&) const = default;

  bool AllowMultipleClicks = false;
  bool BlockAllButtonClicks = true;
  bool UseOnPointerClick = false;
  VelaUIButtonBehavior OnPointerClick_VelaUIButtonBehavior;
  // A copy has no listeners.
  engine::Runtime<engine::Event<>> OnPointerClickCallBack_Start;
  engine::Runtime<engine::Event<>> OnPointerClickCallBack_Completed;
  bool UseOnPointerDown = false;
  engine::Runtime<engine::Event<>> OnPointerDownCallBack;
  bool UseOnPointerUp = false;
  engine::Runtime<engine::Event<>> OnPointerUpCallBack;

  /// The standard button on the same element (found and cached on first use).
  engine::Button* Button();
  /// The standard button's interactable flag (false when the element has none).
  bool Interactable();
  void SetInteractable(bool interactable);

  /// The click, after the filters.
  void OnPointerClick();
  void DisableButton() { SetInteractable(false); }
  void EnableButton() { SetInteractable(true); }
  /// Makes this button not interactable for `duration` seconds (if it is interactable now).
  void DisableButton(float duration);
  /// Closes the global click gate for `duration` seconds.
  void DisableAllVelaUIButton(float duration);
  /// Raises OnPointerClickCallBack_Completed after `duration` seconds.
  void CallBack_OnPointerClick_Completed(float duration);
  /// Does nothing (a hook for scene data).
  void TouchClick() {}

  // Pointer handlers. Enter and exit do nothing.
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData&) override {}
  void OnPointerExit(engine::PointerEventData&) override {}

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Coroutine ReEnable(float duration);
  engine::Coroutine RaiseCompleted(float duration);

  engine::Runtime<engine::Ref<engine::Button>> m_button;
  engine::Runtime<bool> reEnablePending_;
};

}  // namespace game
