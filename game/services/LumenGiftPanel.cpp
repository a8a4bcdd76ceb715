/*
 * Runs the gift code panel: it finds and wires the field and buttons, fits the contents to the
 * panel's width and follows the session's redemption. A claim is trimmed and checked here, then
 * handed to the session. The session's RedeemChanged event leads back to UpdateState, which
 * decides from the session what the player may use. The panel keeps no redemption state of its
 * own, so one opened while a redemption runs starts out locked.
 */
#include "game/services/LumenGiftPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/LumenSdk.h"
#include "game/ui/notices/NotificationPopup.h"

namespace game {
namespace {

// Unicode's White_Space property.
bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Only a missing child gives null, with an error logged; a child that lacks the component gets one
// added.
template <class T>
T* ComponentAt(engine::Transform& root, std::string_view path) {
  engine::Transform* found = root.Find(path);
  if (!found) {
    engine::Debug::LogError("LumenGiftPanel: the panel has no child \"" + std::string(path) +
                            "\"; check the GiftCode template");
    return nullptr;
  }
  T* component = found->gameObject().GetComponent<T>();
  if (!component) component = found->gameObject().AddComponent<T>();
  return component;
}

}  // namespace

std::string LumenGiftPanel::TrimCode(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = 0;  // past the last code point that is not white space
  for (std::size_t at = 0; at < text.size();) {
    engine::utf8::Decoded decoded = engine::utf8::DecodeNext(text.substr(at));
    bool space = IsWhiteSpace(decoded.codePoint);
    // An `end` of 0 means that no visible character has been met yet, so `begin` is set once. For
    // " AB C " begin becomes 1 and end finishes at 5, giving "AB C" with its inner space kept.
    if (!space && end == 0) begin = at;
    at += decoded.length;
    if (!space) end = at;
  }
  return end == 0 ? std::string() : std::string(text.substr(begin, end - begin));
}

void LumenGiftPanel::Awake() {
  sdk = engine::Ref<LumenSdk>(LumenSdk::Instance.get());
  engine::Transform& root = transform();
  if (auto* field = ComponentAt<engine::InputField>(root, "OpenAnim/RedeemCodePanel")) {
    if (engine::Transform* text = field->transform().Find("GiftCodeText"))
      field->textComponent = text->gameObject().GetComponent<engine::Text>();
    field->characterLimit = 0;
    input = engine::Ref(field);
  }
  if (auto* button = ComponentAt<engine::Button>(root, "OpenAnim/ClaimBtn")) {
    button->onClick.Add([this] { Claim(); });
    claim = engine::Ref(button);
  }
  if (auto* button = ComponentAt<engine::Button>(root, "OpenAnim/CloseBtn")) {
    button->onClick.Add([this] { Close(); });
    close = engine::Ref(button);
  }
  engine::Transform* openAnim = root.Find("OpenAnim");
  if (engine::Transform* bg = openAnim ? openAnim->Find("bg") : nullptr)
    background = engine::Ref(dynamic_cast<engine::RectTransform*>(bg));

  auto* scaleRect = static_cast<engine::RectTransform*>(
      &engine::GameObject::CreateWith<engine::RectTransform>("Panel scale", &root)->transform());
  scaleRect->StretchToParent();
  scaleRoot = engine::Ref(scaleRect);
  // The paths looked up above start at OpenAnim directly under the root, so those lookups must
  // come before this move.
  if (openAnim) openAnim->SetParent(scaleRect, false);

  if (auto* panel = dynamic_cast<engine::RectTransform*>(&root))
    resizeToken_ = panel->sizeChanged().Add([this] { ApplyScale(); });
  ApplyScale();
  if (LumenSdk* session = sdk.get())
    redeemToken_ = session->RedeemChanged.Add([this](bool delivered) { UpdateState(delivered); });
  // Events tell only of later changes, so the state at opening is applied by hand.
  UpdateState(false);
}

// Both handlers capture this panel, so they must be removed before it goes, or a later event would
// call into a destroyed object.
void LumenGiftPanel::OnDestroy() {
  if (LumenSdk* session = sdk.get(); session && redeemToken_)
    session->RedeemChanged.Remove(*redeemToken_);
  auto* panel = dynamic_cast<engine::RectTransform*>(&transform());
  if (panel && resizeToken_) panel->sizeChanged().Remove(*resizeToken_);
}

void LumenGiftPanel::ApplyScale() {
  auto* panel = dynamic_cast<engine::RectTransform*>(&transform());
  engine::RectTransform* bg = background.get();
  engine::RectTransform* root = scaleRoot.get();
  // A background without width would make the division below meaningless, so the scale is left as
  // it was.
  if (!panel || !bg || !root || bg->size().x <= 0) return;
  // Makes the background three quarters of the panel's width: a panel 1080 wide and a background
  // of 900 give 1080 * 0.75 / 900 = 0.9, which shows it 810 wide.
  float scale = panel->size().x * 0.75f / bg->size().x;
  root->SetLocalScale({scale, scale, 1});
}

void LumenGiftPanel::UpdateState(bool delivered) {
  LumenSdk* session = sdk.get();
  // There are three cases. With no redemption, everything is usable; while one runs, nothing is;
  // once it has timed out, the field and the close button open again but claiming stays off,
  // because the redemption still has its owner. A missing session counts as idle, and Claim then
  // answers with a notice.
  bool idle = !session || !session->RedeemOwner();
  bool open = idle || (session && session->RedeemTimedOut());
  if (engine::Button* button = claim.get()) button->interactable = idle;
  if (engine::Button* button = close.get()) button->interactable = open;
  engine::InputField* field = input.get();
  if (!field) return;
  field->interactable = open;
  // A delivered code is cleared so that it is not sent again, and the field gives up the focus
  // that it otherwise takes whenever it is open.
  if (delivered) {
    field->SetText("");
    field->DeactivateInputField();
  } else if (open) {
    field->ActivateInputField();
  }
}

void LumenGiftPanel::Refuse(const char* notice) {
  NotificationPopup::Show(notice, NotificationPopup::DefaultOptions);
  if (engine::InputField* field = input.get()) field->ActivateInputField();
}

void LumenGiftPanel::Claim() {
  LumenSdk* session = sdk.get();
  // Checked here as well as through the button, so a second claim cannot start while a redemption
  // has an owner, even a timed-out one.
  if (session && session->RedeemOwner()) return;
  engine::InputField* field = input.get();
  std::string code = TrimCode(field ? field->text() : std::string());
  // Counts code points, not bytes, so an accented letter stored as two bytes can count as one
  // character towards the limit.
  std::size_t length = engine::utf8::CodePointCount(code);
  if (length == 0) return Refuse("Enter a gift code first");
  if (length > MaxCodeLength) return Refuse("This gift code is not valid");
  // Tested last, so an empty or overlong code gets its own notice even without a session.
  if (!session) return Refuse(LumenSdk::RedeemFailure);
  session->Redeem(code);
}

void LumenGiftPanel::Close() {
  engine::Button* button = close.get();
  // Keeps the panel open while UpdateState has closing locked; without a close button nothing
  // holds it back.
  if (button && !button->interactable) return;
  engine::Destroy(&gameObject());
}

}  // namespace game
