#include "engine/audio/QuietAlsaScope.h"

#include <dlfcn.h>

namespace engine {
namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler (alsa/error.h); a null handler
// restores the default one, which prints.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                              const char* format, ...);
using SetHandler = int (*)(ErrorHandler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

QuietAlsaScope::QuietAlsaScope() {
  // The same shared object SDL loads (or links), so the handler is the one SDL's calls reach.
  library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!library_) return;
  setHandler_ = dlsym(library_, "snd_lib_error_set_handler");
  if (setHandler_) reinterpret_cast<SetHandler>(setHandler_)(IgnoreAlsaError);
}

QuietAlsaScope::~QuietAlsaScope() {
  if (setHandler_) reinterpret_cast<SetHandler>(setHandler_)(nullptr);
  if (library_) dlclose(library_);
}

}  // namespace engine
