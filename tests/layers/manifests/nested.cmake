# The nested module does not declare the module around it.
include(${CMAKE_CURRENT_LIST_DIR}/clean.cmake)
set(LAYER_DEPS_lib_mid_inner "")
