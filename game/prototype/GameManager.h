#pragma once
// The prototype board's scene controller: loads the level templates "Level/Level" + number
// under itself, shows the win screen after a level is cleared and goes on to the next level.
// It keeps its own level counter in the profile store.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Runtime.h"

namespace game::prototype {

class GameManager : public engine::Component {
 public:
  bool operator==(const GameManager&) const = default;

  static inline engine::InstanceHandle<GameManager, engine::InstanceRule::FirstWins> instance;

  /// The win screen, shown after a win.
  engine::Ref<engine::GameObject> winPopUp;
  /// When set, no level is loaded at creation.
  bool isTest = false;
  int currentLevel = 1;
  int maxLevel = 20;
  /// The level currently loaded.
  engine::Ref<engine::GameObject> level;

  /// Loads the template of `currentLevel` under the manager.
  void LoadLevel();
  /// Stores the next level and shows the win screen 1 s later, destroying the level; once
  /// per loaded level.
  void WinPhase();
  /// Goes on to the next level (past the last, to a random one) and hides the win screen.
  void NextLevel();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { instance.Release(this); }

 private:
  engine::Coroutine ShowWin(engine::Ref<engine::GameObject> won);

  /// The level whose win is under way.
  engine::Runtime<engine::Ref<engine::GameObject>> winning_;
};

}  // namespace game::prototype
