#pragma once
// Object: the base of everything that lives in a scene (game objects and their components),
// and Ref<T>: the weak handle everyone else holds. A Ref reads as null once the end-of-frame
// destroy pass has freed its object; calling through a null Ref throws MissingReferenceError.

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/SlabPool.h"

namespace engine {

class Object;

/// Raised when code calls through a Ref whose object is gone (or was never set).
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

/// Shared between an object and every Ref to it; the object clears it when it is freed.
struct Life {
  Object* object;
};

std::string DemangledName(const std::type_info& type);

/// While a hierarchy is copied, records every Ref that was copied so that references into the
/// copied tree can be pointed at the copy once the whole tree exists.
class CloneContext {
 public:
  static constinit thread_local CloneContext* current;
  void Track(std::shared_ptr<Life>* slot) { slots_.push_back(slot); }
  void Map(const Object* original, const Object* copy);
  void Apply();

 private:
  std::vector<std::shared_ptr<Life>*> slots_;
  std::unordered_map<const Life*, std::shared_ptr<Life>> map_;
};

/// While the authored states of two hierarchies are compared: the objects of the first and
/// the ones that correspond to them in the second, so that references into each tree compare
/// equal (see AuthoredStateDifferences).
class Correspondence {
 public:
  static constinit thread_local const Correspondence* current;
  void Map(const Object* first, const Object* second) { map_[first] = second; }
  bool Matches(const Object* first, const Object* second) const {
    auto found = map_.find(first);
    return found != map_.end() && found->second == second;
  }

 private:
  std::unordered_map<const Object*, const Object*> map_;
};

}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  /// An object's identity is never part of its authored state: subclasses' defaulted
  /// comparisons (see Runtime.h) compare their own fields.
  bool operator==(const Object&) const { return true; }

  // Game objects and components live in slots handed out in creation order (SlabPool.h), so
  // that the frame's walks over them read memory in order.
  static void* operator new(std::size_t size) { return detail::AllocateSlot(size); }
  static void* operator new(std::size_t size, std::align_val_t align) {
    if (static_cast<std::size_t>(align) > detail::kSlotAlignment)
      return ::operator new(size, align);
    return detail::AllocateSlot(size);
  }
  static void operator delete(void* p, std::size_t size) noexcept { detail::FreeSlot(p, size); }
  static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
    if (static_cast<std::size_t>(align) > detail::kSlotAlignment)
      return ::operator delete(p, size, align);
    detail::FreeSlot(p, size);
  }

  /// A number unique to this object for the life of the process.
  int GetInstanceID() const { return id_; }
  /// True from the Destroy call on (the object itself or one of its ancestors); it still exists
  /// until the end-of-frame pass, but gets no more callbacks.
  virtual bool IsDestroying() const = 0;

 private:
  template <class T>
  friend class Ref;
  friend class detail::CloneContext;
  friend class Engine;
  std::shared_ptr<detail::Life> life_;
  int id_;
};

/// A weak handle to an Object (or subclass). Never dangles: it reads as null once the object
/// has been freed by the destroy pass. Copying a hierarchy remaps Refs that point inside it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : life_(object ? static_cast<const Object*>(object)->life_ : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref(const Ref& other) : life_(other.life_) { Track(); }
  Ref(Ref&& other) noexcept = default;
  Ref& operator=(const Ref& other) {
    life_ = other.life_;
    Track();
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept = default;
  Ref& operator=(T* object) { return *this = Ref(object); }

  /// The object, or nullptr once it is gone.
  T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
  /// The object; throws MissingReferenceError if it is gone.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  /// True while the object exists and Destroy has not been called on it.
  bool IsAlive() const {
    T* p = get();
    return p && !p->IsDestroying();
  }
  /// The same object (or, while authored states are compared, corresponding objects).
  friend bool operator==(const Ref& a, const Ref& b) {
    const Object* x = a.life_ ? a.life_->object : nullptr;
    const Object* y = b.life_ ? b.life_->object : nullptr;
    if (x == y) return true;
    const detail::Correspondence* c = detail::Correspondence::current;
    return c && x && y && c->Matches(x, y);
  }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  T* Checked() const {
    T* p = get();
    if (!p)
      throw MissingReferenceError(
          "The " + detail::DemangledName(typeid(T)) +
          " this reference pointed to has been destroyed, or was never set. "
          "Check the reference before using it.");
    return p;
  }
  void Track() {
    if (detail::CloneContext::current) detail::CloneContext::current->Track(&life_);
  }
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
