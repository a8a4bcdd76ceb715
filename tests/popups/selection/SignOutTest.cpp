// The settings' sign-out against a services session over the scripted SDK bridge.

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/art/GameArt.h"
#include "game/content/popups/SelectionPopups.h"
#include "game/services/LumenSdk.h"
#include "game/ui/popups/selection/SettingPopup.h"
#include "tests/popups/selection/SelectionScene.h"
#include "tests/services/ServicesFixture.h"

namespace game::testing {
namespace {

// Exercises the settings' sign-out with a ready services session and the popup already open. SetUp
// readies the session before it builds the popup, then keeps the scripted SDK object; the tests
// script that SDK's answers and count the sign-out calls it received.
class SignOutTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    ResetSelectionState();
    art::RegisterGameArt();
    StartReady();
    popup = BuildSettingPopup(PopupCanvas());
    popup->OpenSettingPopup();
    app.StepSeconds(1);
    sdk = Scripted();
  }
  /// Sign-outs asked of the SDK (its object outlives the bridge's restart).
  int SignOuts() const { return sdk.Call<int>("callCount", std::string("signOut")); }
  void TearDown() override {
    ResetSelectionState();
    ServicesFixture::TearDown();
  }

  engine::Ref<SettingPopup> popup;
  engine::JavaObject sdk;
};

TEST_F(SignOutTest, TheSignOutButtonSignsOutOnceAndRestartsAtTheFirstScene) {
  ASSERT_TRUE(TapObject(app, "logout"));
  EXPECT_EQ(SignOuts(), 1);
  app.Step(2);
  EXPECT_TRUE(engine::GameObject::Find("FirstRoot")) << "build index 0 loaded again";
  // The popup belonged to the scene that was replaced, so the reference now tests as empty.
  EXPECT_FALSE(popup);
}

TEST_F(SignOutTest, ASecondPressWhileSigningOutIsAbsorbed) {
  // Both calls come without a frame between them, so the first is still under way when the second
  // arrives.
  popup->TouchLogout();
  popup->TouchLogout();
  EXPECT_EQ(SignOuts(), 1);
}

TEST_F(SignOutTest, ARefusedSignOutLeavesTheSessionReadyForAnotherTry) {
  SetResult("signOut", "false");
  popup->TouchLogout();
  EXPECT_EQ(NoticeCount("Unable to log out. Please try again"), 1);
  // The second call reaches the SDK, count 2, because the refusal ended the first attempt.
  SetResult("signOut", "true");
  popup->TouchLogout();
  EXPECT_EQ(SignOuts(), 2);
}

}  // namespace
}  // namespace game::testing
