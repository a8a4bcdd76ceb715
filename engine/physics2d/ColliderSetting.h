#pragma once
// ColliderSetting<T>: an authored setting of a collider (its size, offset, trigger switch) that
// reads and assigns like a plain T and tells its collider when it is assigned, so that the
// trigger pass rebuilds only what changed instead of reading every collider every pass.

#include <cstdint>

namespace engine {

class Collider2D;

namespace detail {
/// Tells the collider that a setting of it was assigned (Collider2D.cpp).
void NoteColliderSettingChanged(Collider2D& collider);
}  // namespace detail

template <class T>
class ColliderSetting {
 public:
  /// Declared in the collider's class as `ColliderSetting<T> name{this, value};`.
  ColliderSetting(const Collider2D* owner, T value)
      : ownerOffset_(static_cast<std::uint32_t>(reinterpret_cast<const char*>(this) -
                                                reinterpret_cast<const char*>(owner))),
        value_(value) {}
  // The setting sits at the same place in a copy of its collider: the copy keeps the offset.
  ColliderSetting(const ColliderSetting&) = default;
  ColliderSetting& operator=(const ColliderSetting& other) { return *this = other.value_; }
  ColliderSetting& operator=(const T& value) {
    value_ = value;
    detail::NoteColliderSettingChanged(owner());
    return *this;
  }

  operator const T&() const { return value_; }
  const T& value() const { return value_; }
  bool operator==(const ColliderSetting& other) const { return value_ == other.value_; }
  friend bool operator==(const ColliderSetting& a, const T& b) { return a.value_ == b; }

 private:
  Collider2D& owner() {
    return *reinterpret_cast<Collider2D*>(reinterpret_cast<char*>(this) - ownerOffset_);
  }

  std::uint32_t ownerOffset_;  // from the collider's start to this setting
  T value_;
};

}  // namespace engine
