#pragma once
// StarGroup: the star meter above the board. It runs the level's star score (StarScore) on game
// time while the game is playing and no tutorial is due, shows it as the fill of a bar, and
// plays a star's loss animation when the score passes below that star's threshold.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/board/ConfigLevelGame.h"
#include "game/board/rules/StarScore.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class StarGroup : public engine::Component {
 public:
  StarGroup() = default;
  bool operator==(const StarGroup&) const = default;

  /// The three star images, lowest threshold first.
  std::vector<engine::Ref<engine::Image>> listStars;
  std::shared_ptr<engine::Sprite> spriteStar_Normal;
  std::shared_ptr<engine::Sprite> spriteStar_Dark;
  /// The bar whose fill shows the score.
  engine::Ref<engine::Image> imgProgress;

  /// Resets the meter to a full score and three stars, places the stars on the bar by
  /// `config`'s thresholds and starts the countdown.
  void InitStarGroup(const ConfigLevelGame& config);
  /// A triple was cleared: the grace time restarts and the score climbs (see StarScore).
  void AddScore();
  /// Stars held now, 0–3.
  int GetCurrStar() const { return score_.currStar(); }
  /// A continue leaves the meter as it was.
  void Revive_InitStarGroup() {}
  /// The score, 0–100.
  float score() const { return score_.score(); }

 protected:
  void Update() override;

 private:
  void PlayStarLost(engine::Image& star);

  engine::Runtime<ConfigLevelGame> configLevelGame;
  engine::Runtime<StarScore> score_;
};

}  // namespace game
