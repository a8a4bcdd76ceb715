#pragma once
// PreLoadScenManager: the controller of the first scene, where the game starts and where a
// sign-out restarts it. Before the first frame it turns the diagnostic log off (unless the
// scene keeps it), asks for 60 frames a second and loads the loading scene asynchronously.

#include "engine/core/Component.h"
#include "game/session/SceneNames.h"

namespace game {

class PreLoadScenManager : public engine::Component {
 public:
  bool operator==(const PreLoadScenManager&) const = default;

  /// Leaves the diagnostic log as it is (a developer asked for it).
  bool keepLog = false;

 protected:
  void Start() override;
};

}  // namespace game
