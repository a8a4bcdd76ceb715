#pragma once
// ServicesLab: a developer scene over the game's own services session, for scripts and testers
// before the shops exist. It is a game scene: opened without a signed-in profile it signs in
// first. A status board (ServicesLabBoard: txtStatus, txtUser, txtCoins, txtNotice), a button
// "btnBuy_<productId>" per pack of the catalogue in force, the gift-code input "inputCode" with
// "btnRedeem", and "btnLogout".

namespace game {

inline constexpr const char* kServicesLabScene = "ServicesLab";

/// Registers the ServicesLab scene.
void RegisterServicesLabScene();

}  // namespace game
