/*
 * Copies a small shop/entry/label tree with Instantiate and checks what AuthoredStateDifferences
 * says about the pair. The fixture builds the tree, and the first two tests attach components,
 * copy entry under shop and match the returned strings, which carry the path of the original
 * object. The last test leaves copying of objects aside and looks at Runtime values on their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Offer : Component {
  int price = 0;
  Ref<GameObject> label;  // inside the offer
  Ref<GameObject> shop;   // outside
  Runtime<int> taps;
  Runtime<bool> fresh{true};
  // The defaulted comparison includes the Runtime members, yet taps 3 against 0 yields no
  // difference in AuthoredStateDifferences.
  bool operator==(const Offer&) const = default;
};

// A hand-written copy that forgets a field: the fault the comparison exists to catch.
struct Forgetful : Component {
  Forgetful() = default;
  // forgotten is not in the initializer list, so it falls back to 0 in the copy while the original
  // holds 7.
  Forgetful(const Forgetful& other) : Component(other), kept(other.kept) {}
  int kept = 0;
  int forgotten = 0;
  bool operator==(const Forgetful&) const = default;
};

struct Uncompared : Component {
  int value = 0;
};

class AuthoredStateTest : public ::testing::Test {
 protected:
  // Members initialize in declaration order, so the app exists before Create is called, and each
  // parent before its child.
  HeadlessApp app;
  GameObject* shop = GameObject::Create("shop");
  GameObject* entry = GameObject::Create("entry", &shop->transform());
  GameObject* label = GameObject::Create("label", &entry->transform());
};

TEST_F(AuthoredStateTest, ACopyMatchesWithRemappedReferencesAndFreshRuntimeState) {
  auto* offer = entry->AddComponent<Offer>();
  offer->price = 5;
  offer->label = label;
  offer->shop = shop;
  offer->taps = 3;
  offer->fresh = false;
  GameObject* copy = Instantiate(*entry, &shop->transform());
  auto* copied = copy->GetComponent<Offer>();
  EXPECT_EQ(copied->taps, 0) << "runtime state starts fresh";
  EXPECT_TRUE(copied->fresh) << "from the value it was declared with";
  EXPECT_THAT(AuthoredStateDifferences(*entry, *copy), IsEmpty());

  // Two wrong fields in one component still give a single entry.
  copied->price = 6;
  copied->label = shop;
  EXPECT_THAT(AuthoredStateDifferences(*entry, *copy),
              ElementsAre(HasSubstr("shop/entry: engine::(anonymous namespace)::Offer differs")));
  // Restoring price and pointing label at the copy's own child makes Offer equal again, which
  // leaves the rename as the only difference.
  copied->price = 5;
  copied->label = &copy->transform().Find("label")->gameObject();
  copy->transform().Find("label")->gameObject().SetName("caption");
  EXPECT_THAT(AuthoredStateDifferences(*entry, *copy),
              ElementsAre(HasSubstr("shop/entry/label: the copy is named 'caption'")));
}

TEST_F(AuthoredStateTest, AForgottenFieldAndAMissingComparisonAreReported) {
  entry->AddComponent<Forgetful>()->forgotten = 7;
  label->AddComponent<Uncompared>();
  GameObject* copy = Instantiate(*entry, &shop->transform());
  EXPECT_THAT(AuthoredStateDifferences(*entry, *copy),
              ElementsAre(HasSubstr("Forgetful differs"),
                          HasSubstr("Uncompared declares no authored comparison")));
}

TEST_F(AuthoredStateTest, RuntimeMembersCopyTheirValueOutsideAComponentCopy) {
  auto* offer = entry->AddComponent<Offer>();
  offer->taps = 3;
  Runtime<int> snapshot = offer->taps;
  EXPECT_EQ(snapshot, 3);
  EXPECT_TRUE(snapshot == offer->taps);
  offer->taps = 4;
  EXPECT_FALSE(snapshot == offer->taps) << "values are compared outside an authored comparison";
}

}  // namespace
}  // namespace engine
