#pragma once
// LoadSceneManager: the controller of the loading scene. It starts the services session, waits
// for it frame by frame with no time limit (a sign-in screen of the SDK may take as long as the
// player needs), loads the profile caches, starts the music, and 2 s later opens the game
// scene for a player on level 1 or the menu for everyone else. The loading view reads stage()
// to say what it waits for. Main thread.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Runtime.h"

namespace game {

/// What the loading scene does once the session is ready: it reads the settings, the coins
/// (shown, not gained: no event, no notice), the level reached and the stars, and starts the
/// music (which stays silent when switched off).
void LoadProfileCaches();

class LoadSceneManager : public engine::Component {
 public:
  bool operator==(const LoadSceneManager&) const = default;

  /// Seconds between the session being ready and the next scene being asked for.
  static constexpr float MenuDelaySeconds = 2;

  /// The live controller; null when the loading scene is not loaded.
  static inline engine::InstanceHandle<LoadSceneManager> instance;

  enum class Stage { WaitingForServices, LoadingProfile, Opening };

  /// The next scene has been asked for.
  engine::Runtime<bool> isLoadMenu{false};

  /// Where the loading scene stands.
  Stage stage() const;
  /// The scene the profile leads to: "Play" on level 1, "Menu" otherwise.
  static std::string NextScene();

  /// Waits MenuDelaySeconds, then LoadMenuScene().
  engine::Coroutine LoadMenuScene_IEnumerator();
  /// Once, and only while the session is ready: loads NextScene() asynchronously.
  void LoadMenuScene();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Coroutine WaitForServices();

  engine::Runtime<bool> profileLoaded_{false};
};

}  // namespace game
