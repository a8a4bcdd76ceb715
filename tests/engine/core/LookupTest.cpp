/*
 * Checks who holds an InstanceHandle as components claim it, release it and are destroyed, and
 * that a failed system lookup is not remembered. The components claim a static handle in Awake,
 * and Latest and First release it in OnDestroy. The tests create them through Make and step the
 * app to carry out the destruction.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceHandle.h"

namespace engine {
namespace {

struct Latest : Component {
  static inline InstanceHandle<Latest> instance;
  void Awake() override { instance.Claim(this); }
  void OnDestroy() override { instance.Release(this); }
};

struct First : Component {
  static inline InstanceHandle<First, InstanceRule::FirstWins> instance;
  // Under FirstWins a claim is ignored while a live component holds the handle.
  void Awake() override { instance.Claim(this); }
  void OnDestroy() override { instance.Release(this); }
};

class Chime {
 public:
  virtual ~Chime() = default;
  virtual int Ring() = 0;
  static inline InstanceHandle<Chime> installed;
};

struct Bell : Component, Chime {
  int Ring() override { return 7; }
  // Leaves out the release on purpose, so the handle can only become null through the component's
  // own end.
  void Awake() override { installed.Claim(this); }
};

template <class T>
T* Make(const char* name) {
  return GameObject::Create(name)->AddComponent<T>();
}

TEST(InstanceHandleTest, TheLatestWinsAndOnlyTheHolderClearsIt) {
  HeadlessApp app;
  Latest* a = Make<Latest>("a");
  Latest* b = Make<Latest>("b");
  EXPECT_EQ(Latest::instance.get(), b);
  // Runs Release for a component that no longer holds the handle, which must have no effect.
  Destroy(&a->gameObject());
  app.Step();
  EXPECT_EQ(Latest::instance.get(), b) << "the older instance's destroy left the handle alone";
  Destroy(&b->gameObject());
  app.Step();
  EXPECT_FALSE(Latest::instance);
  EXPECT_THROW(Latest::instance->name(), MissingReferenceError);
}

TEST(InstanceHandleTest, FirstWinsKeepsTheFirstUntilItIsDestroyed) {
  HeadlessApp app;
  First* a = Make<First>("a");
  Make<First>("b");
  EXPECT_EQ(First::instance.get(), a);
  Destroy(&a->gameObject());
  EXPECT_FALSE(First::instance.IsAlive()) << "a destroyed instance no longer holds it";
  First* c = Make<First>("c");
  EXPECT_EQ(First::instance.get(), c) << "nobody live held it, so the newcomer takes it";
  // Only now does the OnDestroy of a run, and its Release must not clear the handle that c has
  // taken over.
  app.Step();
  EXPECT_EQ(First::instance.get(), c);
}

TEST(InstanceHandleTest, AnInterfaceHandleReadsNullOnceItsComponentIsGone) {
  HeadlessApp app;
  Bell* bell = Make<Bell>("bell");  // claims but never releases
  ASSERT_TRUE(Chime::installed);
  EXPECT_EQ(Chime::installed->Ring(), 7);
  Destroy(&bell->gameObject());
  app.Step();
  EXPECT_EQ(Chime::installed.get(), nullptr) << "weak: no dangling interface pointer";
}

TEST(GetSystemTest, AMissIsFoundOnceTheSystemIsAdded) {
  struct Extra : EngineSystem {};
  HeadlessApp app;
  // This first miss matters: if it were cached, the lookup after AddSystem would still return
  // null.
  EXPECT_EQ(app.engine().GetSystem<Extra>(), nullptr);
  Extra* extra = app.engine().AddSystem(std::make_unique<Extra>());
  EXPECT_EQ(app.engine().GetSystem<Extra>(), extra);
}

}  // namespace
}  // namespace engine
