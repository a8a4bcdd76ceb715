#pragma once
// ScriptedRewardKeys: a developer aid for automation scripts, which cannot earn a full chest
// or a reward list by playing in reasonable time. While a script drives the game, F9 opens the
// game scene's chest popup for a full chest and F10 its reward popup with one of each reward,
// both through the game-scene controller as the game opens them. Without a script the keys do
// nothing.

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace game {

class ScriptedRewardKeys : public engine::Component {
 public:
  ScriptedRewardKeys() = default;
  bool operator==(const ScriptedRewardKeys&) const = default;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Runtime<bool> scripted_;
};

}  // namespace game
