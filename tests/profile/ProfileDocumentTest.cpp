/*
 * Checks the rules of the save document on JSON values and text alone, with no player bound and no
 * file read. The tables build a valid document, apply one change per row and compare the outcome,
 * so a failing row points at a single rule. Parse errors are compared through a helper that turns
 * the exception into its message, where an empty string stands for an accepted document. The
 * remaining tests cover the digest, the nesting limit and the question whether a document holds
 * more than a new player's state.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/profile/LumenSave.h"
#include "game/profile/ProfileDocument.h"
#include "game/profile/ProfileErrors.h"

namespace game {
namespace {

// Documents name their owner by the digest of the user id. The second digest lets rows plant
// entries that belong to someone else.
const std::string kOwner = LumenSave::Digest("player-1");
const std::string kOther = LumenSave::Digest("player-2");

// Coins and product are taken as Json, not as a number and a string, so that rows can pass a value
// of the wrong type.
Json Order(const std::string& owner, Json coins, Json productId = "coin_1000") {
  return Json{{"owner", owner}, {"productId", std::move(productId)}, {"coins", std::move(coins)}};
}

// The reward is JSON kept as text inside a string, which is why the default has escaped quotes.
Json Receipt(const std::string& owner, Json reward = "{\"1\":5}") {
  return Json{{"owner", owner},
              {"reward", std::move(reward)},
              {"generation", 1},
              {"receivedAt", 5},
              {"state", "pending"}};
}

// A document with one entry of each kind, all valid.
Json Full() {
  // These entries have to pass every check, or a row could fail for a reason other than its own
  // change.
  Json document = ProfileDocument::Empty(kOwner);
  document["walletAt"] = 1700000000000;
  document["progress"]["coin"] = 250;
  document["progress"]["levelStar"] = R"(["1_3","2_2","5_1"])";
  document["orders"]["0123456789abcdef0123456789abcdef"] = Order(kOwner, 1000);
  document["receipts"]["tx-2"] = Receipt(kOwner);
  document["handled"]["tx-1"] = "0123456789abcdef0123456789abcdef";
  return document;
}

// Only InvalidDataError is caught. An exception of another type, such as one from the JSON reader,
// would escape and fail the test, so this also checks that reader errors are translated.
std::string ErrorOf(const std::string& text, bool allowEmpty = false) {
  try {
    ProfileDocument::Parse(text, kOwner, allowEmpty);
    return "";
  } catch (const InvalidDataError& e) {
    return e.what();
  }
}

TEST(LumenSaveDigest, IsLowercaseHexSha256OfTheUtf8Bytes) {
  // The digest forms the save's file name and its owner member, so a change of letter case or byte
  // encoding would keep existing saves from being found.
  EXPECT_EQ(LumenSave::Digest(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(LumenSave::Digest("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(ProfileDocument, ANewDocumentHasExactlyTheSevenMembersInOrderInCompactForm) {
  EXPECT_EQ(ProfileDocument::Empty(kOwner).dump(),
            R"({"schemaVersion":1,"owner":")" + kOwner +
                R"(","walletAt":0,"progress":{},"orders":{},"receipts":{},"handled":{}})");
}

TEST(ProfileDocument, ParseReturnsTheDocumentAsWrittenIncludingUnknownMembers) {
  Json document = Full();
  // The commit writes the document back, so a member that Parse dropped would be lost from the
  // file. Comparing the dumps checks member order as well.
  document["extra"] = {{"kept", true}};
  Json parsed = ProfileDocument::Parse(document.dump(), kOwner, false);
  EXPECT_EQ(parsed.dump(), document.dump());
}

TEST(ProfileDocument, AnEmptyObjectIsANewDocumentOnlyWhenAllowed) {
  // With the flag set, a bare {} becomes a complete new document for the owner; without it, the
  // missing schemaVersion fails the header check.
  EXPECT_EQ(ProfileDocument::Parse("{}", kOwner, true), ProfileDocument::Empty(kOwner));
  EXPECT_EQ(ErrorOf("{}", false), "Invalid profile header");
}

TEST(ProfileDocument, EveryRuleHasItsMessage) {
  struct Case {
    const char* name;
    std::function<void(Json&)> change;
    const char* error;  // "" = valid
  };
  // Rows test type as well as value: 1.0 and "1" are no valid version, and 5.0 is no valid coin
  // count. Progress numbers run from 0 to 2147483647. A star entry such as "1_3" gives level 1
  // three stars; zero stars are allowed, but a level may appear only once. 4294967296 is 2^32,
  // which would wrap to 0 if it were cut to 32 bits.
  const Case cases[] = {
      {"unchanged", [](Json&) {}, ""},
      {"version 2", [](Json& d) { d["schemaVersion"] = 2; }, "Invalid profile header"},
      {"version as text", [](Json& d) { d["schemaVersion"] = "1"; }, "Invalid profile header"},
      {"version 1.0", [](Json& d) { d["schemaVersion"] = 1.0; }, "Invalid profile header"},
      {"no version", [](Json& d) { d.erase("schemaVersion"); }, "Invalid profile header"},
      {"other owner", [](Json& d) { d["owner"] = kOther; }, "Invalid profile header"},
      {"owner object", [](Json& d) { d["owner"] = Json::object(); }, "Invalid profile header"},
      {"walletAt -1", [](Json& d) { d["walletAt"] = -1; }, "Invalid profile header"},
      {"walletAt fraction", [](Json& d) { d["walletAt"] = 1.5; }, "Invalid profile header"},
      {"walletAt over 64 bits", [](Json& d) { d["walletAt"] = UINT64_MAX; },
       "Invalid profile header"},
      {"orders array", [](Json& d) { d["orders"] = Json::array(); }, "Invalid profile header"},
      {"no handled", [](Json& d) { d.erase("handled"); }, "Invalid profile header"},
      {"progress 0", [](Json& d) { d["progress"]["UNDO"] = 0; }, ""},
      {"progress max", [](Json& d) { d["progress"]["UNDO"] = 2147483647; }, ""},
      {"progress -1", [](Json& d) { d["progress"]["UNDO"] = -1; }, "Invalid progress value"},
      {"progress 2^31", [](Json& d) { d["progress"]["UNDO"] = 2147483648u; },
       "Invalid progress value"},
      {"progress text", [](Json& d) { d["progress"]["coin"] = "5"; }, "Invalid progress value"},
      {"progress fraction", [](Json& d) { d["progress"]["coin"] = 5.0; }, "Invalid progress value"},
      {"stars empty", [](Json& d) { d["progress"]["levelStar"] = "[]"; }, ""},
      {"stars zero", [](Json& d) { d["progress"]["levelStar"] = R"(["1_0"])"; }, ""},
      {"stars level twice", [](Json& d) { d["progress"]["levelStar"] = R"(["1_3","1_2"])"; },
       "Invalid level stars"},
      {"stars negative", [](Json& d) { d["progress"]["levelStar"] = R"(["1_-1"])"; },
       "Invalid level stars"},
      {"stars three parts", [](Json& d) { d["progress"]["levelStar"] = R"(["1_2_3"])"; },
       "Invalid level stars"},
      {"stars no number", [](Json& d) { d["progress"]["levelStar"] = R"(["1_"])"; },
       "Invalid level stars"},
      {"stars over 32 bits", [](Json& d) { d["progress"]["levelStar"] = R"(["1_4294967296"])"; },
       "Invalid level stars"},
      {"stars not JSON", [](Json& d) { d["progress"]["levelStar"] = "[\"1_3\""; },
       "Invalid level stars"},
      {"stars not a string", [](Json& d) { d["progress"]["levelStar"] = Json::array(); },
       "Invalid level stars"},
      {"order of other owner", [](Json& d) { d["orders"]["o"] = Order(kOther, 10); },
       "Invalid purchase snapshot"},
      {"order without product", [](Json& d) { d["orders"]["o"] = Order(kOwner, 10, ""); },
       "Invalid purchase snapshot"},
      {"order of 0 coins", [](Json& d) { d["orders"]["o"] = Order(kOwner, 0); },
       "Invalid purchase snapshot"},
      {"order coins as text", [](Json& d) { d["orders"]["o"] = Order(kOwner, "10"); },
       "Invalid purchase snapshot"},
      {"order not an object", [](Json& d) { d["orders"]["o"] = 5; }, "Invalid purchase snapshot"},
      {"receipt empty reward", [](Json& d) { d["receipts"]["r"] = Receipt(kOwner, ""); }, ""},
      {"receipt of other owner", [](Json& d) { d["receipts"]["r"] = Receipt(kOther); },
       "Invalid redeem receipt"},
      {"receipt reward object", [](Json& d) { d["receipts"]["r"] = Receipt(kOwner, {}); },
       "Invalid redeem receipt"},
      {"receipt without reward",
       [](Json& d) {
         // The owner is right, so the missing reward alone must cause the refusal.
         d["receipts"]["r"] = {{"owner", kOwner}};
       },
       "Invalid redeem receipt"},
      {"handled number", [](Json& d) { d["handled"]["h"] = 1; }, "Invalid receipt history"},
  };
  for (const Case& c : cases) {
    // Built anew for each row, so that changes do not add up.
    Json document = Full();
    c.change(document);
    // The change goes through text and back. A floating 1.0 is written as 1.0, so it is still not
    // an integer when Parse sees it.
    EXPECT_EQ(ErrorOf(document.dump()), c.error) << c.name;
  }
}

TEST(ProfileDocument, TextThatIsNotAJsonObjectFailsWithTheReadersMessage) {
  // The last text is well-formed, but its number is too large for a double, so the reader refuses
  // it as well.
  for (const char* text :
       {"", "{", "[1]", "\"text\"", "{\"a\":1} trailing", "{'a':1}", "{\"walletAt\":-1e+9999}"}) {
    std::string error = ErrorOf(text);
    EXPECT_FALSE(error.empty()) << text;
    // The header message would mean that the text had got past the reader.
    EXPECT_EQ(error.find("Invalid profile header"), std::string::npos) << text;
  }
}

TEST(ProfileDocument, NestingDeeperThanTheLimitIsRefusedBeforeParsing) {
  auto nested = [](int depth) {
    Json document = Full();
    document["extra"] = Json::parse(std::string(depth, '[') + std::string(depth, ']'));
    return document.dump();
  };
  // The document's own object is one level, so kMaxDepth - 1 arrays inside it reach the limit
  // exactly and pass; one more array goes over it.
  EXPECT_EQ(ErrorOf(nested(ProfileDocument::kMaxDepth - 1)), "");
  EXPECT_NE(ErrorOf(nested(ProfileDocument::kMaxDepth)).find("deep"), std::string::npos);
  // Brackets inside strings do not count.
  Json document = Full();
  // The backslash and quote in the middle are both escaped in the dump. A depth count that took
  // this quote for the end of the string would go on to count the 1000 braces after it.
  document["extra"] = std::string(1000, '[') + "\\\"" + std::string(1000, '{');
  EXPECT_EQ(ErrorOf(document.dump()), "");
}

TEST(ProfileDocument, HasProgressOnlyBeyondANewPlayersState) {
  struct Case {
    const char* name;
    std::function<void(Json&)> change;
    bool progress;
  };
  // Any difference from the starting values counts, also a lower one: SUGGEST 3 is one less than
  // the 4 written below. The entry "1_0" counts although it holds no stars, while CURREN_LEVEL 0
  // does not count.
  const Case cases[] = {
      {"defaults written", [](Json&) {}, false},
      {"tut_1", [](Json& d) { d["progress"]["tut_1"] = 1; }, true},
      {"coin 101", [](Json& d) { d["progress"]["coin"] = 101; }, true},
      {"SUGGEST 3", [](Json& d) { d["progress"]["SUGGEST"] = 3; }, true},
      {"CURR_LEVEL 2", [](Json& d) { d["progress"]["CURR_LEVEL"] = 2; }, true},
      {"CURREN_LEVEL 0", [](Json& d) { d["progress"]["CURREN_LEVEL"] = 0; }, false},
      {"a star", [](Json& d) { d["progress"]["levelStar"] = R"(["1_0"])"; }, true},
      {"walletAt", [](Json& d) { d["walletAt"] = 1; }, true},
      {"a handled key", [](Json& d) { d["handled"]["k"] = "redeem"; }, true},
  };
  for (const Case& c : cases) {
    Json document = ProfileDocument::Empty(kOwner);
    // Writes the starting values out as members, so a check that only asked whether progress has
    // members would wrongly report progress.
    for (auto [key, value] : {std::pair{"coin", 100},
                              {"UNDO", 3},
                              {"SUGGEST", 4},
                              {"SHUFFLE", 4},
                              {"CURR_LEVEL", 1},
                              {"chest_countStar", 0}})
      document["progress"][key] = value;
    document["progress"]["levelStar"] = "[]";
    c.change(document);
    EXPECT_EQ(ProfileDocument::HasProgress(document), c.progress) << c.name;
  }
  Json unreadable = ProfileDocument::Empty(kOwner);
  // A value of the wrong type throws instead of counting as no progress, so a damaged document
  // cannot pass for a new player's.
  unreadable["progress"]["coin"] = "lots";
  EXPECT_THROW(ProfileDocument::HasProgress(unreadable), InvalidDataError);
}

}  // namespace
}  // namespace game
