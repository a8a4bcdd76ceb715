# lib/top declares a module that does not exist.
include(${CMAKE_CURRENT_LIST_DIR}/clean.cmake)
set(LAYER_DEPS_lib_top "lib/mid;lib/base;lib/nothere")
