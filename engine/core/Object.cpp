/*
 * Gives every object a shared life record and an id, and redirects copied handles after a
 * hierarchy is cloned. Slots are tracked and originals mapped to copies first; Apply then runs
 * once over both.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

namespace engine {
namespace {
std::atomic<int> g_nextId{1};
}

namespace detail {

constinit thread_local CloneContext* CloneContext::current = nullptr;
constinit thread_local const Correspondence* Correspondence::current = nullptr;

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : type.name();
  std::free(name);
  return result;
}

void CloneContext::Map(const Object* original, const Object* copy) {
  map_.emplace(original->life_.get(), copy->life_);
}

void CloneContext::Apply() {
  for (auto* slot : slots_) {
    if (!*slot) continue;
    // A record missing from the map belongs to an object outside the copied tree, so that slot
    // keeps its target.
    if (auto it = map_.find(slot->get()); it != map_.end()) *slot = it->second;
  }
  slots_.clear();
}

}  // namespace detail

Object::Object() : life_(std::make_shared<detail::Life>(detail::Life{this})), id_(g_nextId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { life_->object = nullptr; }

}  // namespace engine
