/*
 * Keeps members in a vector that fixes their order and, beyond eight members, a hash index from
 * key to vector position. Lookups and writes both go through IndexOf, which reports a missing key
 * as members_.size(). Stored positions stay valid because members are appended or overwritten in
 * place, not removed or reordered.
 */
#include "sdk_bridge/json/JSONMap.h"

namespace sdk_bridge {
namespace {

// Up to this many members a linear scan beats hashing.
constexpr std::size_t kLinearScanLimit = 8;

}  // namespace

JSONMap::JSONMap(const JSONMap& other) : members_(other.members_) {
  if (other.index_) index_ = std::make_unique<Index>(*other.index_);
}

JSONMap& JSONMap::operator=(const JSONMap& other) {
  // Copies into a temporary and then moves it in, so a copy that throws leaves this map unchanged.
  if (this != &other) *this = JSONMap(other);
  return *this;
}

JSONMap::~JSONMap() = default;

std::size_t JSONMap::IndexOf(std::string_view key) const {
  if (index_) {
    auto found = index_->find(key);
    return found == index_->end() ? members_.size() : found->second;
  }
  for (std::size_t i = 0; i < members_.size(); ++i)
    if (members_[i].first == key) return i;
  return members_.size();
}

void JSONMap::BuildIndex() {
  index_ = std::make_unique<Index>();
  index_->reserve(members_.size() * 2);
  for (std::size_t i = 0; i < members_.size(); ++i) index_->emplace(members_[i].first, i);
}

void JSONMap::Set(std::string key, Value value) {
  std::size_t at = IndexOf(key);
  if (at < members_.size()) {
    members_[at].second = std::move(value);
    return;
  }
  // Must come before the append: members_.size() is still the new member's position, and the next
  // line moves from key.
  if (index_) index_->emplace(key, members_.size());
  members_.emplace_back(std::move(key), std::move(value));
  if (!index_ && members_.size() > kLinearScanLimit) BuildIndex();
}

const JSONMap::Member* JSONMap::Find(std::string_view key) const {
  std::size_t at = IndexOf(key);
  return at < members_.size() ? &members_[at] : nullptr;
}

}  // namespace sdk_bridge
