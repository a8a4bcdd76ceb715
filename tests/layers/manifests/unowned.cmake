# lib/base is no module.
include(${CMAKE_CURRENT_LIST_DIR}/clean.cmake)
set(LAYER_MODULES "lib/mid/inner;lib/mid;lib/top")
set(LAYER_DEPS_lib_mid "")
set(LAYER_DEPS_lib_top "lib/mid")
