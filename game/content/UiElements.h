#pragma once
// Small helpers the scene builders share to place UI objects.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// The rect transform of a UI object (made with GameObject::CreateWith<RectTransform>).
inline engine::RectTransform& Rt(engine::GameObject* go) {
  return static_cast<engine::RectTransform&>(go->transform());
}

/// A UI object under `parent`, anchored at `anchor` of it, centred at `offset` with `size`.
engine::GameObject* Element(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                            engine::Vec2 offset, engine::Vec2 size);

}  // namespace game
