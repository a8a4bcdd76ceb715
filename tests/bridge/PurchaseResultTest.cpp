/*
 * Checks how the text of a purchase event becomes a PurchaseResult. Each test hands JSON to the
 * static Parse and compares what the accessors return, so the tests share no state and can run in
 * any order. They cover text that yields no usable object, an object whose members have the
 * expected kinds, and members of other kinds.
 */
#include "sdk_bridge/bridge/PurchaseResult.h"

#include <gtest/gtest.h>

namespace sdk_bridge {
namespace {

TEST(PurchaseResultTest, EmptyOrUnreadablePayloadGivesDefaults) {
  // "[1,2]" is well-formed JSON but not an object, and the last payload lacks a value. Both must
  // end in the same defaults as empty text.
  for (const char* payload : {"", "not json", "[1,2]", "{\"transactionKey\":}"}) {
    PurchaseResult result = PurchaseResult::Parse(payload);
    EXPECT_EQ(result.TransactionKey(), "") << payload;
    EXPECT_EQ(result.Source(), "purchase");
    EXPECT_EQ(result.AuthorityMode(), "");
    EXPECT_EQ(result.ProductId(), "");
    EXPECT_EQ(result.RewardJson(), std::nullopt);
    EXPECT_EQ(result.GrantId(), std::nullopt);
    EXPECT_EQ(result.ProjectionJson(), std::nullopt);
  }
}

TEST(PurchaseResultTest, ReadsEveryMember) {
  PurchaseResult result = PurchaseResult::Parse(R"({
    "transactionKey":"tx-1","source":"server","authorityMode":"DIRECT_GAMECENTER",
    "productId":"coins_100","rewardJson":"{\"gold\":100}","grantId":"g-9",
    "projection":{"coins": 220, "list":[1, "a"]}})");
  EXPECT_EQ(result.TransactionKey(), "tx-1");
  EXPECT_EQ(result.Source(), "server");
  EXPECT_EQ(result.AuthorityMode(), "DIRECT_GAMECENTER");
  EXPECT_EQ(result.ProductId(), "coins_100");
  EXPECT_EQ(result.RewardJson(), "{\"gold\":100}");
  EXPECT_EQ(result.GrantId(), "g-9");
  // The projection comes back as compact JSON text, so the spaces written in the payload are gone.
  EXPECT_EQ(result.ProjectionJson(), R"({"coins":220,"list":[1,"a"]})");
}

TEST(PurchaseResultTest, MembersOfOtherKinds) {
  PurchaseResult result = PurchaseResult::Parse(
      R"({"transactionKey":42,"source":null,"productId":true,"rewardJson":{"gold":1},)"
      R"("grantId":[],"projection":"text"})");
  // Numbers and booleans turn into text for the plain members, while a null source falls back to
  // its default.
  EXPECT_EQ(result.TransactionKey(), "42");
  EXPECT_EQ(result.Source(), "purchase");
  EXPECT_EQ(result.ProductId(), "true");
  EXPECT_EQ(result.RewardJson(), std::nullopt) << "a reward must arrive as a string";
  EXPECT_EQ(result.GrantId(), std::nullopt);
  EXPECT_EQ(result.ProjectionJson(), "\"text\"");
  // An explicit null projection is the text "null", unlike an absent one, which is nullopt.
  EXPECT_EQ(PurchaseResult::Parse(R"({"projection":null})").ProjectionJson(), "null");
}

}  // namespace
}  // namespace sdk_bridge
