#pragma once
// Button: the standard UI button. A click (press and release over it, no drag) raises onClick
// while the button is interactable and no canvas group above forbids interaction. Its target
// graphic is tinted to show the normal, pressed and disabled states. Other handlers on the
// same object receive the pointer events whatever the interactable flag says.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/HierarchyCache.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class CanvasGroup;
class Graphic;

class Button : public Component,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerExitHandler {
 public:
  Button() = default;
  bool operator==(const Button&) const = default;

  bool interactable = true;
  /// The graphic tinted by state; none leaves every graphic alone.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// Raised by a click on an interactable button. A copy has no listeners (its owner adds its
  /// own).
  Runtime<Event<>> onClick;

  /// Interactable, enabled, and allowed by the canvas groups above.
  bool IsInteractable() const;

  void OnPointerClick(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Runtime<bool> pressed_;
  HierarchyCache<std::vector<CanvasGroup*>> groups_;
};

}  // namespace engine
