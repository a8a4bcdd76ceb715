#pragma once
// The way into the game's own scenes. A game scene plays on the profile of the signed-in
// account; opened while no profile is bound (at start, with --scene, after a sign-out) it shows
// a loading line instead, starts the services session, waits for it to be ready, loads the
// profile caches as the loading scene does and then opens the scene for real. A start-up that
// fails shows the session's own failure overlay (Retry, Quit) over the loading line.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace game {

class SessionGate : public engine::Component {
 public:
  bool operator==(const SessionGate&) const = default;

  /// The game scene to open once the session is ready.
  std::string scene;

  static constexpr const char* LoadingText = "Loading...";

 protected:
  void Start() override;

 private:
  engine::Coroutine OpenWhenReady();
};

/// Registers `name` as a game scene: `build` runs when a profile is bound, the gate otherwise.
void RegisterGameScene(const std::string& name, std::function<void()> build);

}  // namespace game
