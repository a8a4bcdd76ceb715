/*
 * Parses the payload once, then fills the result member by member, so a missing member costs only
 * its own field.
 */
#include "sdk_bridge/bridge/PurchaseResult.h"

#include "sdk_bridge/json/JSONObject.h"

namespace sdk_bridge {
namespace {

std::optional<std::string> TextOf(const JSONObject& payload, std::string_view key) {
  JSONObject::Ptr member = payload[key];
  // A missing member and one without text both give nullopt, leaving the default to the caller.
  return member ? member->str() : std::nullopt;
}

}  // namespace

PurchaseResult PurchaseResult::Parse(std::string_view payloadJson) {
  JSONObject payload(payloadJson);
  PurchaseResult result;
  result.transactionKey_ = TextOf(payload, "transactionKey").value_or("");
  result.source_ = TextOf(payload, "source").value_or("purchase");
  result.authorityMode_ = TextOf(payload, "authorityMode").value_or("");
  result.productId_ = TextOf(payload, "productId").value_or("");
  result.rewardJson_ = TextOf(payload, "rewardJson");
  result.grantId_ = TextOf(payload, "grantId");
  // Serialised rather than read through TextOf, since this member may be an object.
  if (JSONObject::Ptr projection = payload["projection"]) result.projectionJson_ = projection->ToString();
  return result;
}

}  // namespace sdk_bridge
