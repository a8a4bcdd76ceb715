// The gift-code panel over a small copy of its template: its scale, what Claim sends or
// refuses, and which controls follow the session's gift-code state.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/LumenGiftPanel.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Each test builds the panel by hand, drives it through its own members and the scripted SDK, then
// reads the controls back, so no scene or template file has to be loaded.
class LumenGiftPanelTest : public ServicesFixture {
 protected:
  // The template's children the panel looks for; the panel 600 wide, its background 400.
  LumenGiftPanel& MakePanel() {
    GameObject* panel = GameObject::CreateWith<RectTransform>("OrbitSdkGiftCode");
    static_cast<RectTransform&>(panel->transform()).SetSizeDelta({600, 800});
    GameObject* openAnim = GameObject::CreateWith<RectTransform>("OpenAnim", &panel->transform());
    GameObject* field =
        GameObject::CreateWith<RectTransform>("RedeemCodePanel", &openAnim->transform());
    GameObject::CreateWith<RectTransform>("GiftCodeText", &field->transform())
        ->AddComponent<engine::Text>();
    GameObject::CreateWith<RectTransform>("Bg", &field->transform())->AddComponent<engine::Image>();
    GameObject::CreateWith<RectTransform>("ClaimBtn", &openAnim->transform())
        ->AddComponent<engine::Button>();
    GameObject::CreateWith<RectTransform>("CloseBtn", &openAnim->transform())
        ->AddComponent<engine::Button>();
    GameObject* bg = GameObject::CreateWith<RectTransform>("bg", &openAnim->transform());
    static_cast<RectTransform&>(bg->transform()).SetSizeDelta({400, 300});
    // The component goes on last, once the children exist. The tests use its controls and scale
    // root straight away without a step, so its lookups must succeed while it is being added.
    return *panel->AddComponent<LumenGiftPanel>();
  }
};

TEST_F(LumenGiftPanelTest, TheContentScalesToThePanelWidth) {
  LumenGiftPanel& panel = MakePanel();
  ASSERT_TRUE(panel.scaleRoot.get());
  EXPECT_EQ(panel.scaleRoot->gameObject().name(), "Panel scale");
  // MakePanel puts OpenAnim directly under the panel, so this path exists only because the panel
  // placed its own scale node between the two.
  EXPECT_EQ(panel.transform().Find("Panel scale/OpenAnim/ClaimBtn") != nullptr, true);
  // The scale is three quarters of the panel width over the background width: 600 * 0.75 / 400 =
  // 1.125, and 1.5 once the panel is 800 wide. No step runs between the resize and the second
  // check.
  EXPECT_FLOAT_EQ(panel.scaleRoot->localScale().x, 600 * 0.75f / 400);
  static_cast<RectTransform&>(panel.transform()).SetSizeDelta({800, 800});
  EXPECT_FLOAT_EQ(panel.scaleRoot->localScale().x, 800 * 0.75f / 400) << "again on a resize";
}

TEST_F(LumenGiftPanelTest, ClaimSendsATrimmedCodeOfOneTo128CodePoints) {
  // Trimming covers Unicode spaces such as U+3000 and U+00A0 as well as ASCII ones, and leaves the
  // space inside the code alone.
  EXPECT_EQ(LumenGiftPanel::TrimCode("\u3000 \tCODE 1\u00a0\n"), "CODE 1");
  EXPECT_EQ(LumenGiftPanel::TrimCode(" \u2003 "), "");
  LumenSdk& session = StartReady();
  LumenGiftPanel& panel = MakePanel();
  struct Case {
    std::string typed;
    const char* notice;  // null: sent
  };
  // The accented letter takes two bytes in UTF-8. This code and the refused one of 129 letters are
  // therefore both 129 bytes long, and only a limit counted in code points tells them apart.
  const std::string longest = "\u00e9" + std::string(127, 'A');  // 128 code points, 129 bytes
  // The accepted code has to come last: it leaves a redemption in flight, during which Claim does
  // nothing.
  for (const Case& c : {Case{"   ", "Enter a gift code first"},
                        Case{std::string(129, 'A'), "This gift code is not valid"},
                        Case{"  " + longest + "  ", nullptr}}) {
    ClearNotices();
    panel.input->SetText(c.typed);
    // Focus is dropped first, so the focus seen after a refusal can only come from Claim.
    panel.input->DeactivateInputField();
    panel.Claim();
    if (c.notice) {
      EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
      EXPECT_TRUE(panel.input->isFocused()) << "the input gets the focus back";
    } else {
      // One call in total also proves that the two refused codes never reached the SDK.
      ASSERT_EQ(Calls("redeemCode").size(), 1u);
      EXPECT_EQ(Calls("redeemCode")[0][0], longest);
    }
  }
  EXPECT_FALSE(panel.claim->interactable) << "in flight";
  EXPECT_FALSE(panel.close->interactable);
  panel.Claim();
  EXPECT_EQ(Calls("redeemCode").size(), 1u) << "a second claim does nothing";
  panel.Close();
  // Destroyed objects go away during a step, so without one the check below would pass even if
  // Close had worked.
  app.Step();
  EXPECT_TRUE(panel.input.get()) << "Close does nothing while a code is in flight";

  SendJson("RedeemResult", {{"ok", true},
                            {"transactionKey", "redeem-9"},
                            {"authorityMode", "DIRECT_GAMECENTER"},
                            {"rewardJson", "{\"1\":5}"}});
  EXPECT_TRUE(panel.claim->interactable);
  EXPECT_EQ(panel.input->text(), "") << "a delivered code clears the input";
  EXPECT_FALSE(panel.input->isFocused());
  (void)session;
  panel.Close();
  app.Step();
  // Nothing is checked afterwards: the answer only has to arrive without touching the panel that
  // is gone.
  SendJson("RedeemResult", {{"ok", false}});  // a destroyed panel hears nothing
}

TEST_F(LumenGiftPanelTest, ATimedOutCodeReopensTheInputButNotClaim) {
  LumenSdk& session = StartReady();
  LumenGiftPanel& panel = MakePanel();
  panel.input->SetText("SLOW");
  panel.Claim();
  // No answer is sent, so the code is still unresolved after 61 s. The player may then leave or
  // edit the text, but Claim stays blocked, unlike after an answer, which frees both buttons.
  app.StepSeconds(61);
  EXPECT_TRUE(session.RedeemTimedOut());
  EXPECT_FALSE(panel.claim->interactable);
  EXPECT_TRUE(panel.close->interactable);
  EXPECT_TRUE(panel.input->interactable);
}

}  // namespace
}  // namespace game
