# Warnings on and treated as errors in our own code.
function(tesk_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
endfunction()

# A GoogleTest executable registered with CTest, test by test; LABELS puts
# CTest labels on every test of it (ctest -L <label> runs them).
function(tesk_test target)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  tesk_warnings(${target})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The environment goes in front of the command through env(1): a list
  # given as the ENVIRONMENT property would be split into other properties.
  set_target_properties(${target} PROPERTIES
    CROSSCOMPILING_EMULATOR "env;QT_QPA_PLATFORM=offscreen;TESK_AUDIO=null;${T_ENV}")
  set(properties "")
  if(T_LABELS)
    set(properties PROPERTIES LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    ${properties})
endfunction()

# A Google Benchmark executable; run by hand, never by ctest.
function(tesk_benchmark target)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${B_SOURCES})
  tesk_warnings(${target})
  target_link_libraries(${target} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()

# A libFuzzer program, which needs clang: the CMake project in `FOLDER` is
# built on its own and builds `PROGRAM`, which test `name` runs for a few
# seconds from the `SEEDS` folders. Without clang there is neither.
function(tesk_fuzz_test name)
  cmake_parse_arguments(F "" "FOLDER;PROGRAM" "SEEDS;LABELS" ${ARGN})
  find_program(TESK_CLANGXX NAMES clang++-14 clang++)
  if(NOT TESK_CLANGXX)
    return()
  endif()
  include(ExternalProject)
  ExternalProject_Add(${F_PROGRAM}_build
    SOURCE_DIR ${F_FOLDER}
    BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/${F_PROGRAM}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${TESK_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DTESK_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  add_test(NAME ${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/run_fuzz.sh ${CMAKE_CURRENT_BINARY_DIR}/${F_PROGRAM}/${F_PROGRAM} 4 ${F_SEEDS})
  if(F_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${F_LABELS}")
  endif()
endfunction()

# Optimises `target` across the libraries it links at link time, where the
# toolchain can. Libraries built this way keep their machine code too, for
# the programs linked without it.
include(CheckIPOSupported)
check_ipo_supported(RESULT TESK_IPO LANGUAGES CXX)
function(tesk_link_time_optimization target)
  if(TESK_IPO)
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION TRUE)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      target_compile_options(${target} PRIVATE -ffat-lto-objects)
    endif()
  endif()
endfunction()
