/*
 * Counts down by subtracting frame time and redraws as it goes. InitCountDownTimeGroup sets the
 * time, and nothing moves until StartCountDownTime.
 */
#include "game/ui/popups/shops/CountDownTimeGroup.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/shops/ShopRules.h"

namespace game {

namespace {
/// The text is redrawn when this much of the count has passed since the last redraw.
constexpr float kTextStep = 0.1f;
}  // namespace

void CountDownTimeGroup::InitCallBack(Callback action) {
  // Calling an empty std::function throws, so an empty action becomes one that does nothing.
  CountDownTimeGroup_Callback = action ? std::move(action) : Callback([](auto) {});
}

void CountDownTimeGroup::InitCountDownTimeGroup(float time) {
  initTime = countTime = time;
  ShowTime();
}

void CountDownTimeGroup::StartCountDownTime() {
  isStartCountTime = true;
  lastCountDownTime = countTime;
}

void CountDownTimeGroup::Update() {
  if (!isStartCountTime) return;
  countTime -= engine::Time::deltaTime();
  // After a redraw at 10.0 the text waits until 9.9 or less; the image is redrawn on the frames
  // between.
  if (UseText && lastCountDownTime - countTime >= kTextStep) {
    lastCountDownTime = countTime;
    ShowTime();
  } else if (UseImage) {
    ShowTime();
  }
  if (countTime <= 0) {
    countTime = 0;
    ShowTime();
    // Stops before the action runs, so an action that restarts the count isn't undone.
    StopCountDownTime();
    engine::Debug::Log("AAAAAAAAAAAAAAAAAA:False");
    Callback action = CountDownTimeGroup_Callback;  // the action may set another
    action(ConfigTypes::COUNTDOWN_TIME_TYPE::END);
  }
}

void CountDownTimeGroup::ShowTime() {
  if (UseText && timeTxt) timeTxt->SetText(shops::CountdownText(countTime));
  if (UseImage && timeImg) timeImg->fillAmount = initTime > 0 ? countTime / initTime : 0;
}

}  // namespace game
