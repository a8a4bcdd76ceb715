#pragma once
// What the start-up and menu controllers need of the services session, which lives in a higher
// layer: starting it, whether it is ready, and the gift-code panel's component. The layer that
// owns the session installs the link once per process; until then the session reads as never
// ready and the gift-code panel as missing. Main thread.

#include <functional>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

struct ServicesLink {
  /// Starts the session, or keeps the live one.
  std::function<void()> startSession;
  /// True while a session exists and has bound the player's profile.
  std::function<bool()> isReady;
  /// Adds the gift-code panel's component to a copy of its template and returns it.
  std::function<engine::Component*(engine::GameObject& copy)> addGiftPanel;
};

/// Replaces the installed link.
void InstallServicesLink(ServicesLink link);
/// The installed link (empty functions until one is installed).
const ServicesLink& InstalledServicesLink();

/// Starts the session through the link; nothing without one.
void StartServicesSession();
/// True when a link is installed and its session is ready.
bool ServicesReady();

}  // namespace game
