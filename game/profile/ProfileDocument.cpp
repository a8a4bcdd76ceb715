/*
 * Builds, parses and checks a player's save document. Parse takes raw text through a depth scan,
 * the JSON parser and then Validate, which settles the header first because the later loops index
 * the four collections without checking that they exist. RewardReader supplies the shared rules
 * for quantities and for reading scalars as text. Failures from the parser or from a wrongly typed
 * value leave Parse and HasProgress as InvalidDataError, so callers of those two need not know the
 * JSON library's exceptions.
 */
#include "game/profile/ProfileDocument.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <unordered_set>

#include "game/profile/ProfileErrors.h"
#include "game/profile/RewardReader.h"

namespace game {
namespace {

constexpr const char* kInvalidHeader = "Invalid profile header";
constexpr const char* kInvalidLevelStars = "Invalid level stars";
constexpr const char* kInvalidProgressValue = "Invalid progress value";
constexpr const char* kInvalidPurchase = "Invalid purchase snapshot";
constexpr const char* kInvalidReceipt = "Invalid redeem receipt";
constexpr const char* kInvalidHistory = "Invalid receipt history";

// The value of a JSON integer that fits a signed 64-bit integer.
std::optional<std::int64_t> AsInt64(const Json& value) {
  if (value.is_number_unsigned()) {
    std::uint64_t v = value.get<std::uint64_t>();
    // A value of 2^63 or more would turn negative in the cast below and could pass for a small or
    // invalid number, so it counts as not fitting.
    if (v > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(v);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

// Accepts 0 to 2147483647. -1, 2147483648 and the fraction form 1.0 all fail, the last because the
// JSON library stores it as a float.
bool IsStoredInt(const Json& value) {
  auto v = AsInt64(value);
  return v && *v >= 0 && *v <= INT_MAX;
}

// Returns null for an absent member. The pointer refers into `object`, so it holds only while that
// object lives and is not changed.
const Json* Member(const Json& object, const char* name) {
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

// A number or boolean matches by its JSON text, so the token 12 equals "12". Null, arrays and
// objects match nothing, not even an empty string.
bool TextEquals(const Json* token, const std::string& expected) {
  if (!token) return false;
  if (token->is_string()) return token->get_ref<const std::string&>() == expected;
  auto text = RewardReader::TextOf(*token);
  return text && *text == expected;
}

// The whole text must be one decimal number: "12" gives 12, while "", "+3", " 3", "3a" and
// 2147483648 give nullopt. from_chars stops at the first foreign character, hence the comparison
// of `end` with the end of the text.
std::optional<int> ParseInt32(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Arrays and objects nested more than kMaxDepth deep, counted on the raw text (strings are
// skipped), so that such text is refused before it is built into a tree.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // A backslash hides the next character, so an escaped quote does not end the string.
      // Stepping past the end of the text is harmless, since the loop condition then fails.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, the 64th open bracket still passes and the 65th refuses the text.
      if (++depth > ProfileDocument::kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Gathers all header conditions into one flag and throws once, so every header fault gives the
// same message. The version must be the integer 1; 1.0 is refused.
void CheckHeader(const Json& document, const std::string& owner) {
  const Json* version = Member(document, "schemaVersion");
  const Json* walletAt = Member(document, "walletAt");
  bool valid = version && version->is_number_integer() && AsInt64(*version) == 1 &&
               TextEquals(Member(document, "owner"), owner) && walletAt &&
               AsInt64(*walletAt).value_or(-1) >= 0;
  // Validate and HasProgress walk these members as collections, so each must be present and an
  // object, even when it is empty.
  for (const char* name : {"progress", "orders", "receipts", "handled"}) {
    const Json* member = Member(document, name);
    valid = valid && member && member->is_object();
  }
  if (!valid) throw InvalidDataError(kInvalidHeader);
}

}  // namespace

// The result passes Validate for the same owner, and HasProgress reports false for it.
Json ProfileDocument::Empty(const std::string& owner) {
  Json document = Json::object();
  document["schemaVersion"] = 1;
  document["owner"] = owner;
  document["walletAt"] = 0;
  document["progress"] = Json::object();
  document["orders"] = Json::object();
  document["receipts"] = Json::object();
  document["handled"] = Json::object();
  return document;
}

Json ProfileDocument::Parse(std::string_view json, const std::string& owner, bool allowEmpty) {
  // Must come before Json::parse, because the limit is meant to stop deep text before a tree of
  // that depth exists.
  if (NestsTooDeep(json))
    throw InvalidDataError("JSON text nests arrays and objects more than " +
                           std::to_string(kMaxDepth) + " levels deep");
  Json document;
  try {
    document = Json::parse(json);
  } catch (const Json::exception& e) {  // parse_error, and out_of_range for huge numbers
    throw InvalidDataError(e.what());
  }
  if (!document.is_object())
    throw InvalidDataError(std::string("JSON text is not an object but ") + document.type_name());
  // Without `allowEmpty`, "{}" goes on to Validate and fails there for lack of a header.
  if (allowEmpty && document.empty()) return Empty(owner);
  Validate(document, owner);
  return document;
}

void ProfileDocument::Validate(const Json& document, const std::string& owner) {
  // Parse has already made this test, but Validate is public and may receive a document that did
  // not come from text.
  if (!document.is_object()) throw InvalidDataError(kInvalidHeader);
  // Has to run before the loops: operator[] on a const JSON object has undefined behaviour when
  // the key is missing.
  CheckHeader(document, owner);
  for (const auto& [key, value] : document["progress"].items()) CheckProgressValue(key, value);
  for (const auto& [id, order] : document["orders"].items()) {
    // Only the verdict of Quantity matters here; the number is dropped. An order for 0 coins is
    // refused, as quantities start at 1.
    int coins = 0;
    bool valid = order.is_object() && TextEquals(Member(order, "owner"), owner) &&
                 RewardReader::Quantity(Member(order, "coins"), coins);
    if (valid) {
      // A missing productId becomes a JSON null, for which TextOf gives nullopt. value() throws on
      // anything but an object, so this waits until `valid` has confirmed the type.
      auto productId = RewardReader::TextOf(order.value("productId", Json()));
      valid = productId && !productId->empty();
    }
    if (!valid) throw InvalidDataError(kInvalidPurchase);
  }
  for (const auto& [key, receipt] : document["receipts"].items()) {
    bool valid = receipt.is_object() && TextEquals(Member(receipt, "owner"), owner);
    // A receipt that failed the first test leaves `reward` null, so the one check below covers a
    // bad receipt, a missing reward and a reward that is not a string.
    const Json* reward = valid ? Member(receipt, "reward") : nullptr;
    if (!reward || !reward->is_string()) throw InvalidDataError(kInvalidReceipt);
  }
  for (const auto& [key, origin] : document["handled"].items())
    if (!origin.is_string()) throw InvalidDataError(kInvalidHistory);
}

void ProfileDocument::CheckProgressValue(const std::string& key, const Json& value) {
  if (key == "levelStar") {
    if (!value.is_string()) throw InvalidDataError(kInvalidLevelStars);
    // Called for its checks alone; the pairs are thrown away and the text stays stored as it is.
    ReadLevelStars(value.get_ref<const std::string&>());
  } else if (!IsStoredInt(value)) {
    throw InvalidDataError(kInvalidProgressValue);
  }
}

// The text is itself a JSON array inside a string: ["1_3","2_2"] gives (1,3) and (2,2), and []
// gives an empty list.
std::vector<std::pair<int, int>> ProfileDocument::ReadLevelStars(std::string_view text) {
  // Unreadable text yields a discarded value, which is not an array, so it ends in the same error
  // as a wrong type.
  Json list = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!list.is_array()) throw InvalidDataError(kInvalidLevelStars);
  std::vector<std::pair<int, int>> stars;
  std::unordered_set<int> seen;
  for (const Json& element : list) {
    auto entry = RewardReader::TextOf(element);
    std::size_t split = entry ? entry->find('_') : std::string::npos;
    // Exactly one underscore is allowed: "13" and "1_2_3" are both refused.
    if (split == std::string::npos || entry->find('_', split + 1) != std::string::npos)
      throw InvalidDataError(kInvalidLevelStars);
    auto level = ParseInt32(std::string_view(*entry).substr(0, split));
    auto count = ParseInt32(std::string_view(*entry).substr(split + 1));
    // The insert comes last, so only a well-formed entry is recorded. Levels are compared as
    // numbers, which makes "1_3" and "01_2" duplicates.
    if (!level || !count || *count < 0 || !seen.insert(*level).second)
      throw InvalidDataError(kInvalidLevelStars);
    stars.emplace_back(*level, *count);
  }
  return stars;
}

// Keeps the stamps strictly rising even if the clock goes back: with 1000 stored, a clock at 900
// gives 1001 and a clock at 5000 gives 5000.
std::int64_t ProfileDocument::NextWalletAt(const Json& document, std::int64_t nowMilliseconds) {
  std::int64_t last = document.at("walletAt").get<std::int64_t>();
  // Tested before the addition below, since last + 1 would overflow a signed integer.
  if (last == INT64_MAX)
    throw InvalidDataError("walletAt is at its largest value (" + std::to_string(last) +
                           "), so the wallet cannot change; the save file's walletAt is wrong");
  return std::max(nowMilliseconds, last + 1);
}

bool ProfileDocument::HasProgress(const Json& data) {
  try {
    // at() throws on a missing member where operator[] would not, and the catch below turns that
    // into InvalidDataError.
    if (data.at("walletAt").get<std::int64_t>() > 0) return true;
    for (const char* name : {"orders", "receipts", "handled"})
      if (!data.at(name).empty()) return true;
    for (const auto& [key, value] : data.at("progress").items()) {
      if (key == "levelStar") {
        if (!ReadLevelStars(value.get<std::string>()).empty()) return true;
        continue;
      }
      std::int64_t v = value.get<std::int64_t>();
      // Each key is compared with its starting value, so spending counts as well as earning: coin
      // 90 and coin 110 are both progress, coin 100 is not. Current level 0 or 1 still means a new
      // player, and any other key starts at 0.
      bool changed = key == "coin"                                  ? v != 100
                     : key == "UNDO"                                ? v != 3
                     : key == "SUGGEST" || key == "SHUFFLE"         ? v != 4
                     : key == "CURR_LEVEL" || key == "CURREN_LEVEL" ? v >= 2
                                                                    : v != 0;
      if (changed) return true;
    }
    return false;
  } catch (const Json::exception& e) {
    throw InvalidDataError(e.what());
  }
}

}  // namespace game
