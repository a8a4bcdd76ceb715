#pragma once
// The loading scene's progress view: a turning leaf and a status line that say what the scene
// waits for (the services sign-in, then the profile), and a bar that fills over the wait
// before the next scene. While the session shows its start-up failure overlay the view steps
// aside. It only reads the loading scene's controller and the session.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::menu {

class LoadingIndicator : public engine::Component {
 public:
  bool operator==(const LoadingIndicator&) const = default;

  static constexpr const char* SigningIn = "Signing in to the game services...";
  static constexpr const char* LoadingProfile = "Loading your orchard...";
  static constexpr const char* OpeningLevel = "Opening level 1...";
  static constexpr const char* OpeningMenu = "Opening the menu...";

  engine::Ref<engine::Text> txtStatus;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::GameObject> spinner;

  /// The status line for the loading scene's present stage.
  static std::string StatusText();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Runtime<float> readyAt_{-1};
};

}  // namespace game::menu
