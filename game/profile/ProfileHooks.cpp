/*
 * Keeps one replaceable handler for each of the three hooks; the setters store it and the three
 * calling functions look it up each time, falling back when none is installed.
 */
#include "game/profile/ProfileHooks.h"

#include <string>

#include "engine/core/Debug.h"

namespace game {
namespace {

// A local static is built on first use, so a handler can be installed even during static
// initialisation of another source file.
CoinGainHook& CoinGainHandler() {
  static CoinGainHook hook;
  return hook;
}

CloudSaveHook& CloudSaveHandler() {
  static CloudSaveHook hook;
  return hook;
}

PlayingLevelHook& PlayingLevelSource() {
  static PlayingLevelHook hook;
  return hook;
}

}  // namespace

void SetCoinGainHook(CoinGainHook hook) { CoinGainHandler() = std::move(hook); }

void SetCloudSaveHook(CloudSaveHook hook) { CloudSaveHandler() = std::move(hook); }

void SetPlayingLevelHook(PlayingLevelHook hook) { PlayingLevelSource() = std::move(hook); }

void ShowCoinGain(std::int64_t amount) {
  if (const CoinGainHook& hook = CoinGainHandler()) hook(amount);
}

void RequestCloudSave(std::string_view reason) {
  if (const CloudSaveHook& hook = CloudSaveHandler()) {
    hook(reason);
    return;
  }
  engine::Debug::Log("Cloud save requested: " + std::string(reason));
}

int PlayingLevel() {
  const PlayingLevelHook& hook = PlayingLevelSource();
  return hook ? hook() : 0;
}

}  // namespace game
