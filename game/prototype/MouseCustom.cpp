/*
 * On each frame with a main camera and a touch down, puts the sprite beside the pointer; otherwise
 * the sprite stays where it last was.
 */
#include "game/prototype/MouseCustom.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game::prototype {

void MouseCustom::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || engine::Input::touchCount() == 0) return;  // the pointer exists only while down
  engine::Vec3 at = camera->ScreenToWorldPoint(engine::Input::mousePosition());
  transform().SetPosition({at.x + 0.4f, at.y - 0.4f, 0});
}

}  // namespace game::prototype
