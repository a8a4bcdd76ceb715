#include "engine/ui/UIEventDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class Handler>
bool HasHandler(const GameObject& go) {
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

/// Calls every active, enabled handler component of `go`; exceptions end only their handler.
template <class Handler, class Call>
void Send(GameObject* go, const char* hook, Call call) {
  if (!go || go->IsDestroying()) return;
  std::vector<Component*> targets;
  for (const auto& c : go->components())
    if (dynamic_cast<Handler*>(c.get())) targets.push_back(c.get());
  for (Component* c : targets) {
    if (!c->isActiveAndEnabled()) continue;
    ComponentEvents::Guard(*c, hook, [&] { call(*dynamic_cast<Handler*>(c)); });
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
    Send<IPointerDownHandler>(down, "OnPointerDown", [&](auto& h) { h.OnPointerDown(event_); });
    event_.pointerPress = down ? down : FindHandler<IPointerClickHandler>(hit);
    GameObject* drag = FindHandler<IDragHandler>(hit);
    event_.pointerDrag = drag;
    Send<IInitializePotentialDragHandler>(drag, "OnInitializePotentialDrag",
                                          [&](auto& h) { h.OnInitializePotentialDrag(event_); });
  }
  HoverTo(hit);
  return hit != nullptr;
}

void UIEventDispatcher::PointerMove(Vec2 screen) {
  if (!down_) return;
  event_.delta = screen - event_.position;
  event_.position = screen;
  GameObject* hit = raycast_(screen);
  event_.pointerCurrentRaycast = hit;
  HoverTo(hit);
  GameObject* drag = event_.pointerDrag.get();
  if (!drag) return;
  if (!event_.dragging && (screen - event_.pressPosition).Length() >= dragThreshold) {
    event_.dragging = true;
    event_.eligibleForClick = false;
    Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(event_); });
    GameObject* pressed = event_.pointerPress.get();
    if (pressed && pressed != drag) {
      Send<IPointerUpHandler>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(event_); });
      event_.pointerPress = nullptr;
    }
  }
  if (event_.dragging) Send<IDragHandler>(drag, "OnDrag", [&](auto& h) { h.OnDrag(event_); });
}

void UIEventDispatcher::PointerUp(Vec2 screen) {
  if (!down_) return;
  event_.delta = screen - event_.position;
  event_.position = screen;
  GameObject* hit = raycast_(screen);
  event_.pointerCurrentRaycast = hit;
  GameObject* pressed = event_.pointerPress.get();
  Send<IPointerUpHandler>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(event_); });
  if (pressed && event_.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed)
    Send<IPointerClickHandler>(pressed, "OnPointerClick",
                               [&](auto& h) { h.OnPointerClick(event_); });
  if (event_.dragging)
    Send<IEndDragHandler>(event_.pointerDrag.get(), "OnEndDrag",
                          [&](auto& h) { h.OnEndDrag(event_); });
  down_ = false;
  event_.pointerPress = nullptr;
  event_.pointerDrag = nullptr;
  event_.dragging = false;
  HoverTo(nullptr);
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
  hovered_ = chain;
  for (const auto& r : old)
    if (GameObject* go = r.get(); go && !contains(chain, go))
      Send<IPointerExitHandler>(go, "OnPointerExit", [&](auto& h) { h.OnPointerExit(event_); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (GameObject* go = it->get(); go && !contains(old, go))
      Send<IPointerEnterHandler>(go, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(event_); });
}

}  // namespace engine
