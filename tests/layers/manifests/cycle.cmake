# lib/base declares the module on top of it.
include(${CMAKE_CURRENT_LIST_DIR}/clean.cmake)
set(LAYER_DEPS_lib_base "lib/top")
