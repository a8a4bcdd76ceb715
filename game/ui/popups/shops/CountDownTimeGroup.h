#pragma once
// CountDownTimeGroup: a countdown display on game time: "hh:mm:ss" redrawn every 0.1 s and/or
// an image filled by the time left; at zero it stops and calls its action with END, once.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/profile/ConfigTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CountDownTimeGroup : public engine::Component {
 public:
  using Callback = std::function<void(ConfigTypes::COUNTDOWN_TIME_TYPE)>;

  CountDownTimeGroup() = default;
  bool operator==(const CountDownTimeGroup&) const = default;

  bool UseText = true;
  bool isRound = false;  // not read
  bool isUse_S = false;  // not read
  engine::Ref<engine::Text> timeTxt;
  bool UseImage = false;
  engine::Ref<engine::Image> timeImg;
  /// Seconds.
  float initTime = 0;
  float countTime = 0;
  float lastCountDownTime = 0;
  bool isStartCountTime = false;
  /// Called with END when the count reaches zero; does nothing until set.
  engine::Runtime<Callback> CountDownTimeGroup_Callback{Callback([](auto) {})};

  void InitCallBack(Callback action);
  /// Counts from `initTime` seconds (not yet running) and draws it.
  void InitCountDownTimeGroup(float initTime);
  void StartCountDownTime();
  void StopCountDownTime() { isStartCountTime = false; }
  /// Draws the time left: the text and/or the image's fill.
  void ShowTime();

 protected:
  void Update() override;
};

}  // namespace game
