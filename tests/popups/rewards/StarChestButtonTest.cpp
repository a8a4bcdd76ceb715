// The menu's chest button over the menu's chest popup (no game scene): tappable and pulsing
// only with a full counter; a tap opens the chest and shows the counter empty while the saved
// counter stays full until the claim, so a restart before it still finds a full chest.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/popups/RewardPopups.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/popups/rewards/ChestPopup.h"
#include "game/ui/popups/rewards/StarChestButton.h"
#include "popups/rewards/RewardsFixture.h"

namespace game::testing {
namespace {

class StarChestButtonTest : public RewardsFixture {
 protected:
  /// The menu's chest popup and button on a canvas of their own, with `stars` in the chest.
  void Build(int stars) {
    Config::SetChestCountStar(stars);
    engine::ConstructionScope scope;
    auto* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    chest = BuildChestPopup(canvasObject->transform());
    button = BuildStarChestButton(canvasObject->transform(), {0.5f, 0.5f}, {0, 0});
  }
  ChestPopup* chest = nullptr;
  StarChestButton* button = nullptr;
};

TEST_F(StarChestButtonTest, TappableAndPulsingOnlyWithAFullCounter) {
  for (int stars : {0, 14, 15}) {
    SCOPED_TRACE(stars);
    Build(stars);
    Seconds(0.3);
    EXPECT_EQ(button->txtChest->text(), std::to_string(stars) + "/15");
    EXPECT_NEAR(button->imgChest->fillAmount, stars / 15.0f, 1e-4);
    EXPECT_EQ(button->btnChest->Interactable(), stars >= 15);
    button->SetAnimation();
    Seconds(0.15);
    const float scale = button->btnChest->transform().localScale().x;
    if (stars >= 15)
      EXPECT_GT(scale, 1.02f);
    else
      EXPECT_FLOAT_EQ(scale, 1);
    Tap(button->btnChest->gameObject());
    Seconds(0.5);
    EXPECT_EQ(chest->gameObject().activeSelf(), stars >= 15);
    engine::Destroy(&button->transform().parent()->gameObject());
    app.Step();
  }
}

TEST_F(StarChestButtonTest, TheCounterIsSpentAtTheClaimNotAtTheTap) {
  Build(15);
  Seconds(0.3);
  Tap(button->btnChest->gameObject());
  Seconds(0.5);
  ASSERT_TRUE(chest->gameObject().activeSelf());
  EXPECT_EQ(button->txtChest->text(), "0/15");
  EXPECT_FALSE(button->btnChest->Interactable());
  EXPECT_EQ(Config::GetChestCountStar(), 15);
  Seconds(3.5);
  Restart();  // the game is killed before the claim
  EXPECT_EQ(Config::GetChestCountStar(), 15);
  const auto before = Holdings();
  Tap(chest->btnClaim->gameObject());
  Seconds(0.5);
  EXPECT_EQ(Config::GetChestCountStar(), 0);
  EXPECT_EQ(Holdings(), Plus(before, chest->listDatas));
}

}  // namespace
}  // namespace game::testing
