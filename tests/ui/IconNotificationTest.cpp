#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <set>

#include "engine/core/Random.h"
#include "game/ui/notices/IconNotification.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {
namespace {

// The icon's random values, drawn from the generator in the order the icon draws them: the pause
// before the punch, the punch's length, and the number of beats after it.
struct Pulse {
  float pause;
  float punch;
  int beats;

  static constexpr double kBeat = 0.2;

  static Pulse Drawn(std::uint64_t seed) {
    engine::Random::InitState(seed);
    Pulse p;
    p.pause = engine::Random::Range(0.2f, 2.0f);
    p.punch = engine::Random::Range(1.0f, 1.5f);
    p.beats = engine::Random::RangeInclusive(3, 5);
    return p;
  }
  double loop() const { return pause + punch + beats * kBeat; }

  enum class Phase { Rest, Punch, Beats, Boundary };
  /// Where the pulse stands `t` seconds in (Boundary: within a millisecond of a phase change);
  /// in Beats, `beatOffset` is the scale's expected offset from rest.
  Phase At(double t, double* beatOffset) const {
    const double u = std::fmod(t, loop());
    const double beatsStart = pause + punch;
    for (double edge : {0.0, static_cast<double>(pause), beatsStart, loop()})
      if (std::abs(u - edge) < 1e-3) return Phase::Boundary;
    if (u < pause) return Phase::Rest;
    if (u < beatsStart) return Phase::Punch;
    const double beat = (u - beatsStart) / kBeat;  // up on even beats, down on odd ones
    const double within = beat - std::floor(beat);
    *beatOffset = 0.2 * (static_cast<std::int64_t>(beat) % 2 == 0 ? within : 1 - within);
    return Phase::Beats;
  }
};

class IconNotificationTest : public ::testing::Test {
 protected:
  /// An icon with an image, pulsing with the values `seed` draws; its Start runs in this Step.
  IconNotification* MakeIcon(std::uint64_t seed) {
    engine::Image* image = scene.AddImage("badge", {100, 100, 22, 22});
    auto* icon = image->gameObject().AddComponent<IconNotification>();
    engine::Random::InitState(seed);
    scene.app.Step();
    return icon;
  }

  /// One icon followed by Run: its pulse `p` about the resting scale 1, `t` seconds in.
  struct Watch {
    const IconNotification* icon;
    Pulse p;
    double t = 0;
    double punchPeak = 0;  ///< the largest punch offset seen
  };

  /// Steps `seconds` and checks every frame's scale of each watched icon against its pulse.
  void Run(std::initializer_list<Watch*> watches, double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / scene.app.step()));
    for (int k = 0; k < frames; ++k) {
      scene.app.Step();
      for (Watch* w : watches) {
        w->t += scene.app.step();
        const engine::Vec3 s = w->icon->transform().localScale();
        ASSERT_FLOAT_EQ(s.y, s.x) << "at " << w->t << " s";
        ASSERT_FLOAT_EQ(s.z, s.x) << "at " << w->t << " s";
        double beatOffset = 0;
        switch (w->p.At(w->t, &beatOffset)) {
          case Pulse::Phase::Rest:
            ASSERT_FLOAT_EQ(s.x, 1) << "at " << w->t << " s";
            break;
          case Pulse::Phase::Punch:
            ASSERT_LE(std::abs(s.x - 1), 0.2 + 1e-5) << "at " << w->t << " s";
            w->punchPeak = std::max(w->punchPeak, std::abs(s.x - 1.0));
            break;
          case Pulse::Phase::Beats:
            ASSERT_NEAR(s.x, 1 + beatOffset, 1e-4) << "at " << w->t << " s";
            break;
          case Pulse::Phase::Boundary:
            break;
        }
      }
    }
  }

  UITestScene scene;
};

TEST_F(IconNotificationTest, PausesPunchesBeatsAndRepeatsTheSameTimelineForever) {
  // Seeds whose draws give each beat count (found, not hard-coded, so they follow the generator).
  std::set<int> covered;
  for (std::uint64_t seed = 1; covered.size() < 3; ++seed) {
    Watch w{nullptr, Pulse::Drawn(seed)};
    if (!covered.insert(w.p.beats).second) continue;
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ": pause " << w.p.pause << " s, punch "
                                      << w.p.punch << " s, " << w.p.beats << " beats");
    ASSERT_GE(w.p.pause, 0.2f);
    ASSERT_LE(w.p.pause, 2.0f);
    ASSERT_GE(w.p.punch, 1.0f);
    ASSERT_LE(w.p.punch, 1.5f);
    IconNotification* icon = MakeIcon(seed);
    w.icon = icon;
    EXPECT_EQ(icon->iconNotify.get(), icon->GetComponent<engine::Image>());
    Run({&w}, 3 * w.p.loop() + 0.5);
    if (HasFatalFailure()) return;
    EXPECT_GT(w.punchPeak, 0.15);  // the punch's first swing comes close to +0.2
    engine::Destroy(&icon->gameObject());
  }
}

TEST_F(IconNotificationTest, AnotherShowAnimationReplacesThePulseFromTheRestingScale) {
  IconNotification* icon = MakeIcon(7);
  scene.app.StepSeconds(Pulse::Drawn(7).pause + 0.1);  // mid-punch
  ASSERT_NE(icon->transform().localScale(), engine::Vec3::One());

  Watch w{icon, Pulse::Drawn(8)};
  engine::Random::InitState(8);
  icon->ShowAnimation();
  Run({&w}, 2 * w.p.loop());
}

TEST_F(IconNotificationTest, ACopyPulsesOnItsOwnAndLeavesTheOriginalPulsing) {
  Watch original{MakeIcon(3), Pulse::Drawn(3)};
  Run({&original}, original.p.pause + 0.1);  // mid-punch
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(original.icon->transform().localScale(), engine::Vec3::One());

  Watch copied{nullptr, Pulse::Drawn(4)};
  engine::Random::InitState(4);
  auto* copy = engine::Instantiate(original.icon->gameObject(), &scene.canvasObject->transform())
                   ->GetComponent<IconNotification>();
  EXPECT_EQ(copy->iconNotify.get(), copy->GetComponent<engine::Image>());
  copied.icon = copy;
  copied.t = -scene.app.step();  // it starts in the next frame; its clock runs from the one after
  Run({&original, &copied}, 2 * std::max(original.p.loop(), copied.p.loop()));
}

}  // namespace
}  // namespace game::testing
