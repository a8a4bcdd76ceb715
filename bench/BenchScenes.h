#pragma once
// Scenes shared by the benchmarks, built in the current engine. Each helper makes `count` of
// something so that the same scene can be measured at several sizes.

#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/tween/Tweens.h"

namespace bench {

/// Moves its object along x by the frame's delta every Update.
struct Drifter : engine::Component {
  void Update() override {
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + engine::Time::deltaTime(), p.y, p.z});
  }
};

/// `count` children of one root, each with a Drifter.
inline void MakeDrifters(int count) {
  auto* parent = engine::GameObject::Create("root");
  for (int i = 0; i < count; ++i)
    engine::GameObject::Create("o", &parent->transform())->AddComponent<Drifter>();
}

/// `count` objects, each moving its local position back and forth forever (ease OutQuad).
inline void MakeYoyoTweens(int count) {
  for (int i = 0; i < count; ++i) {
    engine::Transform& t = engine::GameObject::Create("tile " + std::to_string(i))->transform();
    engine::Tweens::LocalMove(t, {1, 2, 0}, 0.3f + 0.001f * (i % 100))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

/// Trigger colliders laid out like a board: three layers of 1.2-unit tiles, each layer offset by
/// half a cell, so that every tile overlaps up to four tiles of the neighbouring layers.
struct TriggerBoard {
  static constexpr float kTile = 1.2f;
  engine::GameObject* layers[3];

  explicit TriggerBoard(int colliders) {
    const int perLayer = colliders / 3;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(perLayer))));
    for (int layer = 0; layer < 3; ++layer) {
      layers[layer] = engine::GameObject::Create("Layer");
      layers[layer]->transform().SetLocalPosition({layer * kTile / 2, layer * kTile / 2, 0});
      for (int i = 0; i < perLayer; ++i) {
        auto* tile = engine::GameObject::Create("Tile", &layers[layer]->transform());
        tile->transform().SetLocalPosition(
            {(i % side) * kTile, (i / side) * kTile, 800.0f - static_cast<float>(i)});
        auto* box = tile->AddComponent<engine::BoxCollider2D>();
        box->size = {kTile, kTile};
        box->isTrigger = true;
      }
    }
  }
};

}  // namespace bench
