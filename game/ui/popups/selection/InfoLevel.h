#pragma once
// One level of the level list: its number and the best stars recorded for it.

namespace game {

struct InfoLevel {
  InfoLevel() = default;
  InfoLevel(int level_, int star_) : level(level_), star(star_) {}
  bool operator==(const InfoLevel&) const = default;

  /// 1-based level number.
  int level = 0;
  /// Best stars recorded, 0 when none.
  int star = 0;
};

}  // namespace game
