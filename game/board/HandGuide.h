#pragma once
// HandGuide: a pointing hand that taps gently where it is placed. It has no collider, so it
// never takes a tap from what it points at.

#include "engine/core/Component.h"

namespace game {

class HandGuide : public engine::Component {
 public:
  HandGuide() = default;
  bool operator==(const HandGuide&) const = default;

  /// Builds the hand under `parent` (the templates "HandGuide" and "HandGuide2").
  static engine::GameObject* Build(engine::Transform* parent, const char* name);

 protected:
  void Start() override;
};

}  // namespace game
