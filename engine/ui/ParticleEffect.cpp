/*
 * Keeps a list of flying pieces, moves them each frame and builds one mesh from them on request.
 * Play only adds to a count of pieces owed; Emit pays it off one by one, either at once inside
 * Play or over several frames from Update. Update also drops pieces that reach their lifetime,
 * while Stop clears both the list and the count.
 */
#include "engine/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleEffect::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEffect::Play() {
  toEmit_ += std::max(0, burstCount);
  emitClock_ = 0;
  if (emissionDuration <= 0)
    while (toEmit_ > 0) Emit();
}

void ParticleEffect::Stop() {
  pieces_.clear();
  toEmit_ = 0;
}

void ParticleEffect::Emit() {
  --toEmit_;
  // 90 degrees is straight up, so a spread of 40 launches between 50 and 130 degrees.
  float angle = (90 + Random::Range(-spreadAngle, spreadAngle)) * kDeg2Rad;
  float speed = Random::Range(speedRange.x, speedRange.y);
  Piece p;
  p.position = {};
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.angle = Random::Range(0.0f, 360.0f);
  p.spin = Random::Range(-maxSpin, maxSpin);
  p.width = Random::Range(sizeRange.x, sizeRange.y);
  p.age = 0;
  p.color =
      colors.empty()
          ? Color::White()
          : colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
  pieces_.push_back(p);
}

void ParticleEffect::Update() {
  float dt = useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (toEmit_ > 0 && emissionDuration > 0) {
    emitClock_ += dt;
    int due =
        static_cast<int>(std::ceil(burstCount * std::min(1.0f, emitClock_ / emissionDuration)));
    // Pieces left over from an earlier burst make this negative, so the loop releases them in this
    // same update. Otherwise, half way through a burst of 90, 45 are due.
    int emitted = burstCount - toEmit_;
    for (int i = emitted; i < due && toEmit_ > 0; ++i) Emit();
  }
  // Raising to dt makes drag independent of the frame rate: 0.6 keeps 0.4 of the velocity over one
  // second and about 0.63 over half.
  float keep = std::pow(std::max(0.0f, 1 - drag), dt);
  for (Piece& p : pieces_) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(pieces_, [this](const Piece& p) { return p.age >= lifetime; });
}

const UIMesh& ParticleEffect::GetMesh() {
  mesh_.Clear();
  for (const Piece& p : pieces_) {
    // With a lifetime of 2.2 the fade begins at age 1.65, when 0.55 seconds remain.
    float fade = lifetime > 0 ? Clamp01((lifetime - p.age) / (lifetime * 0.25f)) : 1;
    Color c = p.color;
    c.a *= fade;
    // The piece flutters: its apparent width follows the spin.
    float hw = p.width / 2 * std::abs(std::cos(p.angle * 0.5f * kDeg2Rad)) + 1;
    float hh = p.width;
    float s = std::sin(p.angle * kDeg2Rad), co = std::cos(p.angle * kDeg2Rad);
    // Taken before the corners are added, so the fan refers to this piece's own four vertices.
    int base = static_cast<int>(mesh_.vertices.size());
    const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (Vec2 k : corners)
      mesh_.vertices.push_back(
          {{p.position.x + k.x * co - k.y * s, p.position.y + k.x * s + k.y * co}, {}, c});
    mesh_.AddFan(base, 4);
  }
  return mesh_;
}

}  // namespace engine
