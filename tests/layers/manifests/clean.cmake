# Every include declared: a nested module (lib/mid/inner) that declares its parent, a private
# header used inside its own module, and an executable.
set(LAYER_MODULES "lib/base;lib/mid/inner;lib/mid;lib/top")
set(LAYER_DEPS_lib_base "")
set(LAYER_DEPS_lib_mid "lib/base")
set(LAYER_PRIVATE_lib_mid "lib/mid/Secret.h")
set(LAYER_DEPS_lib_mid_inner "lib/mid")
set(LAYER_DEPS_lib_top "lib/mid;lib/base")
set(LAYER_EXECUTABLES "app")
set(LAYER_EXE_FILES_app "app/main.cpp")
set(LAYER_EXE_DEPS_app "lib/top")
