/*
 * Turns one pointer's press, moves and release into handler calls on objects found by raycasting
 * and walking up the parents. A single event_ lives from press to release and carries the pressed
 * object, the drag object and the click eligibility between the calls. PointerDown has to come
 * first, because moves and releases are ignored while down_ is false. HoverTo compares the old and
 * new chain of objects under the pointer, and the release empties that chain, so hover lasts only
 * while the pointer is held.
 */
#include "engine/ui/UIEventDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class Handler>
bool HasHandler(const GameObject& go) {
  // Disabled handlers do not count, so the search in FindHandler goes on to the parent.
  for (const auto& c : go.components())
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

/// The hit object or its nearest ancestor that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

/// Calls `hook` (named `name`) of every active, enabled handler component of `go` with `e`;
/// exceptions end only their handler.
template <class Handler>
void Send(GameObject* go, const char* name, void (Handler::*hook)(PointerEventData&),
          PointerEventData& e) {
  if (!go || go->IsDestroying()) return;
  // Targets are collected before the first call, so a handler that changes the component list does
  // not disturb the iteration.
  std::vector<Component*> targets;
  for (const auto& c : go->components())
    if (dynamic_cast<Handler*>(c.get())) targets.push_back(c.get());
  for (Component* c : targets) {
    // Tested just before each call, because an earlier handler may have disabled this component.
    if (!c->isActiveAndEnabled()) continue;
    ComponentEvents::Guard(*c, name, [&] { (dynamic_cast<Handler*>(c)->*hook)(e); });
  }
}

}  // namespace

bool UIEventDispatcher::PointerDown(Vec2 screen) {
  event_ = PointerEventData{};
  event_.position = event_.pressPosition = screen;
  event_.eligibleForClick = true;
  down_ = true;
  GameObject* hit = raycast_(screen);
  event_.pointerCurrentRaycast = hit;
  if (hit) {
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    Send(down, "OnPointerDown", &IPointerDownHandler::OnPointerDown, event_);
    // Without a pointer-down handler the nearest click handler becomes the pressed object, so
    // objects that only handle clicks still get them.
    event_.pointerPress = down ? down : FindHandler<IPointerClickHandler>(hit);
    GameObject* drag = FindHandler<IDragHandler>(hit);
    event_.pointerDrag = drag;
    Send(drag, "OnInitializePotentialDrag",
         &IInitializePotentialDragHandler::OnInitializePotentialDrag, event_);
  }
  HoverTo(hit);
  return hit != nullptr;
}

void UIEventDispatcher::PointerMove(Vec2 screen) {
  if (!down_) return;
  HoverTo(MovePointer(screen));
  GameObject* drag = event_.pointerDrag.get();
  if (!drag) return;
  // Measured straight from the press position, not along the path: with a threshold of 10, an
  // offset of (6, 8) starts the drag.
  if (!event_.dragging && (screen - event_.pressPosition).Length() >= dragThreshold) {
    event_.dragging = true;
    event_.eligibleForClick = false;
    Send(drag, "OnBeginDrag", &IBeginDragHandler::OnBeginDrag, event_);
    GameObject* pressed = event_.pointerPress.get();
    if (pressed && pressed != drag) {
      Send(pressed, "OnPointerUp", &IPointerUpHandler::OnPointerUp, event_);
      // Forgetting the pressed object keeps PointerUp from sending it a second OnPointerUp.
      event_.pointerPress = nullptr;
    }
  }
  if (event_.dragging) Send(drag, "OnDrag", &IDragHandler::OnDrag, event_);
}

void UIEventDispatcher::PointerUp(Vec2 screen) {
  if (!down_) return;
  GameObject* hit = MovePointer(screen);
  GameObject* pressed = event_.pointerPress.get();
  Send(pressed, "OnPointerUp", &IPointerUpHandler::OnPointerUp, event_);
  // The handler is looked up again from the object under the release, so press and release may hit
  // different children of the same button and still click.
  if (pressed && event_.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed)
    Send(pressed, "OnPointerClick", &IPointerClickHandler::OnPointerClick, event_);
  if (event_.dragging)
    Send(event_.pointerDrag.get(), "OnEndDrag", &IEndDragHandler::OnEndDrag, event_);
  down_ = false;
  event_.pointerPress = nullptr;
  event_.pointerDrag = nullptr;
  event_.dragging = false;
  HoverTo(nullptr);
}

GameObject* UIEventDispatcher::MovePointer(Vec2 screen) {
  // Must be taken before position is overwritten, since it is the step from the previous event.
  event_.delta = screen - event_.position;
  event_.position = screen;
  GameObject* hit = raycast_(screen);
  event_.pointerCurrentRaycast = hit;
  return hit;
}

void UIEventDispatcher::Reset() {
  down_ = false;
  event_ = PointerEventData{};
  hovered_.clear();
}

void UIEventDispatcher::HoverTo(GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    chain.emplace_back(&t->gameObject());
  auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const auto& r) { return r.get() == go; });
  };
  auto old = std::move(hovered_);
  // Objects in both chains get no call: moving between two children of a panel exits one and
  // enters the other, and the panel hears nothing. Exits run from the innermost object outwards,
  // enters from the root inwards.
  hovered_ = chain;
  for (const auto& r : old)
    if (GameObject* go = r.get(); go && !contains(chain, go))
      Send(go, "OnPointerExit", &IPointerExitHandler::OnPointerExit, event_);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (GameObject* go = it->get(); go && !contains(old, go))
      Send(go, "OnPointerEnter", &IPointerEnterHandler::OnPointerEnter, event_);
}

}  // namespace engine
