# Shared build helpers: one library per folder, one test program per test folder.

find_program(DUZ_CCACHE ccache)
if(DUZ_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${DUZ_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${DUZ_CCACHE})
endif()

set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1")
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g1")

add_library(duz_options INTERFACE)
target_compile_options(duz_options INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(duz_options INTERFACE ${PROJECT_SOURCE_DIR})
# The tree's paths and the version live in one generated header, not on every command line,
# so that compiler caches are shared between checkouts of the tree.
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildPaths.h.in ${CMAKE_BINARY_DIR}/generated/BuildPaths.h @ONLY)
target_include_directories(duz_options INTERFACE ${CMAKE_BINARY_DIR}/generated)
if(DUZ_WERROR)
  target_compile_options(duz_options INTERFACE -Werror)
endif()
if(DUZ_SANITIZE)
  # GCC 12 reports false maybe-uninitialized warnings inside the standard library under ASan.
  target_compile_options(duz_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined -Wno-maybe-uninitialized)
  target_link_options(duz_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds every immediate sub-folder of DIR that has a CMakeLists.txt, in name order.
function(duz_add_subdirectories dir)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# duz_library(NAME DEPS dep...): a library of the .cpp files in the current folder.
function(duz_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND srcs ${ARG_SOURCES})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC duz_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE duz_options ${ARG_DEPS})
  endif()
endfunction()

# duz_test(NAME DEPS dep...): one GoogleTest program of the .cpp files in the current folder.
# Test programs keep their files in the build tree, so two build trees never share them.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-tmp)
function(duz_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE duz_options test_support ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  # TIMEOUT (seconds) outlasts ctest's default for tests that play the program for minutes.
  set(timeout)
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ${timeout} ENVIRONMENT "DUZ_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
