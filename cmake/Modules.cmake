# Helpers shared by the subdirectories. Sources are found by folder so that adding a file
# needs no edit here; each module keeps its .cpp files next to its headers.

include(${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)

# orchard_module(DIR [DEPS module…] [LIBS lib…] [PRIVATE_LIBS lib…] [PRIVATE_HEADERS file…])
# — the module in folder DIR (relative to the project root, e.g. engine/ui) as a library named
# after it (engine_ui): static when it has .cpp files, else header-only. DEPS are the folders of
# the modules its files may include; LIBS are outside libraries its headers need, PRIVATE_LIBS
# those only its .cpp files need; PRIVATE_HEADERS (relative to DIR) are for the module itself
# alone. Subfolders belong to the module unless they are modules themselves, which are declared
# first. The layering check (LayerCheck.cmake) holds every file to these declarations.
function(orchard_module dir)
  cmake_parse_arguments(M "" "" "DEPS;LIBS;PRIVATE_LIBS;PRIVATE_HEADERS" ${ARGN})
  if(M_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "orchard_module(${dir}): unknown arguments ${M_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${dir}")
    message(FATAL_ERROR "orchard_module(${dir}): no such folder under ${PROJECT_SOURCE_DIR}")
  endif()
  get_property(declared GLOBAL PROPERTY ORCHARD_MODULES)
  set(nested)
  foreach(other IN LISTS declared)
    string(FIND "${dir}/" "${other}/" inside)
    string(FIND "${other}/" "${dir}/" holds)
    if(inside EQUAL 0)
      message(FATAL_ERROR
        "orchard_module(${dir}): declare it before ${other}, the module whose folder holds it")
    elseif(holds EQUAL 0)
      list(APPEND nested "${PROJECT_SOURCE_DIR}/${other}/")
    endif()
  endforeach()

  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.h")
  set(own)
  foreach(file IN LISTS files)
    set(keep TRUE)
    foreach(prefix IN LISTS nested)
      string(FIND "${file}" "${prefix}" at)
      if(at EQUAL 0)
        set(keep FALSE)
      endif()
    endforeach()
    if(keep)
      list(APPEND own "${file}")
    endif()
  endforeach()
  set(sources ${own})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")

  layer_id(target "${dir}")
  set(dep_targets)
  foreach(dep IN LISTS M_DEPS)
    layer_id(dep_target "${dep}")
    list(APPEND dep_targets ${dep_target})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${dep_targets} ${M_LIBS} PRIVATE ${M_PRIVATE_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${dep_targets} ${M_LIBS} ${M_PRIVATE_LIBS})
  endif()
  add_dependencies(${target} orchard_layer_check)

  set_property(GLOBAL APPEND PROPERTY ORCHARD_MODULES "${dir}")
  set_property(GLOBAL PROPERTY ORCHARD_DEPS_${target} "${M_DEPS}")
  list(TRANSFORM M_PRIVATE_HEADERS PREPEND "${dir}/")
  set_property(GLOBAL PROPERTY ORCHARD_PRIVATE_${target} "${M_PRIVATE_HEADERS}")
  set_property(GLOBAL APPEND PROPERTY ORCHARD_LAYER_FILES ${own})
endfunction()

# orchard_executable(NAME SOURCES file… DEPS module…) — an executable from the given files
# (relative to the current folder), held to its declared modules as a module is.
function(orchard_executable name)
  cmake_parse_arguments(E "" "" "SOURCES;DEPS" ${ARGN})
  set(files)
  set(relative)
  foreach(source IN LISTS E_SOURCES)
    get_filename_component(file "${source}" ABSOLUTE)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${file}")
    list(APPEND files "${file}")
    list(APPEND relative "${rel}")
  endforeach()
  set(dep_targets)
  foreach(dep IN LISTS E_DEPS)
    layer_id(dep_target "${dep}")
    list(APPEND dep_targets ${dep_target})
  endforeach()
  add_executable(${name} ${files})
  target_link_libraries(${name} PRIVATE ${dep_targets})
  add_dependencies(${name} orchard_layer_check)
  set_property(GLOBAL APPEND PROPERTY ORCHARD_EXECUTABLES "${name}")
  set_property(GLOBAL PROPERTY ORCHARD_EXE_FILES_${name} "${relative}")
  set_property(GLOBAL PROPERTY ORCHARD_EXE_DEPS_${name} "${E_DEPS}")
  set_property(GLOBAL APPEND PROPERTY ORCHARD_LAYER_FILES ${files})
endfunction()

# orchard_check_layers() — after every module is declared: checks the includes now (configure
# fails on a fault) and again in every build whose sources changed (target orchard_layer_check,
# which every module waits for).
function(orchard_check_layers)
  set(manifest "${PROJECT_BINARY_DIR}/layers/manifest.cmake")
  get_property(LAYER_MODULES GLOBAL PROPERTY ORCHARD_MODULES)
  get_property(LAYER_EXECUTABLES GLOBAL PROPERTY ORCHARD_EXECUTABLES)
  set(text "set(LAYER_MODULES \"${LAYER_MODULES}\")\nset(LAYER_EXECUTABLES \"${LAYER_EXECUTABLES}\")\n")
  foreach(dir IN LISTS LAYER_MODULES)
    layer_id(id "${dir}")
    get_property(LAYER_DEPS_${id} GLOBAL PROPERTY ORCHARD_DEPS_${id})
    string(APPEND text "set(LAYER_DEPS_${id} \"${LAYER_DEPS_${id}}\")\n")
    get_property(LAYER_PRIVATE_${id} GLOBAL PROPERTY ORCHARD_PRIVATE_${id})
    string(APPEND text "set(LAYER_PRIVATE_${id} \"${LAYER_PRIVATE_${id}}\")\n")
  endforeach()
  foreach(exe IN LISTS LAYER_EXECUTABLES)
    get_property(LAYER_EXE_FILES_${exe} GLOBAL PROPERTY ORCHARD_EXE_FILES_${exe})
    get_property(LAYER_EXE_DEPS_${exe} GLOBAL PROPERTY ORCHARD_EXE_DEPS_${exe})
    string(APPEND text "set(LAYER_EXE_FILES_${exe} \"${LAYER_EXE_FILES_${exe}}\")\n")
    string(APPEND text "set(LAYER_EXE_DEPS_${exe} \"${LAYER_EXE_DEPS_${exe}}\")\n")
  endforeach()
  file(CONFIGURE OUTPUT "${manifest}" CONTENT "${text}" @ONLY)

  set(LAYER_ROOT "${PROJECT_SOURCE_DIR}")
  layer_check()

  get_property(files GLOBAL PROPERTY ORCHARD_LAYER_FILES)
  set(stamp "${PROJECT_BINARY_DIR}/layers/checked.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DLAYER_MANIFEST=${manifest} -DLAYER_ROOT=${PROJECT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/LayerCheck.cmake
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${files} "${manifest}" "${PROJECT_SOURCE_DIR}/cmake/LayerCheck.cmake"
    COMMENT "Checking the includes between modules"
    VERBATIM)
  add_custom_target(orchard_layer_check DEPENDS "${stamp}")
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
