#include "game/profile/ProfileHooks.h"

#include <string>

#include "engine/core/Debug.h"

namespace game {

// Until the services session exists, the request only writes a log line, which is also what
// the profile tests observe.
void RequestCloudSave(std::string_view reason) {
  engine::Debug::Log("Cloud save requested: " + std::string(reason));
}

}  // namespace game
