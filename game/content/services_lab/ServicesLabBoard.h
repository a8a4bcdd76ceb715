#pragma once
// The ServicesLab scene's status board over the live services session, in texts that scripts
// can read, and the actions of its buttons:
//
//   txtStatus   "ready", "starting", "start-up failed", "signing out" or "no session"
//   txtUser     "user: " + the signed-in account's id ("-" before ready)
//   txtCoins    "coins: " + the coins on screen
//   txtNotice   "notice: " + the text of the latest notice shown ("-" before any)
//   btnRedeem   redeems the code typed into inputCode (without white space at its ends)
//   btnLogout   signs out
//
// Each "btnBuy_<productId>" button carries a ServicesLabBuyButton. Main thread.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/services/CoinOffer.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/notices/ItemNotification.h"

namespace game {

class ServicesLabBoard : public engine::Component {
 public:
  bool operator==(const ServicesLabBoard&) const = default;

  engine::Ref<engine::Text> txtStatus;
  engine::Ref<engine::Text> txtUser;
  engine::Ref<engine::Text> txtCoins;
  engine::Ref<engine::Text> txtNotice;
  engine::Ref<engine::InputField> inputCode;
  engine::Ref<VelaUIButton> btnRedeem;
  engine::Ref<VelaUIButton> btnLogout;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct SeenNotice {
    engine::Ref<ItemNotification> view;
    std::string text;
    bool operator==(const SeenNotice&) const = default;
  };
  void FollowNotices();

  // A copy reads the session afresh.
  engine::Runtime<std::string> user_;
  engine::Runtime<std::string> lastNotice_;
  engine::Runtime<std::vector<SeenNotice>> seenNotices_;
};

/// A button of the board that buys the catalogue pack `productId` through the session; its
/// caption follows the catalogue in force.
class ServicesLabBuyButton : public engine::Component {
 public:
  bool operator==(const ServicesLabBuyButton&) const = default;

  std::string productId;
  engine::Ref<engine::Text> txtCaption;

  /// "Buy N coins (PRICE)".
  static std::string Caption(const CoinOffer& offer);
  /// Buys the pack; the session says with a notice why it cannot.
  void Buy() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  const CoinOffer* Offer() const;
};

}  // namespace game
