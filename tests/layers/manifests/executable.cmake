# The executable declares nothing.
include(${CMAKE_CURRENT_LIST_DIR}/clean.cmake)
set(LAYER_EXE_DEPS_app "")
