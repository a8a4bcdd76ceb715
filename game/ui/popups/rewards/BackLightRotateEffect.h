#pragma once
// BackLightRotateEffect: once its view has appeared, turns a light behind it slowly and
// forever. Decoration only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class VelaUIView;

class BackLightRotateEffect : public engine::Component {
 public:
  BackLightRotateEffect() = default;
  bool operator==(const BackLightRotateEffect&) const = default;

  engine::Ref<VelaUIView> view;
  engine::Ref<engine::GameObject> objBackLight;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Turn();
};

}  // namespace game
