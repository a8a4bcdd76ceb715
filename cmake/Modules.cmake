# Helpers shared by the subdirectories. Sources are found by folder so that adding a file
# needs no edit here; each module keeps its .cpp files next to its headers.

# orchard_library(NAME DIR ...) — a static library from every .cpp under the given folders.
function(orchard_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# orchard_test(MODULE [LABELS l...] [LIBS lib...]) — one GoogleTest binary per folder
# tests/MODULE, registered with CTest under the module's label (plus any extra labels).
function(orchard_test module)
  cmake_parse_arguments(T "" "" "LABELS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${module}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target test_${module})
  add_executable(${target} ${sources})
  if("threaded" IN_LIST T_LABELS)
    add_dependencies(threaded_tests ${target})
  endif()
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE
    ORCHARD_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ORCHARD_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  # Labels are set after discovery: a list passed through gtest_discover_tests keeps only its
  # first entry.
  set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
  file(WRITE "${labels_file}"
    "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS \"${module};${T_LABELS}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
endfunction()
