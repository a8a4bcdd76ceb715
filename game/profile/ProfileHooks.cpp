#include "game/profile/ProfileHooks.h"

#include <string>

#include "engine/core/Debug.h"

namespace game {

// Until the notice overlay and the services session exist, both calls only write a log line,
// which is also what the profile tests observe.

void ShowCoinGainNotice(std::int64_t amount) {
  engine::Debug::Log("Notice: coin + " + std::to_string(amount));
}

void RequestCloudSave(std::string_view reason) {
  engine::Debug::Log("Cloud save requested: " + std::string(reason));
}

}  // namespace game
