/*
 * Connects the star score to its visuals. InitStarGroup must run first to load the level's times
 * and thresholds; Update then steps the score each frame, and AddScore raises it on a clear. The
 * bar is written directly when a step changes the score, but eased over 0.2 s when points are
 * added.
 */
#include "game/ui/screens/StarGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/Config.h"

namespace game {

using engine::Ease;
using engine::Tweens;

namespace {

bool AnyTutorialDue() {
  return Config::CheckTutorial_1() || Config::CheckTutorial_2() || Config::CheckTutorial_3() ||
         Config::CheckTutorial_4();
}

}  // namespace

void StarGroup::InitStarGroup(const ConfigLevelGame& config) {
  configLevelGame = config;
  score_.Init(config.timeA, config.listScrore_Stars);
  for (int i = 0; i < static_cast<int>(listStars.size()) && i < 3; ++i) {
    if (auto* star = listStars[i].get())
      static_cast<engine::RectTransform&>(star->transform())
          .SetAnchoredPosition(engine::Vec2{score_.StarX(i), 0});
  }
  if (auto* bar = imgProgress.get()) bar->fillAmount = score_.Fill();
}

// Returning before Step freezes the score, so time spent paused or in a tutorial costs the player
// nothing.
void StarGroup::Update() {
  if (Config::gameState != Config::GAME_STATE::PLAYING || AnyTutorialDue()) return;
  const float before = score_.score();
  const bool lost = score_.Step(engine::Time::deltaTime());
  // Writing only on a change leaves the climb started by AddScore alone while the score stands
  // still.
  if (score_.score() != before)
    if (auto* bar = imgProgress.get()) bar->fillAmount = score_.Fill();
  // Read after the step, the number of stars left is also the index of the star just lost: going
  // from 3 to 2 gives index 2, the third star.
  const int index = score_.currStar();
  if (lost && index < static_cast<int>(listStars.size()))
    if (auto* star = listStars[index].get()) PlayStarLost(*star);
}

void StarGroup::AddScore() {
  if (!score_.isCountDownTime()) return;
  score_.AddScore();
  auto* bar = imgProgress.get();
  if (!bar) return;
  // Ends an earlier climb, so two quick clears don't have two tweens writing the same fill.
  Tweens::Kill(bar);
  Tweens::To<float>(
      bar, [bar] { return bar->fillAmount; }, [bar](float v) { bar->fillAmount = v; },
      score_.Fill(), 0.2f)
      .SetEase(Ease::Linear);
}

void StarGroup::PlayStarLost(engine::Image& star) {
  engine::Transform& t = star.transform();
  Tweens::Kill(&t);
  const float angle = engine::Random::Range(90.0f, 180.0f);
  // The callback runs later, so it holds a Ref and checks that the image still exists.
  engine::Ref<engine::Image> image(&star);
  Tweens::Sequence(this)
      .SetTarget(&t)
      .Insert(0, Tweens::Scale(t, 0.0f, 0.1f).SetEase(Ease::OutQuad))
      .Insert(0, Tweens::LocalRotate(t, {0, 0, angle}, 0.1f).SetEase(Ease::OutQuad))
      .InsertCallback(0.1f,
                      [this, image] {
                        // At 0.1 s the star has shrunk to zero, which hides the sprite change; it
                        // grows back from 0.15 s to 0.35 s.
                        if (auto* img = image.get()) {
                          img->sprite = spriteStar_Dark;
                          if (spriteStar_Dark) img->SetNativeSize();
                        }
                      })
      .Insert(0.15f, Tweens::LocalRotate(t, {0, 0, 0}, 0.2f).SetEase(Ease::OutBounce))
      .Insert(0.15f, Tweens::Scale(t, 1.0f, 0.2f).SetEase(Ease::OutBounce));
}

}  // namespace game
