#pragma once
// The template "GiftCode/OrbitSdkGiftCode": the gift-code panel's layout, which the gift-code
// panel component wires when the menu copies it (a dimmed screen, the panel, the code field
// "OpenAnim/RedeemCodePanel" with its text "GiftCodeText", "OpenAnim/ClaimBtn",
// "OpenAnim/CloseBtn" and the background "OpenAnim/bg").

namespace game::menu {

/// Registers the template for the current engine.
void RegisterGiftCodeTemplate();

}  // namespace game::menu
