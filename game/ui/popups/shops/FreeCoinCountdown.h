#pragma once
// FreeCoinCountdown: joins the free-coin entry to its countdown. Whenever the entry shows, the
// game comes back from the background, the count ends or the coins are claimed, it refreshes
// the entry's button and counts the seconds to the next local midnight again from the clock
// service (frame time stops in the background). The countdown is shown only while today's
// coins are taken.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace game {

class CountDownTimeGroup;
class ItemShop_FreeCoin;

class FreeCoinCountdown : public engine::Component {
 public:
  FreeCoinCountdown() = default;
  bool operator==(const FreeCoinCountdown&) const = default;

  engine::Ref<ItemShop_FreeCoin> freeCoin;
  engine::Ref<CountDownTimeGroup> countDown;
  /// Shown while the coins of today are taken (the countdown's own object by default).
  engine::Ref<engine::GameObject> objCountDown;

  /// Refreshes the entry and restarts the count to the next local midnight.
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Runtime<engine::Event<>::Token> claimedToken_;
};

}  // namespace game
