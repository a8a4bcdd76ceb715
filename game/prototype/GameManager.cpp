/*
 * Runs the prototype's level cycle: Awake loads a level, WinPhase stores the next number and
 * starts ShowWin, and NextLevel picks and loads what follows. `level` and `winning_` together make
 * sure that one loaded level is won only once.
 */
#include "game/prototype/GameManager.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "game/board/EngineRandom.h"
#include "game/profile/LumenSave.h"
#include "game/prototype/rules/PrototypeRules.h"

namespace game::prototype {

void GameManager::Awake() {
  instance.Claim(this);
  // A copy of a live manager comes with a copy of its level.
  if (!isTest && !level) LoadLevel();
}

void GameManager::Start() {
  // The level loaded at creation used the scene's value; the stored one applies from the next.
  if (LumenSave::HasKey(kLevelKey)) currentLevel = LumenSave::GetInt(kLevelKey, 0);
}

void GameManager::LoadLevel() {
  engine::Transform& self = transform();
  std::vector<engine::Transform*> moved;
  // Taking child 0 each time empties the list, since every child leaves it on reparenting. The new
  // level thus becomes the first child, and the others return behind it.
  while (self.childCount() > 0) {
    moved.push_back(self.GetChild(0));
    moved.back()->SetParent(self.parent(), true);
  }
  engine::Debug::Log("Current Level " + std::to_string(currentLevel));
  const std::string path = "Level/Level" + std::to_string(currentLevel);
  engine::Template found = engine::Resources::LoadTemplate(path);
  if (!found) {
    engine::Debug::LogError("The prototype level " + path + " is missing: add assets/" + path +
                            ".json.");
    // With no level, WinPhase returns at once.
    level = nullptr;
  } else {
    engine::GameObject* copy = engine::Instantiate(found, &self);
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalRotation({});
    engine::Vec3 scale = copy->transform().localScale(), by = self.localScale();
    copy->transform().SetLocalScale({scale.x * by.x, scale.y * by.y, scale.z * by.z});
    level = copy;
  }
  for (engine::Transform* child : moved) {
    child->SetParent(&self, false);
    child->SetLocalPosition({0, 0, 0});
  }
}

void GameManager::WinPhase() {
  engine::Ref<engine::GameObject>& winning = winning_;
  // LevelController::CheckClicked can call this repeatedly while the floors are empty; later calls
  // for the same level stop here.
  if (!level || winning == level) return;
  winning = level;
  LumenSave::Set(kLevelKey, currentLevel + 1);
  StartCoroutine(ShowWin(level));
}

// Holds the won level itself, so after the wait it destroys that one even if `level` has changed
// meanwhile.
engine::Coroutine GameManager::ShowWin(engine::Ref<engine::GameObject> won) {
  co_await engine::WaitForSeconds(1);
  if (winPopUp) winPopUp->SetActive(true);
  if (won) engine::Destroy(won.get());
}

void GameManager::NextLevel() {
  EngineRandom random;
  auto [next, store] = NextLevelAfter(currentLevel, maxLevel, random);
  currentLevel = next;
  // The stored number changes only when the rule asks for it; `currentLevel` changes either way.
  if (store) LumenSave::Set(kLevelKey, currentLevel);
  LoadLevel();
  if (winPopUp) winPopUp->SetActive(false);
}

}  // namespace game::prototype
