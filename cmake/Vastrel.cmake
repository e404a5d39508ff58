# Helpers that give every target of ours the same include root, warnings and naming.

function(vastrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
  if(VASTREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vastrel_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
function(vastrel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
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
