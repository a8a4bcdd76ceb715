#pragma once
// ParticleEffect: a small burst of coloured pieces drawn by the canvas — confetti by default:
// pieces shot upwards in a fan from the element's centre, spinning, falling under gravity and
// fading out at the end of their life. Play() starts a new burst (pieces still flying carry
// on); the simulation runs on game time unless useRealTime is set. Random values come from the
// engine's seeded generator, so a seed repeats the same burst.

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleEffect : public Graphic {
 public:
  ParticleEffect() { raycastTarget = false; }
  bool operator==(const ParticleEffect&) const = default;

  int burstCount = 90;
  /// Seconds over which a burst's pieces are emitted (0: all at once).
  float emissionDuration = 0;
  /// Seconds a piece lives; the last quarter of it fades.
  float lifetime = 2.2f;
  /// Launch speed range, canvas units per second.
  Vec2 speedRange{450, 1000};
  /// Degrees either side of straight up.
  float spreadAngle = 40;
  Vec2 gravity{0, -1100};
  /// Fraction of the velocity lost per second to air.
  float drag = 0.6f;
  /// Piece width range, canvas units; pieces are twice as long as wide.
  Vec2 sizeRange{10, 18};
  /// Spin range, degrees per second either way.
  float maxSpin = 720;
  std::vector<Color> colors{{0.96f, 0.26f, 0.21f, 1}, {1.0f, 0.76f, 0.03f, 1},
                            {0.3f, 0.69f, 0.31f, 1},  {0.13f, 0.59f, 0.95f, 1},
                            {0.61f, 0.15f, 0.69f, 1}, {1, 1, 1, 1}};
  bool playOnEnable = false;
  bool useRealTime = false;

  /// Starts a burst.
  void Play();
  /// Removes every piece and stops emitting.
  void Stop();
  /// True while pieces fly or remain to be emitted.
  bool isPlaying() const { return !pieces_.empty() || toEmit_ > 0; }
  int aliveCount() const { return static_cast<int>(pieces_.size()); }

  const UIMesh& GetMesh() override;
  const Texture* mainTexture() const override { return nullptr; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Piece {
    Vec2 position, velocity;
    float angle, spin, width, age;
    Color color;
  };
  void Emit();

  Runtime<std::vector<Piece>> pieces_;
  Runtime<int> toEmit_;
  Runtime<float> emitClock_;
  Runtime<UIMesh> mesh_;
};

}  // namespace engine
