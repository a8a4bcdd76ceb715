#pragma once
// A purchase outcome read from the payload of the "PurchaseVerified" and "ServerGrantResult"
// events.

#include <optional>
#include <string>
#include <string_view>

namespace sdk_bridge {

class PurchaseResult {
 public:
  /// Reads a payload; never fails. Unreadable text or missing members give the defaults: empty
  /// strings, `Source` "purchase", and no `RewardJson`, `GrantId` or `ProjectionJson`.
  static PurchaseResult Parse(std::string_view payloadJson);

  const std::string& TransactionKey() const { return transactionKey_; }
  const std::string& Source() const { return source_; }
  const std::string& AuthorityMode() const { return authorityMode_; }
  const std::string& ProductId() const { return productId_; }
  /// The reward description, itself JSON text carried in a string member.
  const std::optional<std::string>& RewardJson() const { return rewardJson_; }
  const std::optional<std::string>& GrantId() const { return grantId_; }
  /// The "projection" member written back as compact JSON, whatever its kind.
  const std::optional<std::string>& ProjectionJson() const { return projectionJson_; }

 private:
  std::string transactionKey_;
  std::string source_;
  std::string authorityMode_;
  std::string productId_;
  std::optional<std::string> rewardJson_;
  std::optional<std::string> grantId_;
  std::optional<std::string> projectionJson_;
};

}  // namespace sdk_bridge
