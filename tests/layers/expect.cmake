# Runs the layering check over tree/ with one manifest and compares the outcome:
#   cmake -DCASE=NAME -DEXPECT=TEXT -P expect.cmake
# EXPECT "" means the check passes; otherwise it must fail, and its output must hold TEXT on one
# line of its own.
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DLAYER_MANIFEST=${CMAKE_CURRENT_LIST_DIR}/manifests/${CASE}.cmake
          -DLAYER_ROOT=${CMAKE_CURRENT_LIST_DIR}/tree
          -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/LayerCheck.cmake
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(output "${out}${err}")
if(EXPECT STREQUAL "")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The check refused the clean tree (${status}):\n${output}")
  endif()
  return()
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "The check passed; expected it to fail with: ${EXPECT}\n${output}")
endif()
string(REPLACE "\n" ";" lines "${output}")
if(NOT "${EXPECT}" IN_LIST lines)
  message(FATAL_ERROR "Expected the line: ${EXPECT}\nGot:\n${output}")
endif()
