#pragma once
// VelaUIView: a screen element with an animated show half and hide half. ShowView activates
// the element and plays the show preset; HideView plays the hide preset and then deactivates
// the element. Each half raises its start event once its start delay has passed and its
// completed event when it ends: the show half at least 0.1 s after its animation's total
// duration, the hide half right after it. Both measure real time, so they run at full speed
// whatever the game's time scale. Popups chain their steps on these events.
//
// Visibility: Visible (initial) → Showing → Visible; any → Hiding → NotVisible (deactivated).
// Deactivating the element from outside stops its sequences where they stand: the state stays
// Showing or Hiding, and the next ShowView or HideView of that kind is refused.

#include <cstdint>

#include "engine/core/Coroutine.h"
#include "engine/ui/animation/UIAnimatedComponent.h"
#include "game/ui/kit/VelaUIViewBehavior.h"

namespace game {

class VelaUIView : public engine::UIAnimatedComponent {
 public:
  enum class VisibilityState : std::int32_t {
    Visible = 0,
    NotVisible = 1,
    Hiding = 2,
    Showing = 3
  };

  VelaUIView() = default;
  bool operator==(const VelaUIView&) const = default;

  bool UseShowBehavior = false;
  VelaUIViewBehavior ShowBehavior;
  bool UseHideBehavior = false;
  VelaUIViewBehavior HideBehavior;
  /// A copy starts Visible.
  engine::Runtime<VisibilityState> m_visibility{VisibilityState::Visible};

  VisibilityState Visibility() const { return m_visibility; }
  void SetVisibility(VisibilityState state) { m_visibility = state; }
  bool IsVisible() const { return m_visibility == VisibilityState::Visible; }
  bool IsHidden() const { return m_visibility == VisibilityState::NotVisible; }
  bool IsHiding() const { return m_visibility == VisibilityState::Hiding; }
  bool IsShowing() const { return m_visibility == VisibilityState::Showing; }

  /// Activates the element and, if configured, animates it in.
  void ShowView();
  /// Animates the element out and deactivates it (at once without a hide behaviour).
  void HideView();

 protected:
  void Awake() override;

 private:
  /// The half's working copy, made now if the preset was set after creation; null (with an
  /// error logged) when the half has no preset.
  const engine::UIAnimation* WorkingCopy(VelaUIViewBehavior& half, const char* which);
  /// Steps 1–4 shared by both sequences: stop, start the four parts, set the state.
  void StartAnimations(const engine::UIAnimation& animation, VisibilityState state);
  /// The show (showing = true) or hide sequence of `half`.
  engine::Coroutine RunHalf(VelaUIViewBehavior& half, bool showing);
};

}  // namespace game
