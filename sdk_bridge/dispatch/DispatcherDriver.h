#pragma once
// The component that drains the main-thread dispatcher once per frame. It lives on a scene
// object that survives scene loads; MainThreadDispatcher::InitializeOnMainThread creates it.

#include "engine/core/Component.h"

namespace sdk_bridge {

class DispatcherDriver : public engine::Component {
  bool operator==(const DispatcherDriver&) const = default;

 protected:
  void Update() override;
  void OnDestroy() override;
};

}  // namespace sdk_bridge
