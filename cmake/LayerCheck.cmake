# The include check between modules. A module may include its own headers and those of the
# modules it declares (directly, not through another module); declared dependencies run one
# way only. Every source file under a module root belongs to a module or an executable.
#
# The build runs it as a script over the manifest that orchard_check_layers() writes:
#   cmake -DLAYER_MANIFEST=FILE -DLAYER_ROOT=DIR -P cmake/LayerCheck.cmake
# The manifest sets:
#   LAYER_MODULES            module folders relative to LAYER_ROOT ("engine/core" …)
#   LAYER_DEPS_<id>          the folders of the modules that module <id> declares
#   LAYER_PRIVATE_<id>       its headers that no other module may include
#   LAYER_EXECUTABLES        executable names
#   LAYER_EXE_FILES_<name>   their source files relative to LAYER_ROOT
#   LAYER_EXE_DEPS_<name>    the modules they declare
# where <id> is the folder with "/" replaced by "_". Each fault is one line on stderr, then
# the run fails.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# layer_id(OUT DIR) — the variable-name form of a module folder.
function(layer_id out dir)
  string(REPLACE "/" "_" id "${dir}")
  set(${out} "${id}" PARENT_SCOPE)
endfunction()

# layer_owner(OUT PATH) — the module whose folder holds PATH (the innermost one), or "".
function(layer_owner out path)
  set(best "")
  string(LENGTH "" best_length)
  foreach(dir IN LISTS LAYER_MODULES)
    string(FIND "${path}" "${dir}/" at)
    string(LENGTH "${dir}" length)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best "${dir}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# layer_closure(OUT MODULE) — every module MODULE reaches through declared dependencies.
function(layer_closure out module)
  layer_id(id "${module}")
  set(reached ${LAYER_DEPS_${id}})
  set(queue ${reached})
  while(queue)
    list(POP_FRONT queue next)
    layer_id(next_id "${next}")
    foreach(dep IN LISTS LAYER_DEPS_${next_id})
      if(NOT dep IN_LIST reached)
        list(APPEND reached "${dep}")
        list(APPEND queue "${dep}")
      endif()
    endforeach()
  endwhile()
  set(${out} "${reached}" PARENT_SCOPE)
endfunction()

# layer_scan(FILE SELF ALLOWED USER) — appends to `faults` one line per include of FILE (relative
# to LAYER_ROOT) that names a module outside the list variable ALLOWED, or a header private to a
# module other than SELF; USER names who declares, for the message.
macro(layer_scan file self allowed user)
  file(STRINGS "${LAYER_ROOT}/${file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" _path "${_line}")
    string(REGEX MATCH "^[^/]*" _root "${_path}")
    if(NOT _root IN_LIST _roots)
      continue()
    endif()
    get_filename_component(_folder "${_path}" DIRECTORY)
    layer_id(_folder_id "${_folder}")
    if(NOT DEFINED _owner_of_${_folder_id})
      layer_owner(_owner_of_${_folder_id} "${_path}")
    endif()
    set(_owner "${_owner_of_${_folder_id}}")
    layer_id(_owner_id "${_owner}")
    if(_owner STREQUAL "")
      list(APPEND faults
        "${file} includes \"${_path}\", which belongs to no module: declare its folder with orchard_module")
    elseif(NOT _owner IN_LIST ${allowed})
      list(APPEND faults
        "${file} includes \"${_path}\", but ${user} does not declare ${_owner}: add it to the DEPS of ${user} if the layering allows, else include only what it declares")
    elseif(NOT _owner STREQUAL "${self}" AND _path IN_LIST LAYER_PRIVATE_${_owner_id})
      list(APPEND faults
        "${file} includes \"${_path}\", which is private to ${_owner}: use its public headers")
    endif()
  endforeach()
endmacro()

# layer_check() — runs every check over the LAYER_* variables in scope; fails with one line per
# fault.
function(layer_check)
  set(faults)
  set(_roots)
  foreach(dir IN LISTS LAYER_MODULES)
    string(REGEX MATCH "^[^/]*" root "${dir}")
    list(APPEND _roots "${root}")
  endforeach()
  list(REMOVE_DUPLICATES _roots)

  # Declared dependencies name modules and run one way.
  foreach(module IN LISTS LAYER_MODULES)
    layer_id(id "${module}")
    foreach(dep IN LISTS LAYER_DEPS_${id})
      if(NOT dep IN_LIST LAYER_MODULES)
        list(APPEND faults "${module} declares ${dep}, which is not a module")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n" text)
    message(NOTICE "${text}")
    message(FATAL_ERROR "Module declarations are wrong (see the lines above).")
  endif()
  set(circles)
  foreach(module IN LISTS LAYER_MODULES)
    layer_closure(reached "${module}")
    if(module IN_LIST reached)
      set(circle)
      foreach(other IN LISTS reached)
        layer_closure(back "${other}")
        if(module IN_LIST back)
          list(APPEND circle "${other}")
        endif()
      endforeach()
      list(SORT circle)
      list(JOIN circle ", " circle)
      if(NOT circle IN_LIST circles)
        list(APPEND circles "${circle}")
        list(APPEND faults "${circle} depend on each other: dependencies must run one way")
      endif()
    endif()
  endforeach()

  # Every include names the file's own module or one it declares.
  set(exe_files)
  foreach(exe IN LISTS LAYER_EXECUTABLES)
    list(APPEND exe_files ${LAYER_EXE_FILES_${exe}})
    set(allowed ${LAYER_EXE_DEPS_${exe}})
    foreach(file IN LISTS LAYER_EXE_FILES_${exe})
      layer_scan("${file}" "" allowed "executable ${exe}")
    endforeach()
  endforeach()
  set(patterns)
  foreach(root IN LISTS _roots)
    list(APPEND patterns "${LAYER_ROOT}/${root}/*.cpp" "${LAYER_ROOT}/${root}/*.h")
  endforeach()
  file(GLOB_RECURSE files RELATIVE "${LAYER_ROOT}" ${patterns})
  list(SORT files)
  foreach(file IN LISTS files)
    if(file IN_LIST exe_files)
      continue()
    endif()
    layer_owner(owner "${file}")
    if(owner STREQUAL "")
      list(APPEND faults
        "${file} belongs to no module: declare its folder with orchard_module (or the executable's SOURCES)")
      continue()
    endif()
    layer_id(id "${owner}")
    set(allowed "${owner}" ${LAYER_DEPS_${id}})
    layer_scan("${file}" "${owner}" allowed "${owner}")
  endforeach()

  if(faults)
    list(LENGTH faults count)
    list(JOIN faults "\n" text)
    message(NOTICE "${text}")
    message(FATAL_ERROR
      "${count} include(s) between modules break the declared layering (see the lines above and docs/architecture.md).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT LAYER_MANIFEST OR NOT LAYER_ROOT)
    message(FATAL_ERROR
      "Usage: cmake -DLAYER_MANIFEST=FILE -DLAYER_ROOT=DIR -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  get_filename_component(LAYER_ROOT "${LAYER_ROOT}" ABSOLUTE)
  include("${LAYER_MANIFEST}")
  layer_check()
endif()
