/*
 * Turns the stored profile into snapshot text and back, and pays purchase rewards into the same
 * preferences. Integer values go through one table of names and defaults, so building and applying
 * a snapshot agree on keys. The two id lists pass through a pair of matching routines, one that
 * joins and one that splits, which must change together. A reward is paid only after the stored
 * transaction list has been searched for its key, and the payment, its time stamp and the key are
 * then saved in one call.
 */
#include "sdk_bridge/sample/SampleSnapshotProvider.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk_bridge/json/JSONObject.h"

namespace sdk_bridge {
namespace {

using engine::PlayerPrefs;

// Takes the bare name: "coins" gives "orbsdk_sample.coins". KeyTransactions and KeyGrants already
// hold the prefix and must not pass through here.
std::string Key(const char* name) { return std::string(SampleSnapshotProvider::Prefix) + name; }

// The integer preferences of the snapshot, with their defaults.
struct IntField {
  // Joined to the prefix for the preference key. The snapshot's member names are written out
  // separately, so "skinAState" here is "skin_a" under "skinStates" there.
  const char* name;
  int baseline;
};
constexpr IntField kCurLevel{"curLevel", SampleSnapshotProvider::BaselineCurLevel};
constexpr IntField kMaxLevel{"maxLevel", SampleSnapshotProvider::BaselineMaxLevel};
constexpr IntField kTutorialStep{"tutorialStep", SampleSnapshotProvider::BaselineTutorialStep};
constexpr IntField kCurrentSkinIndex{"currentSkinIndex", 0};
constexpr IntField kNoAds{"noAds", 0};
constexpr IntField kSkinAUnlocked{"skinAUnlocked", 1};
constexpr IntField kSkinAState{"skinAState", SampleSnapshotProvider::BaselineSkinAState};
constexpr IntField kCoins{"coins", SampleSnapshotProvider::BaselineCoins};
constexpr IntField kBooster1{"booster1", SampleSnapshotProvider::BaselineBooster1};
constexpr const char* kSavedAt = "savedAt";

// A preference that was never written reads as its baseline, so a fresh device still builds a
// complete snapshot.
int Read(const IntField& field) { return PlayerPrefs::GetInt(Key(field.name), field.baseline); }

std::string ArrayOf(const std::vector<std::string>& ids) {
  std::string out = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i) out += ',';
    out += SampleSnapshotProvider::QuoteId(ids[i]);
  }
  return out + ']';
}

// A stored id list: the ids joined with ';'. An id that holds ';' itself follows an empty part,
// with each backslash and ';' in it preceded by a backslash (the text a;;tx\;1 holds "a" and
// "tx;1"). Every id without ';' keeps its plain form, byte for byte, and plain lists never have
// empty parts, so lists written before escaping existed read as they always did.
std::string Joined(const std::vector<std::string>& ids) {
  // Ids must not be empty, since an empty part marks an escaped id. AddOnce and the empty-key
  // check in ApplyDirectReward keep them out.
  std::string out;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i) out += ';';
    if (ids[i].find(';') == std::string::npos) {
      out += ids[i];
      continue;
    }
    // This extra separator makes the empty part. As the first id, "tx;1" is stored as ;tx\;1 with
    // a single leading separator.
    out += ';';
    for (char c : ids[i]) {
      if (c == '\\' || c == ';') out += '\\';
      out += c;
    }
  }
  return out;
}

// A linear search instead of a set, so that ids keep the order in which they were first seen.
void AddOnce(std::vector<std::string>& ids, std::string id) {
  if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
    ids.push_back(std::move(id));
}

// The node at a path of member names, or null.
JSONObject::Ptr At(const JSONObject& root, std::initializer_list<const char*> path) {
  JSONObject::Ptr node;
  const JSONObject* current = &root;
  for (const char* name : path) {
    node = (*current)[name];
    if (!node) return nullptr;
    current = node.get();
  }
  return node;
}

// The type check comes before the conversion, so a string such as "5" leaves the preference alone.
void ApplyInt(const JSONObject& root, std::initializer_list<const char*> path,
              const IntField& field) {
  if (auto node = At(root, path); node && node->IsNumber())
    PlayerPrefs::SetInt(Key(field.name), node->i());
}

// Takes only true and false: a numeric 1 for "noAds" is ignored. BuildSnapshot writes these
// members as booleans to match.
void ApplyBool(const JSONObject& root, std::initializer_list<const char*> path,
               const IntField& field) {
  if (auto node = At(root, path); node && node->IsBool())
    PlayerPrefs::SetInt(Key(field.name), node->b() ? 1 : 0);
}

// Replaces the stored list and doesn't merge with it. An empty array therefore clears the list,
// while items that aren't strings are skipped. `key` is the full preference key.
void ApplyList(const JSONObject& root, const char* member, const char* key) {
  auto node = root[member];
  if (!node || !node->IsArray()) return;
  std::vector<std::string> ids;
  for (const auto& item : node->Children())
    if (item && item->IsString()) AddOnce(ids, *item->str());
  PlayerPrefs::SetString(key, Joined(ids));
}

}  // namespace

std::string SampleSnapshotProvider::QuoteId(const std::string& id) {
  std::string out = "\"";
  for (char c : id) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// Reverses Joined. In a;;tx\;1 the first pass takes "a" and steps over its separator; the second
// meets another ';' and so reads the rest as an escaped id, "tx;1".
std::vector<std::string> SampleSnapshotProvider::ReadList(const std::string& key) {
  std::string stored = PlayerPrefs::GetString(key);
  std::vector<std::string> ids;
  std::size_t at = 0;
  while (at < stored.size()) {
    std::string id;
    if (stored[at] != ';') {
      std::size_t end = std::min(stored.find(';', at), stored.size());
      id = stored.substr(at, end - at);
      at = end;
    } else {
      // After an empty part: an escaped id, up to the next ';' that is not escaped.
      for (++at; at < stored.size() && stored[at] != ';'; ++at) {
        // A backslash escapes only another backslash or ';'. Before any other character, or at the
        // end of the text, it is kept as part of the id.
        bool escape = stored[at] == '\\' && at + 1 < stored.size() &&
                      (stored[at + 1] == '\\' || stored[at + 1] == ';');
        if (escape) ++at;
        id += stored[at];
      }
    }
    AddOnce(ids, std::move(id));
    ++at;  // past the separator
  }
  return ids;
}

// The whole text must be a number: "12x", an empty string and a value beyond 64 bits all give 0.
std::int64_t SampleSnapshotProvider::ReadSavedAt() {
  std::string text = PlayerPrefs::GetString(Key(kSavedAt));
  std::int64_t value = 0;
  auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() ? value : 0;
}

std::string SampleSnapshotProvider::BuildSnapshot() {
  std::string out;
  auto number = [&](const char* name, std::int64_t value) {
    out += '"';
    out += name;
    out += "\":";
    out += std::to_string(value);
  };
  // The literal closes the name's quote together with the value; any stored number but 0 counts as
  // true.
  auto flag = [&](const char* name, const IntField& field) {
    out += '"';
    out += name;
    out += Read(field) != 0 ? "\":true" : "\":false";
  };
  out += "{\"schemaVersion\":1,\"progress\":{";
  number("curLevel", Read(kCurLevel));
  out += ',';
  number("maxLevel", Read(kMaxLevel));
  out += ',';
  number("tutorialStep", Read(kTutorialStep));
  out += ',';
  number("currentSkinIndex", Read(kCurrentSkinIndex));
  out += "},\"flags\":{";
  flag("noAds", kNoAds);
  out += ",\"itemUnlockStates\":{";
  flag("skin_a", kSkinAUnlocked);
  out += "},\"skinStates\":{";
  number("skin_a", Read(kSkinAState));
  out += "}},\"wallet\":{";
  number("coins", Read(kCoins));
  out += ",\"itemCounts\":{";
  number("booster_1", Read(kBooster1));
  out += "},";
  number("savedAt", ReadSavedAt());
  out += "},\"processedTransactions\":";
  out += ArrayOf(ReadList(KeyTransactions));
  out += ",\"processedGrants\":";
  out += ArrayOf(ReadList(KeyGrants));
  out += '}';
  return out;
}

void SampleSnapshotProvider::ApplySnapshot(const std::string& dataJson) {
  JSONObject root(dataJson);
  ApplyInt(root, {"progress", "curLevel"}, kCurLevel);
  ApplyInt(root, {"progress", "maxLevel"}, kMaxLevel);
  ApplyInt(root, {"progress", "tutorialStep"}, kTutorialStep);
  ApplyInt(root, {"progress", "currentSkinIndex"}, kCurrentSkinIndex);
  ApplyBool(root, {"flags", "noAds"}, kNoAds);
  ApplyBool(root, {"flags", "itemUnlockStates", "skin_a"}, kSkinAUnlocked);
  ApplyInt(root, {"flags", "skinStates", "skin_a"}, kSkinAState);
  ApplyInt(root, {"wallet", "coins"}, kCoins);
  ApplyInt(root, {"wallet", "itemCounts", "booster_1"}, kBooster1);
  // Milliseconds since 1970 are far beyond a 32-bit int, hence the 64-bit read and the string
  // preference.
  if (auto savedAt = At(root, {"wallet", "savedAt"}); savedAt && savedAt->IsNumber())
    PlayerPrefs::SetString(Key(kSavedAt), std::to_string(savedAt->l()));
  ApplyList(root, "processedTransactions", KeyTransactions);
  ApplyList(root, "processedGrants", KeyGrants);
  PlayerPrefs::Save();
}

bool SampleSnapshotProvider::HasPersistableData(const std::string& /*dataJson*/) {
  return PlayerPrefs::HasKey(Key(kSavedAt)) || PlayerPrefs::HasKey(Key(kCurLevel.name)) ||
         PlayerPrefs::HasKey(Key(kNoAds.name)) || PlayerPrefs::HasKey(KeyTransactions) ||
         PlayerPrefs::HasKey(KeyGrants);
}

// A key already on the list returns true without touching the coins, so a purchase delivered twice
// is paid once.
bool SampleSnapshotProvider::ApplyDirectReward(const std::string& transactionKey,
                                               const std::string& rewardJson) {
  if (transactionKey.empty()) return false;
  std::vector<std::string> processed = ReadList(KeyTransactions);
  if (std::find(processed.begin(), processed.end(), transactionKey) != processed.end()) return true;

  JSONObject reward(rewardJson);
  if (auto gold = reward["gold"]; gold && gold->i() > 0) {
    // The sum is made in 64 bits and capped: 2147483647 coins plus 10 stay 2147483647 instead of
    // overflowing.
    std::int64_t coins = std::int64_t{Read(kCoins)} + gold->i();
    PlayerPrefs::SetInt(Key(kCoins.name), static_cast<int>(std::min<std::int64_t>(
                                              coins, std::numeric_limits<int>::max())));
    // Keeps savedAt rising even when the clock was set back: with 5000 stored and a clock at 4000,
    // the new value is 5001.
    std::int64_t savedAt = std::max(engine::Clock::UtcNowMilliseconds(), ReadSavedAt() + 1);
    PlayerPrefs::SetString(Key(kSavedAt), std::to_string(savedAt));
  }
  // Reached without gold too, so such a purchase is also recorded, but savedAt then stays as it
  // was.
  processed.push_back(transactionKey);
  PlayerPrefs::SetString(KeyTransactions, Joined(processed));
  PlayerPrefs::Save();
  return true;
}

}  // namespace sdk_bridge
