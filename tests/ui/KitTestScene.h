/*
 * Gives kit tests a scene in which clicks and notification sounds can be counted and animations
 * have known timings. A test makes a preset with ScalePreset, passes it to MakeButton or MakeView,
 * and reads the effects from the sounds counters and Now.
 */
#pragma once
// A UI scene with a sound service that counts, presets made in code, and kit buttons and
// views built the way content builds them (inside one construction scope).

#include <memory>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/ui/kit/KitSounds.h"
#include "game/ui/kit/SettingVelaUIButton.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {

// Claims the shared sound slot when it awakes and gives it up when destroyed, so the slot does not
// keep pointing at an object of a finished test.
class CountingSounds : public engine::Component, public KitSounds {
 public:
  int clicks = 0;
  int notifications = 0;
  void PlaySound_Click() override { ++clicks; }
  void PlaySound_Notification() override { ++notifications; }

 protected:
  void Awake() override { installed.Claim(this); }
  void OnDestroy() override { installed.Release(this); }
};

/// A preset of `kind` whose scale part starts after `delay` and lasts `duration` seconds.
inline std::shared_ptr<const engine::UIAnimationData> ScalePreset(engine::UIAnimationKind kind,
                                                                  float delay, float duration) {
  auto data = std::make_shared<engine::UIAnimationData>();
  data->name = "test";
  data->animation.kind = kind;
  auto& scale = data->animation.scale;
  scale.enabled = true;
  scale.startDelay = delay;
  scale.duration = duration;
  scale.from = {0.5f, 0.5f, 1};
  // A punch gets an amount to swing by, 0.2 in x and y and none in z; the other kinds get an end
  // scale, growing from half to full size.
  scale.to =
      kind == engine::UIAnimationKind::Punch ? engine::Vec3{0.2f, 0.2f, 0} : engine::Vec3{1, 1, 1};
  return data;
}

class KitTestScene : public UITestScene {
 public:
  explicit KitTestScene(engine::HeadlessApp::Options options = {}) : UITestScene(options) {
    // This flag is static and outlives a scene, so it is set again here in case an earlier test
    // left it false.
    SettingVelaUIButton::isClickAvaiable = true;
    sounds = engine::GameObject::Create("sounds")->AddComponent<CountingSounds>();
  }

  VelaUIButton* MakeButton(
      const std::string& name, engine::Rect r,
      std::shared_ptr<const engine::UIAnimationData> preset,
      VelaUIButtonBehavior::AnimationType type = VelaUIButtonBehavior::AnimationType::Punch) {
    // The scope lasts until the return, so the behaviour's fields are filled in while construction
    // is still open.
    engine::ConstructionScope scope;
    engine::Image* image = AddImage(name, r);
    image->gameObject().AddComponent<engine::Button>();
    auto* button = image->gameObject().AddComponent<VelaUIButton>();
    button->UseOnPointerClick = true;
    // The type is set apart from the preset's own kind and nothing here compares them, so a caller
    // who changes one should pass a matching other.
    button->OnPointerClick_VelaUIButtonBehavior.ButtonAnimationType = type;
    button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = std::move(preset);
    return button;
  }

  VelaUIView* MakeView(const std::string& name, std::shared_ptr<const engine::UIAnimationData> show,
                       std::shared_ptr<const engine::UIAnimationData> hide) {
    engine::ConstructionScope scope;
    engine::Image* image = AddImage(name, {100, 100, 300, 300});
    auto* view = image->gameObject().AddComponent<VelaUIView>();
    // The null check has to come before the move, which leaves the pointer empty. A null preset
    // switches that behaviour off.
    view->UseShowBehavior = show != nullptr;
    view->ShowBehavior.uIAnimationData = std::move(show);
    view->UseHideBehavior = hide != nullptr;
    view->HideBehavior.uIAnimationData = std::move(hide);
    return view;
  }

  // Unscaled time, so a test that changes the time scale still measures with a steady clock.
  static double Now() { return engine::Time::unscaledTime(); }

  CountingSounds* sounds;
};

}  // namespace game::testing
