#pragma once
// IconButtonEffect: once its view has appeared, an icon on a button breathes and then wiggles,
// over and over, to draw the eye to the button. Decoration only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class VelaUIView;

class IconButtonEffect : public engine::Component {
 public:
  IconButtonEffect() = default;
  bool operator==(const IconButtonEffect&) const = default;

  engine::Ref<VelaUIView> view;
  engine::Ref<engine::GameObject> iconEffect;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Animate();
};

}  // namespace game
