#pragma once
// LumenGiftPanel: the gift-code panel, added to a copy of the "GiftCode/OrbitSdkGiftCode"
// template. It wires the template's children — "OpenAnim/RedeemCodePanel" (gets the input,
// whose text shows in its child "GiftCodeText"), "OpenAnim/ClaimBtn", "OpenAnim/CloseBtn" and
// the background "OpenAnim/bg" — moves "OpenAnim" under a created "Panel scale" that covers the
// panel, and scales it to 0.75 of the panel's width over the background's, again on every
// resize. Claim sends the trimmed code (1–128 code points) to the session that was live when
// the panel was made; Close destroys the panel. Both follow the session's gift-code state:
// Claim only while nothing is in flight, the input and Close also once the code timed out.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
}  // namespace engine

namespace game {

class LumenSdk;

class LumenGiftPanel : public engine::Component {
 public:
  bool operator==(const LumenGiftPanel&) const = default;

  static constexpr std::size_t MaxCodeLength = 128;

  /// `text` without the Unicode white space at both ends.
  static std::string TrimCode(std::string_view text);

  /// What the Claim button does.
  void Claim();
  /// What the Close button does.
  void Close();

  // Found or made when the panel is created.
  engine::Runtime<engine::Ref<engine::InputField>> input;
  engine::Runtime<engine::Ref<engine::Button>> claim;
  engine::Runtime<engine::Ref<engine::Button>> close;
  engine::Runtime<engine::Ref<engine::RectTransform>> scaleRoot;
  engine::Runtime<engine::Ref<engine::RectTransform>> background;
  engine::Runtime<engine::Ref<LumenSdk>> sdk;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateState(bool delivered);
  void ApplyScale();
  void Refuse(const char* notice);

  engine::Runtime<std::optional<engine::Event<bool>::Token>> redeemToken_;
  engine::Runtime<std::optional<engine::Event<>::Token>> resizeToken_;
};

}  // namespace game
