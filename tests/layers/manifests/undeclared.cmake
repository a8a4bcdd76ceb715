# lib/top reaches lib/base only through lib/mid.
include(${CMAKE_CURRENT_LIST_DIR}/clean.cmake)
set(LAYER_DEPS_lib_top "lib/mid")
