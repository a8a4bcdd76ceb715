#pragma once
// The members of a JSON object: ordinal (byte-wise, case-sensitive) keys in insertion order.
// Setting a key that is already present replaces its value and keeps its place. Large maps
// build a hash index on the side so that lookups stay constant time.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sdk_bridge {

class JSONObject;

class JSONMap {
 public:
  using Value = std::shared_ptr<const JSONObject>;
  using Member = std::pair<std::string, Value>;

  JSONMap() = default;
  JSONMap(const JSONMap& other);
  JSONMap& operator=(const JSONMap& other);
  JSONMap(JSONMap&&) noexcept = default;
  JSONMap& operator=(JSONMap&&) noexcept = default;
  ~JSONMap();

  /// Stores `value` under `key`: a new key goes last, a known key keeps its place.
  void Set(std::string key, Value value);
  /// The member stored under `key`, or nullptr when there is none.
  const Member* Find(std::string_view key) const;

  std::size_t size() const { return members_.size(); }
  bool empty() const { return members_.empty(); }
  std::vector<Member>::const_iterator begin() const { return members_.begin(); }
  std::vector<Member>::const_iterator end() const { return members_.end(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

  std::size_t IndexOf(std::string_view key) const;
  void BuildIndex();

  std::vector<Member> members_;
  std::unique_ptr<Index> index_;  // only once the map outgrows a linear scan
};

}  // namespace sdk_bridge
