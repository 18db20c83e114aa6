# Shared settings for every target of the project: warnings, include roots, tests.

function(plevorin_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wsuggest-override -Wold-style-cast
    # GCC 12 reports impossible overlaps in inlined std::string copies of optimised builds.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
endfunction()

# plevorin_library(name SOURCES...) adds the static library plevorin_<name> with the alias
# plevorin::<name>; headers are included by their path from the project root
# ("lib/text/search.h", "ui/GPanel/gpanel.h").
function(plevorin_library name)
  add_library(plevorin_${name} STATIC ${ARGN})
  add_library(plevorin::${name} ALIAS plevorin_${name})
  target_include_directories(plevorin_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  plevorin_warnings(plevorin_${name})
endfunction()

# plevorin_add_test(name SOURCES... LIBS libs... [MAIN gtest|app]) builds one GoogleTest binary
# and registers its tests with CTest, one CTest entry per test case. MAIN names the binary's
# only main: `gtest` (the default) is GoogleTest's own; `app` (tests/support/app_main.cpp)
# first creates the application that every control of the window layer needs. Naming one
# keeps a second main from reaching the link, where the link order would pick the winner.
function(plevorin_add_test name)
  cmake_parse_arguments(ARG "" "MAIN" "SOURCES;LIBS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "plevorin_add_test(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT DEFINED ARG_MAIN OR ARG_MAIN STREQUAL "gtest")
    set(main GTest::gtest_main)
  elseif(ARG_MAIN STREQUAL "app")
    set(main plevorin_test_app_main)
  else()
    message(FATAL_ERROR "plevorin_add_test(${name}): MAIN is gtest or app, not '${ARG_MAIN}'")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest ${main})
  plevorin_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
