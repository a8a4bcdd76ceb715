/*
 * Builds a two-level hand, a root to be placed and a child that carries the sprite, and makes the
 * child pulse once the component starts. The picture must stay the root's first child, since Start
 * finds it by index.
 */
#include "game/board/HandGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
// The hand draws above everything on the board, guided tiles included.
constexpr const char* kHandLayer = "TutMove";
constexpr int kHandOrder = 1000;
}  // namespace

engine::GameObject* HandGuide::Build(engine::Transform* parent, const char* name) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  root->AddComponent<HandGuide>();
  engine::GameObject* picture = engine::GameObject::Create("hand", &root->transform());
  auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::Resources::LoadSprite("Sprite/Hand/hand");
  renderer->sortingLayerName = kHandLayer;
  renderer->sortingOrder = kHandOrder;
  return root;
}

void HandGuide::Start() {
  // Only the child is scaled, down to 0.85 and back, 0.45 s each way, so the root's own transform
  // stays free for placing.
  engine::Transform& picture = *transform().GetChild(0);
  engine::Tweens::Scale(picture, 0.85f, 0.45f)
      .SetEase(engine::Ease::OutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
