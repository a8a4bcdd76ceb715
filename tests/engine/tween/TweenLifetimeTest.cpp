// Kill by target, death with the owner, and tweens made or killed from tween callbacks.

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenTestScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// A component with a single value, so tests have a target or owner that shares the game object
// with the transform but is not the transform.
class Gauge : public Component {
 public:
  float fill = 0;
};

using TweenLifetimeTest = TweenScene;

TEST_F(TweenLifetimeTest, KillByTargetStopsItsTweensAndTaggedTimelinesWithoutCallbacks) {
  GameObject* group = GameObject::Create("group");
  auto* gauge = go->AddComponent<Gauge>();
  std::vector<std::string> calls;
  // Builds a callback that records its label, so the list shows which items ran and in what order.
  // The label is copied into the callback, while the list is shared by reference.
  auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };

  Tweens::LocalMoveX(t, 10, 1).OnComplete(note("move"));
  Tweens::Scale(t, 2, 1).OnComplete(note("scale"));
  // Owned by the gauge but tagged with the transform, so killing by the transform has to find it
  // through its tag. Its callback at 0.75 s lies after the kill at 0.5 s and would show up if the
  // timeline lived on.
  Tweens::Sequence(gauge)
      .SetTarget(&t)
      .Insert(0, Tweens::Scale(group->transform(), 3, 1))
      .InsertCallback(0.75f, note("tagged callback"))
      .OnComplete(note("tagged timeline"));
  // Not stopped: another component of the same object, and a timeline that only contains a
  // tween of the transform.
  Tweens::To<float>(
      gauge, [=] { return gauge->fill; }, [=](float v) { gauge->fill = v; }, 1, 1)
      .OnComplete(note("gauge"));
  Tweens::Sequence(gauge)
      .Insert(0, Tweens::LocalMoveY(t, 5, 1))
      .OnComplete(note("untagged timeline"));

  Run(0.5);
  // Snapshots from the moment of the kill. Only x of the position is compared later, because the
  // untagged timeline goes on moving y.
  const Vec3 position = t.localPosition();
  const Vec3 scale = t.localScale();
  const Vec3 groupScale = group->transform().localScale();
  // The three are the move, the scale and the tagged timeline. The tween of this transform inside
  // the untagged timeline is not counted, since it belongs to that timeline.
  EXPECT_EQ(Tweens::Kill(&t), 3);
  Run(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"gauge", "untagged timeline"}));
  EXPECT_EQ(t.localPosition().x, position.x) << "values stay where the kill left them";
  EXPECT_EQ(t.localPosition().y, 5.0f) << "the untagged timeline's tween went on";
  EXPECT_EQ(t.localScale(), scale);
  EXPECT_EQ(group->transform().localScale(), groupScale);
  EXPECT_EQ(gauge->fill, 1.0f);
  // Tweens already killed or finished are not counted again, and a null target matches nothing.
  EXPECT_EQ(Tweens::Kill(&t), 0);
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenLifetimeTest, KillWithCompleteJumpsToTheEndOnce) {
  int completed = 0;
  Tweens::LocalMoveX(t, 10, 1).OnComplete([&] { ++completed; });
  Run(0.25);
  // Completing applies the end value and runs the callback inside this call, before any further
  // frame. The run afterwards shows that neither happens twice.
  EXPECT_EQ(Tweens::Kill(&t, true), 1);
  EXPECT_EQ(x(), 10.0f);
  EXPECT_EQ(completed, 1);
  Run(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenLifetimeTest, DeadHandlesAndNestedTweensIgnoreKill) {
  // A zero-duration tween is over after the first frame, so the handle below is already dead when
  // it is killed, with or without completion.
  Tween done = Tweens::LocalMoveX(t, 1, 0);
  Run(0.1);
  done.Kill();
  done.Kill(true);
  // A default-made handle refers to no tween, and killing it must do nothing.
  Tween().Kill();
  EXPECT_FALSE(done.IsActive());

  Tween nested = Tweens::LocalMoveY(t, 1, 1);
  Tweens::Sequence(go).Append(nested);
  ScopedLogCapture log;
  // A nested tween is controlled by its timeline, so killing it through its own handle only logs a
  // warning and it still reaches its end.
  nested.Kill();
  EXPECT_TRUE(log.Contains("inside a timeline", LogLevel::Warning));
  Run(1);
  EXPECT_EQ(t.localPosition().y, 1.0f);
}

TEST_F(TweenLifetimeTest, TweenDiesSilentlyWithItsTarget) {
  int completed = 0;
  Tween tween = Tweens::LocalMoveX(t, 1, 1).OnComplete([&] { ++completed; });
  // Would complete at the very next update, which makes it the strictest check that destruction
  // comes first.
  Tween instant = Tweens::LocalMoveX(t, 1, 0).OnComplete([&] { ++completed; });
  Destroy(go);
  EXPECT_FALSE(tween.IsActive()) << "dead from the Destroy call on";
  Run(2);
  EXPECT_EQ(completed, 0);
  // The dead tweens must also leave the system's list, not just stay quiet in it.
  EXPECT_EQ(TweenSystem::Current().playingCount(), 0);
}

TEST_F(TweenLifetimeTest, TweenFollowsItsTargetIntoAndOutOfADestroyedSubtree) {
  GameObject* parent = GameObject::Create("parent");
  t.SetParent(&parent->transform());
  Tween tween = Tweens::LocalMoveX(t, 1, 1);
  // The target is doomed only through its parent. Moving it out in the same frame revives the
  // tween, so whether it is active depends on where the target is now and is not settled for good
  // by the Destroy call.
  Destroy(parent);
  EXPECT_FALSE(tween.IsActive()) << "its target is being destroyed with the parent";
  t.SetParent(nullptr);
  EXPECT_TRUE(tween.IsActive()) << "moved out before the end of the frame, the target lives on";
  Run(0.5);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_GT(t.localPosition().x, 0);
}

TEST_F(TweenLifetimeTest, TimelineDiesWithItsOwnerOrItsTarget) {
  GameObject* other = GameObject::Create("other");
  GameObject* tag = GameObject::Create("tag");
  auto* owner = go->AddComponent<Gauge>();
  std::vector<std::string> calls;
  // The first timeline loses its owner, a component whose object lives on; the second keeps its
  // owner and loses its tag. Either loss is enough to end a timeline. The object being moved
  // survives, so its position can still be read at the end.
  Tweens::Sequence(owner)
      .Insert(0, Tweens::LocalMoveX(other->transform(), 1, 1).SetEase(Ease::Linear))
      .InsertCallback(0.5f, [&] { calls.push_back("owned"); })
      .OnComplete([&] { calls.push_back("owned done"); });
  Tweens::Sequence(other)
      .SetTarget(tag)
      .InsertCallback(0.5f, [&] { calls.push_back("tagged"); })
      .OnComplete([&] { calls.push_back("tagged done"); });
  Run(0.25);
  Destroy(owner);
  Destroy(tag);
  Run(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_NEAR(other->transform().localPosition().x, 0.25f, 1e-4f) << "stopped at once";
}

TEST_F(TweenLifetimeTest, NoCallbackRunsAfterACallbackDestroysTheOwner) {
  std::vector<std::string> calls;
  // Both callbacks are due at 0.1 s and so in the same frame. The timeline must therefore check
  // its owner again after each callback, not just once per frame.
  Tweens::Sequence(go)
      .InsertCallback(0.1f,
                      [&] {
                        calls.push_back("destroy");
                        Destroy(go);
                      })
      .InsertCallback(0.1f, [&] { calls.push_back("after"); })
      .OnComplete([&] { calls.push_back("done"); });
  Run(0.5);
  EXPECT_EQ(calls, std::vector<std::string>{"destroy"});
}

TEST_F(TweenLifetimeTest, CallbacksMayMakeAndKillTweens) {
  GameObject* other = GameObject::Create("other");
  std::vector<std::string> calls;
  std::int64_t madeFrame = 0;
  // Not a possible count, so the check below fails if the callback never ran.
  int playing = -1;
  // Finishes in the same phase as the tween whose callback looks through the list, ahead of a
  // tween still playing.
  Tweens::LocalMoveX(GameObject::Create("third")->transform(), 1, 0.1f);
  Tweens::LocalMoveX(other->transform(), 1, 1).OnComplete([&] { calls.push_back("killed one"); });
  Tweens::LocalMoveX(t, 1, 0.1f).OnComplete([&] {
    madeFrame = Time::frameCount();
    // Removes a tween while the system is still working through its list, which must survive that.
    Tweens::Kill(&other->transform());
    // With zero duration it would finish at once if the running phase picked it up. The label
    // holds the number of frames since it was made, so 1 means the next frame.
    Tweens::LocalMoveY(t, 7, 0).OnComplete(
        [&] { calls.push_back("made at " + std::to_string(Time::frameCount() - madeFrame)); });
    // By now the third object's tween has ended, the other one is killed and the one calling back
    // is finished, which leaves one.
    playing = TweenSystem::Current().playingCount();
  });
  Run(0.1);
  EXPECT_TRUE(calls.empty()) << "a tween made in a callback waits for the next tween phase";
  EXPECT_EQ(playing, 1) << "only the tween just made";
  EXPECT_EQ(t.localPosition().y, 0.0f);
  app.Step();
  EXPECT_EQ(calls, std::vector<std::string>{"made at 1"});
  EXPECT_EQ(t.localPosition().y, 7.0f);
}

TEST_F(TweenLifetimeTest, ExceptionInACallbackIsLoggedAndTheTimelineGoesOn) {
  ScopedLogCapture log;
  bool later = false;
  // The exception must not escape into the frame loop or stop the timeline: it is logged as an
  // error with its message, and the callback at 0.2 s still runs.
  Tweens::Sequence(go)
      .InsertCallback(0.1f, [] { throw std::runtime_error("bad asset"); })
      .InsertCallback(0.2f, [&] { later = true; });
  Run(0.3);
  EXPECT_TRUE(log.Contains("bad asset", LogLevel::Error));
  EXPECT_TRUE(later);
}

}  // namespace
}  // namespace engine
