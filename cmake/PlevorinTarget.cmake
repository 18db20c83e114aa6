# Shared settings for every target of the project: warnings, include roots, tests.

function(plevorin_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wsuggest-override -Wold-style-cast
    # GCC 12 reports impossible overlaps in inlined std::string copies of optimised builds.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
endfunction()

# plevorin_library(name SOURCES...) adds the static library plevorin_<name> with the alias
# plevorin::<name>; headers are included as "lib/<name>/header.h" from the project root.
function(plevorin_library name)
  add_library(plevorin_${name} STATIC ${ARGN})
  add_library(plevorin::${name} ALIAS plevorin_${name})
  target_include_directories(plevorin_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  plevorin_warnings(plevorin_${name})
endfunction()

# plevorin_add_test(name SOURCES... LIBS libs...) builds one GoogleTest binary and registers
# its tests with CTest, one CTest entry per test case.
function(plevorin_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  plevorin_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
