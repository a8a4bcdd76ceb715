#include "game/content/UiElements.h"

namespace game {

engine::GameObject* Element(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                            engine::Vec2 offset, engine::Vec2 size) {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
  engine::RectTransform& rt = Rt(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(offset);
  return go;
}

}  // namespace game
