/*
 * Keeps one link in a function-local static, built on first use, so calls made before an install
 * find empty functions and do nothing.
 */
#include "game/session/ServicesLink.h"

#include <utility>

namespace game {
namespace {

ServicesLink& Link() {
  static ServicesLink link;
  return link;
}

}  // namespace

void InstallServicesLink(ServicesLink link) { Link() = std::move(link); }

const ServicesLink& InstalledServicesLink() { return Link(); }

void StartServicesSession() {
  if (Link().startSession) Link().startSession();
}

bool ServicesReady() { return Link().isReady && Link().isReady(); }

}  // namespace game
