#pragma once
// The SdkSample scene's status board: what the sample host's SDK session is doing, in world
// texts that scripts can read, and the purchase that the "btnBuyCoins" button starts.
//
//   txtSdkStatus     "starting", "signed in", "signed out" or "initialization failed"
//   txtSdkUser       "user: " + the signed-in account's id ("-" when none)
//   txtSdkLastEvent  "last event: " + the name of the SDK's latest event
//   txtSdkCoins      "coins: " + the sample profile's coins
//   txtSdkPurchases  "purchases: " + the number of transactions the sample host has granted
//   btnBuyCoins      active while signed in and no purchase of this board is under way
//
// The texts are refreshed in the first Update after an event, when every event handler
// (the sample host's too) has run. Main thread.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "sdk_bridge/bridge/SdkEvent.h"

namespace game {

class SdkSampleStatus : public engine::Component {
 public:
  /// The consumable that btnBuyCoins buys.
  static constexpr const char* kProductId = "coins_300";

  engine::Ref<engine::TextMesh> txtSdkStatus;
  engine::Ref<engine::TextMesh> txtSdkUser;
  engine::Ref<engine::TextMesh> txtSdkLastEvent;
  engine::Ref<engine::TextMesh> txtSdkCoins;
  engine::Ref<engine::TextMesh> txtSdkPurchases;
  engine::Ref<engine::GameObject> btnBuyCoins;

  SdkSampleStatus() = default;
  bool operator==(const SdkSampleStatus&) const = default;

  /// Starts a purchase of kProductId through the bridge; btnBuyCoins stays hidden until the
  /// SDK reports how it ended. A purchase that does not start is logged as a warning.
  void BuyCoins();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSdkEvent(const std::string& event, const std::string& payloadJson);
  void Show();

  // A copy subscribes on its own and has no purchase under way.
  engine::Runtime<std::string> state_{"starting"};
  engine::Runtime<std::string> userId_;
  engine::Runtime<std::string> lastEvent_;
  engine::Runtime<std::string> purchaseId_;  // client purchase id of the purchase under way
  engine::Runtime<bool> dirty_{true};
  engine::Runtime<std::optional<sdk_bridge::SdkEvent::Token>> eventToken_;
};

}  // namespace game
