#pragma once
// The UI's pointer events. A component receives an event by implementing its handler
// interface. An event goes to the nearest object, the hit graphic's or an ancestor, with an
// active and enabled component handling that event; every such component on that object
// receives it. Handlers are called on the main thread; an exception ends only that handler.
//
// One press: PointerDown → (InitializePotentialDrag) → moves: BeginDrag once past the drag
// threshold, then Drag → release: PointerUp, PointerClick (when released over the pressed
// handler and no drag started), EndDrag. Enter and exit follow the object under the pointer
// while it is held; the pointer exists only while held, so a release also exits.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vec2 position;       ///< screen pixels, origin bottom left
  Vec2 pressPosition;  ///< where the press began
  Vec2 delta;          ///< movement since the previous event
  /// The object that received PointerDown (cleared when a drag takes over the press).
  Ref<GameObject> pointerPress;
  /// The object that handles the drag, if any.
  Ref<GameObject> pointerDrag;
  /// The object of the topmost graphic under the pointer, if any.
  Ref<GameObject> pointerCurrentRaycast;
  bool dragging = false;
  /// A click is still possible (no drag has started since the press).
  bool eligibleForClick = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  bool operator==(const IPointerDownHandler&) const = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  bool operator==(const IPointerUpHandler&) const = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  bool operator==(const IPointerClickHandler&) const = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  bool operator==(const IPointerEnterHandler&) const = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  bool operator==(const IPointerExitHandler&) const = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  bool operator==(const IInitializePotentialDragHandler&) const = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  bool operator==(const IBeginDragHandler&) const = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  bool operator==(const IDragHandler&) const = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  bool operator==(const IEndDragHandler&) const = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
