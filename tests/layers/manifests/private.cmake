# lib/base keeps its only header to itself.
include(${CMAKE_CURRENT_LIST_DIR}/clean.cmake)
set(LAYER_PRIVATE_lib_base "lib/base/Base.h")
