#pragma once
// Runtime<T>: a member that a component builds while it runs (caches, listeners, running
// tweens, focus, pending work), as opposed to its authored settings. Copying a component (its
// implicit copy constructor, as Instantiate does) copies every authored field and gives each
// Runtime member the value it was initialised with instead of the original's current value;
// comparisons of authored state (a defaulted operator==, see AuthoredStateDifferences) treat
// Runtime members as equal. So a new field is copied unless it is explicitly marked as runtime
// state. Outside those two operations a Runtime member copies and compares like its value.
//
//   class Spinner : public Component {
//    public:
//     float speed = 90;                    // authored: copied and compared
//     bool operator==(const Spinner&) const = default;
//    private:
//     Runtime<float> angle_;               // a copy starts at 0
//     Runtime<bool> dirty_{true};          // a copy starts dirty
//     Runtime<Event<>> onTurn_;            // a copy has no listeners
//   };
//
// A class member type is wrapped by deriving from it, so its members are used as before
// (`cache_.clear()`); a scalar converts to and from its value. A type that is final or not a
// class is held by value.

#include <array>
#include <atomic>
#include <concepts>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// Set on this thread while a component is copied (GameObject's cloner): Runtime members start
/// fresh then, and copy their value in any other copy (a local snapshot, a callback's capture).
inline constinit thread_local bool copyingComponent = false;
/// Set on this thread while authored states are compared: Runtime members compare equal then,
/// and compare their values otherwise.
inline constinit thread_local bool comparingAuthored = false;

/// Sets one of the flags above for the life of the object.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag = true; }
  ~FlagScope() { flag_ = previous_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

// Whether values of T can really be copied or compared: the standard traits say yes for a
// container whatever its elements can do.
template <class T>
struct Copyable : std::is_copy_constructible<T> {};
template <class T, class A>
struct Copyable<std::vector<T, A>> : Copyable<T> {};
template <class T, std::size_t N>
struct Copyable<std::array<T, N>> : Copyable<T> {};
template <class T>
struct Comparable : std::bool_constant<std::equality_comparable<T>> {};
template <class T, class A>
struct Comparable<std::vector<T, A>> : Comparable<T> {};
template <class T, std::size_t N>
struct Comparable<std::array<T, N>> : Comparable<T> {};

/// What a copy of a Runtime<T> starts from: the value it was initialised with, or T{}. Only a
/// member given an initial value keeps one, on the heap and shared by its copies, so that a
/// member without one costs a single null pointer and move-only types work.
template <class T>
class FreshValue {
 public:
  FreshValue() = default;
  explicit FreshValue(const T& initial) : initial_(new Shared{{1}, initial}) {}
  FreshValue(const FreshValue& other) noexcept : initial_(other.initial_) {
    if (initial_) initial_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  FreshValue& operator=(const FreshValue&) = delete;
  ~FreshValue() {
    if (initial_ && initial_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete initial_;
  }
  T Make() const {
    if constexpr (Copyable<T>::value)
      if (initial_) return initial_->value;
    return T{};
  }

 private:
  struct Shared {
    std::atomic<long> refs;
    const T value;
  };
  Shared* initial_ = nullptr;
};

template <class T>
bool RuntimeEqual(const T& a, const T& b) {
  if (comparingAuthored) return true;
  if constexpr (Comparable<T>::value)
    return a == b;
  else
    return &a == &b;
}

template <class T>
T CopyOrFresh(const T& value, const FreshValue<T>& fresh) {
  if constexpr (Copyable<T>::value)
    return copyingComponent ? fresh.Make() : value;
  else
    return fresh.Make();
}

template <class T>
concept Inheritable = std::is_class_v<T> && !std::is_final_v<T>;

}  // namespace detail

template <class T>
class Runtime;

/// A class type, wrapped by deriving from it.
template <detail::Inheritable T>
class Runtime<T> : public T {
 public:
  Runtime() : T() {}
  explicit Runtime(const T& initial) : T(initial), fresh_(initial) {}
  Runtime(const Runtime& other)
      : T(detail::CopyOrFresh<T>(other, other.fresh_)), fresh_(other.fresh_) {}
  Runtime& operator=(const Runtime&) = delete;
  using T::operator=;

  /// Runtime state is never part of the authored state.
  friend bool operator==(const Runtime& a, const Runtime& b) {
    return detail::RuntimeEqual<T>(a, b);
  }

 private:
  detail::FreshValue<T> fresh_;
};

/// A scalar or a final class, held by value.
template <class T>
requires(!detail::Inheritable<T>) class Runtime<T> {
 public:
  Runtime() = default;
  explicit Runtime(const T& initial) : value_(initial), fresh_(initial) {}
  Runtime(const Runtime& other)
      : value_(detail::CopyOrFresh<T>(other.value_, other.fresh_)), fresh_(other.fresh_) {}
  Runtime& operator=(const Runtime&) = delete;
  template <class U>
  requires std::assignable_from<T&, U&&> Runtime& operator=(U&& value) {
    value_ = std::forward<U>(value);
    return *this;
  }
  template <class U>
  Runtime& operator+=(const U& delta) {
    value_ += delta;
    return *this;
  }
  template <class U>
  Runtime& operator-=(const U& delta) {
    value_ -= delta;
    return *this;
  }

  operator T&() { return value_; }
  operator const T&() const { return value_; }
  /// The pointee for a pointer value, else the value.
  decltype(auto) operator*() const {
    if constexpr (std::is_pointer_v<T>)
      return *value_;
    else
      return static_cast<const T&>(value_);
  }
  decltype(auto) operator*() {
    if constexpr (std::is_pointer_v<T>)
      return *value_;
    else
      return static_cast<T&>(value_);
  }
  /// Member access: through a pointer value, or into a class value.
  auto operator->() const {
    if constexpr (std::is_pointer_v<T>)
      return value_;
    else
      return &value_;
  }
  auto operator->() {
    if constexpr (std::is_pointer_v<T>)
      return value_;
    else
      return &value_;
  }

  friend bool operator==(const Runtime& a, const Runtime& b) {
    return detail::RuntimeEqual<T>(a.value_, b.value_);
  }

 private:
  T value_{};
  detail::FreshValue<T> fresh_;
};

}  // namespace engine
