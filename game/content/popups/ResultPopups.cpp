/*
 * Assembles the win, lose and pause popups from the shared parts and hands them to the controller.
 * Each builder creates a popup root, adds the screen component to it, and fills that component's
 * fields with the views, buttons and labels as they are made. BuildResultPopups runs the three
 * builders with one kit, stores each root in its controller field and then deactivates it. The
 * screen components find their parts through these fields, so a new part needs both a build call
 * and an assignment.
 */
#include "game/content/popups/ResultPopups.h"

#include <string>

#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/content/popups/PopupParts.h"
#include "game/session/GamePlayManager.h"
#include "game/ui/kit/WiredElements.h"
#include "game/ui/popups/result/LosePopup2.h"
#include "game/ui/popups/result/PausePopup2.h"
#include "game/ui/popups/result/WinPopup2.h"

namespace game {

using namespace engine;

namespace {

constexpr float kButtonWidth = 320;
constexpr Vec2 kPanelAt{0, 10};

// The three star places: the middle one larger and higher.
struct StarPlace {
  Vec2 at;
  float side;
};
// Listed from left to right. BuildStars uses the same places for the unlit slots and the lit
// stars, so each star covers its slot exactly.
constexpr StarPlace kStarPlaces[] = {{{-128, -14}, 118}, {{0, 12}, 150}, {{128, -14}, 118}};

void BuildStars(WinPopup2& popup, Transform& panel) {
  GameObject* bgStars =
      ObjectOf(BuildPicture("bgStars", panel, {0, 140}, {420, 170}, "Sprite/Popup/inset"));
  // BuildPicture keeps the aspect by default; this inset has to stretch to 420 by 170, so it is
  // sliced and the aspect is released.
  bgStars->GetComponent<Image>()->type = Image::Type::Sliced;
  bgStars->GetComponent<Image>()->preserveAspect = false;
  popup.bgStars = bgStars;
  for (const StarPlace& place : kStarPlaces)
    BuildPicture("starSlot", bgStars->transform(), place.at, {place.side, place.side},
                 "Sprite/Popup/star_off");
  // The slots are all in place before the first lit star is made. Neighbours overlap: star 1 spans
  // x from -187 to -69 and the middle slot from -75 to 75, so building them in pairs would draw
  // that slot over star 1's edge.
  const auto starShow = UIAnimationData::Load("result_star_show");
  for (int i = 0; i < 3; ++i) {
    const StarPlace& place = kStarPlaces[i];
    GameObject* star =
        ObjectOf(BuildPicture("star" + std::to_string(i + 1), bgStars->transform(), place.at,
                              {place.side, place.side}, "Sprite/Popup/star_on"));
    AddShowView(*star, starShow);
    // The list order matters: index 0 holds "star1" on the left, index 2 holds "star3" on the
    // right.
    popup.listStars.push_back(star);
  }
}

// A coin and an amount side by side, centred at `at`.
Text* CoinLine(const std::string& name, Transform& parent, Vec2 at, const std::string& amount) {
  BuildPicture("coin", parent, at + Vec2{-50, 0}, {60, 60}, "Sprite/Popup/coin");
  Text* text = BuildLabel(name, parent, at + Vec2{52, 2}, {120, 60}, amount, 42);
  // BuildLabel centres its text. Aligned left, the amount starts at the same distance from the
  // coin however many digits it has.
  text->SetAlignment(TextAnchor::MiddleLeft);
  return text;
}

// The rays are centred at y = 160, close behind the middle star, which ends up at 10 + 140 + 12 =
// 162. If kPanelAt moves, the rays follow it, but a change to the star offsets has to be matched
// there by hand.
GameObject* BuildWinPopup(Transform& canvas, const PopupKit& kit) {
  PopupRoot root = BuildPopupRoot("winPopup", canvas);
  auto* popup = root.root->AddComponent<WinPopup2>();
  popup->lockGroup = root.lockGroup;

  // The light behind the popup, radiating from the stars.
  BuildPicture("rays", *root.content, kPanelAt + Vec2{0, 150}, {640, 640}, "Sprite/Popup/rays");
  PopupPanel panel =
      BuildPanel("popupReward", *root.content, kPanelAt, {470, 600}, "Level Complete", kit);
  popup->popupReward = panel.view;
  BuildStars(*popup, panel.transform());
  popup->txtCoinValue = CoinLine("txtCoinValue", panel.transform(), {-6, 8}, "+0");
  popup->btnNextLevel = BuildWideButton("btnNextLevel", panel.transform(), {0, -105}, kButtonWidth,
                                        "Next Level", ButtonColour::Green, kit, "icon_next");
  // Wide buttons are 92 high, so the step of 105 from the button above leaves a gap of 13.
  popup->btnHome = BuildWideButton("btnHome", panel.transform(), {0, -210}, kButtonWidth, "Home",
                                   ButtonColour::Blue, kit, "icon_home");
  return root.root;
}

// One root carries two panels, the offer to continue and the failed panel, each wired as a view of
// its own so that the screen component can show and hide them separately.
GameObject* BuildLosePopup(Transform& canvas, const PopupKit& kit) {
  PopupRoot root = BuildPopupRoot("losePopup", canvas);
  auto* popup = root.root->AddComponent<LosePopup2>();
  popup->lockGroup = root.lockGroup;

  PopupPanel offer =
      BuildPanel("popupReward", *root.content, kPanelAt, {470, 580}, "Out of Space!", kit);
  popup->popupReward = offer.view;
  Transform& inside = offer.transform();
  Text* caption = BuildLabel("txtCleanAllBoxs", inside, {0, 130}, {400, 110},
                             "Clear the bar and keep playing?", 30);
  // The field takes a RectTransform, and the static_cast does not check: the label's object must
  // have been created with one.
  popup->txtCleanAllBoxs = &static_cast<RectTransform&>(caption->transform());
  Image* tag = BuildPicture("priceTag", inside, {0, 30}, {230, 84}, "Sprite/Popup/inset");
  tag->type = Image::Type::Sliced;
  tag->preserveAspect = false;
  // The text is made from the price constant once, at build time. The returned label is not wired
  // to a field, so only its name leads to it.
  CoinLine("txtPrice", tag->transform(), {0, 0}, std::to_string(ConfigTypes::PRICE_COIN_REVIVE));
  popup->btnContinue_Coin = BuildWideButton("btnContinue_Coin", inside, {0, -85}, kButtonWidth,
                                            "Continue", ButtonColour::Green, kit, "icon_next");
  // No icon is passed, so the caption stays centred on this narrower button.
  popup->btnNoThanks =
      BuildWideButton("btnNoThanks", inside, {0, -190}, 260, "No Thanks", ButtonColour::Red, kit);

  // Takes the same place as the offer panel and is created after it, so it lies on top whenever
  // both are active.
  PopupPanel action =
      BuildPanel("popupAction", *root.content, kPanelAt, {470, 500}, "Level Failed", kit);
  popup->popupAction = action.view;
  BuildPicture("brokenStar", action.transform(), {0, 100}, {140, 140}, "Sprite/Popup/star_off");
  BuildLabel("txtTryAgain", action.transform(), {0, 15}, {400, 50}, "Try again!", 30);
  popup->btnRestart = BuildWideButton("btnRestart", action.transform(), {0, -75}, kButtonWidth,
                                      "Restart", ButtonColour::Green, kit, "icon_restart");
  popup->btnHome = BuildWideButton("btnHome", action.transform(), {0, -178}, kButtonWidth, "Home",
                                   ButtonColour::Blue, kit, "icon_home");
  return root.root;
}

// A switch of the pause panel: a square button with its icon field, its caption under it.
VelaUIButton* Switch(const std::string& name, const std::string& iconName, Transform& panel,
                     Vec2 at, const char* caption, const PopupKit& kit) {
  VelaUIButton* button =
      BuildIconButton(name, panel, at, 118, iconName + "_on", ButtonColour::Orange, kit, iconName);
  // The name must start with a three letter prefix: "btnSound" gives "txtSound". The caption hangs
  // below the face: for a switch at y = 150 the face ends at 91 and the caption's box starts at
  // 84.
  BuildLabel("txt" + name.substr(3), panel, at + Vec2{0, -86}, {160, 40}, caption, 26);
  return button;
}

GameObject* BuildPausePopup(Transform& canvas, const PopupKit& kit) {
  PopupRoot root = BuildPopupRoot("pausePopup", canvas);
  auto* popup = root.root->AddComponent<PausePopup2>();
  popup->lockGroup = root.lockGroup;

  PopupPanel panel = BuildPanel("popup", *root.content, {0, 0}, {470, 630}, "Paused", kit);
  popup->popup = panel.view;
  Transform& inside = panel.transform();
  popup->btnClose = BuildCloseButton("btnClose", inside, kit);
  popup->btnSound = Switch("btnSound", "iconSound", inside, {-90, 150}, "Sound", kit);
  popup->btnMusic = Switch("btnMusic", "iconMusic", inside, {90, 150}, "Music", kit);
  // Looks up the icon child by the name given to Switch. The result is used at once without a null
  // check, so the two names have to stay the same.
  popup->iconSound =
      popup->btnSound->transform().Find("iconSound")->gameObject().GetComponent<Image>();
  popup->iconMusic =
      popup->btnMusic->transform().Find("iconMusic")->gameObject().GetComponent<Image>();
  popup->soundOn = Resources::LoadSprite("Sprite/Popup/icon_sound_on");
  popup->soundOff = Resources::LoadSprite("Sprite/Popup/icon_sound_off");
  popup->musicOn = Resources::LoadSprite("Sprite/Popup/icon_music_on");
  popup->musicOff = Resources::LoadSprite("Sprite/Popup/icon_music_off");
  // The three buttons step down by 105 from y = -22 to -232. The last one ends at -278, inside the
  // panel's lower edge at -315.
  popup->btnContinue = BuildWideButton("btnContinue", inside, {0, -22}, kButtonWidth, "Continue",
                                       ButtonColour::Green, kit, "icon_next");
  popup->btnRestart = BuildWideButton("btnRestart", inside, {0, -127}, kButtonWidth, "Restart",
                                      ButtonColour::Orange, kit, "icon_restart");
  popup->btnHome = BuildWideButton("btnHome", inside, {0, -232}, kButtonWidth, "Home",
                                   ButtonColour::Blue, kit, "icon_home");
  return root.root;
}

}  // namespace

void BuildResultPopups(GamePlayManager& controller, Transform& canvas) {
  const PopupKit kit;
  // The braced list needs all its pairs to have one type, so a further popup needs a controller
  // field of the same type and a builder with the same signature. The list order is also the child
  // order under the canvas.
  for (auto [field, build] : {std::pair{&controller.winPopup, &BuildWinPopup},
                              std::pair{&controller.losePopup, &BuildLosePopup},
                              std::pair{&controller.pausePopup, &BuildPausePopup}}) {
    GameObject* popup = build(canvas, kit);
    *field = popup;
    // Done last, when the builder has already reached all its parts and the controller holds the
    // pointer.
    popup->SetActive(false);
  }
}

}  // namespace game
