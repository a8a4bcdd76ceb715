#pragma once
// SdkSample: a developer scene that runs the bridge library's sample host (SampleBootstrap)
// against the services SDK, with a status board (SdkSampleStatus) and a buy button. Opening
// it starts the Java VM and the SDK; no other scene does.
//
// Objects scripts can find: "txtSdkStatus", "txtSdkUser", "txtSdkLastEvent", "txtSdkCoins",
// "txtSdkPurchases" (see SdkSampleStatus.h for their texts) and "btnBuyCoins", which appears
// once signed in and buys a coin pack when tapped.

namespace game {

inline constexpr const char* kSdkSampleScene = "SdkSample";

/// Registers the SdkSample scene.
void RegisterSdkSampleScene();

}  // namespace game
