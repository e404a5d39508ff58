# Helpers that give every target of ours the same include root, warnings and naming.

function(vastrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
  # GCC 12 at -O2 and above warns about std::string's own copies (a known false positive in libstdc++).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VASTREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vastrel_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
function(vastrel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  vastrel_warnings(${name})
endfunction()

# vastrel_test(<name> SOURCES ... [DEPS ...]): one GoogleTest program, its cases registered with CTest.
function(vastrel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} vastrel_test_main GTest::gtest GTest::gmock)
  vastrel_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "VASTREL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# vastrel_bench(<name> SOURCES ... [DEPS ...])
function(vastrel_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  vastrel_warnings(${name})
endfunction()

# Adds each listed subdirectory that has a CMakeLists.txt, so modules can land one at a time.
# VASTREL_SKIP (a list of folder names) leaves folders out, for building while a neighbour's module is in pieces.
macro(vastrel_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt AND NOT dir IN_LIST VASTREL_SKIP)
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()

# Adds every immediate subfolder that has a CMakeLists.txt (for tests/game/<Folder>/<Component>/).
macro(vastrel_all_subdirectories)
  file(GLOB _vastrel_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _vastrel_children)
  foreach(dir ${_vastrel_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt
       AND NOT dir IN_LIST VASTREL_SKIP)
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()

# vastrel_game_library(<target>): one library for a game folder whose component subfolders each list their
# own files in a Sources.cmake:
#   vastrel_sources(Health/StandardHealth.cpp Health/MonoHealth.cpp)   # paths relative to the game folder
#   vastrel_deps(engine_data lib_memorysavesystem)                     # libraries the folder needs
# so that developers of different components never edit the same list.
macro(vastrel_sources)
  list(APPEND _VASTREL_SOURCES ${ARGN})
endmacro()
macro(vastrel_deps)
  list(APPEND _VASTREL_DEPS ${ARGN})
endmacro()
function(vastrel_game_library target)
  set(_VASTREL_SOURCES)
  set(_VASTREL_DEPS engine_core)
  file(GLOB _parts RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/Sources.cmake)
  list(SORT _parts)
  foreach(part ${_parts})
    get_filename_component(_folder ${part} DIRECTORY)
    if(NOT _folder IN_LIST VASTREL_SKIP)
      include(${CMAKE_CURRENT_SOURCE_DIR}/${part})
    endif()
  endforeach()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Sources.cmake)
    include(${CMAKE_CURRENT_SOURCE_DIR}/Sources.cmake)
  endif()
  list(REMOVE_DUPLICATES _VASTREL_DEPS)
  if(NOT _VASTREL_SOURCES)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${_VASTREL_DEPS})
    return()
  endif()
  vastrel_library(${target} SOURCES ${_VASTREL_SOURCES} DEPS ${_VASTREL_DEPS})
endfunction()
