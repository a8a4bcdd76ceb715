/*
 * Reports one handler's exception as an error, putting the demangled name of the callable's type
 * beside the message.
 */
#include "engine/core/Event.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace engine::detail {

void LogHandlerError(const std::type_info& handler, const char* what) {
  Debug::LogError("Exception in the event handler " + DemangledName(handler) + ": " + what +
                  " (the other handlers still ran)");
}

}  // namespace engine::detail
