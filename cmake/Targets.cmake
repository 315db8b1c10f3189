# One function for each kind of target. Each takes the sources of the folder that it is called in.

function(ravelund_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# ravelund_library(<name> [PUBLIC <target>...] [PRIVATE <target>...]): a layer, as libravelund_<name>.so.
function(ravelund_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  ravelund_sources(sources *.cpp)
  add_library(${name} SHARED ${sources})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ravelund_${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# ravelund_test(<name> [THREADED] FOLDERS <folder>... LIBRARIES <target>... [ALONE <case>...]): the program
# <name>_test, from every *Test.cpp below the folders. CTest runs each case in a process of its own, and the whole
# program once more as <name>.shuffled, in an order that gtest draws, or takes from GTEST_RANDOM_SEED, and prints: a
# case that leans on what another left behind fails there. THREADED ones also run under tsan. ALONE cases run while no
# other test does, and not in the shuffled run: the graphics driver's caches grow with the machine's load, so a
# measurement of the heap needs a quiet one.
add_custom_target(threaded_tests)
function(ravelund_test name)
  cmake_parse_arguments(ARG "THREADED" "" "FOLDERS;LIBRARIES;ALONE" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND /*Test.cpp)
  ravelund_sources(sources ${ARG_FOLDERS})
  add_executable(${name}_test ${sources})
  target_link_libraries(${name}_test PRIVATE test_support GTest::gtest_main ${ARG_LIBRARIES})
  set(label ${name})
  if(ARG_THREADED)
    add_dependencies(threaded_tests ${name}_test)
    set(label threaded_${name})
  endif()
  set(discovery ${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  if(ARG_ALONE)
    list(JOIN ARG_ALONE ":" alone)
    gtest_discover_tests(${discovery} TEST_FILTER "-${alone}" PROPERTIES LABELS ${label})
    gtest_discover_tests(${discovery} TEST_FILTER "${alone}" PROPERTIES LABELS ${label} RUN_SERIAL TRUE)
    add_test(NAME ${name}.shuffled COMMAND ${name}_test --gtest_shuffle --gtest_filter=-${alone})
  else()
    gtest_discover_tests(${discovery} PROPERTIES LABELS ${label})
    add_test(NAME ${name}.shuffled COMMAND ${name}_test --gtest_shuffle)
  endif()
  set_tests_properties(${name}.shuffled PROPERTIES LABELS ${label})
endfunction()

# ravelund_bench(<name> SOURCES <file>... LIBRARIES <target>...): the program <name>_bench.
add_custom_target(benchmarks)
function(ravelund_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name}_bench ${ARG_SOURCES})
  target_link_libraries(${name}_bench PRIVATE bench_support ${ARG_LIBRARIES})
  add_dependencies(benchmarks ${name}_bench)
endfunction()

# ravelund_fuzzer(<name> SOURCES <file>... PARSERS <file>... LIBRARIES <target>...): the libFuzzer program <name>_fuzz,
# in the asan preset only. PARSERS are the library's own source files, from src/, that read the input: they are compiled
# into the program again, with coverage, and take the place of the library's. CTest makes a short run from the inputs
# in fuzz/seeds/<name>.
function(ravelund_fuzzer name)
  if(NOT RAVELUND_SANITIZE MATCHES address)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;PARSERS;LIBRARIES" ${ARGN})
  list(TRANSFORM ARG_PARSERS PREPEND ${PROJECT_SOURCE_DIR}/src/)
  add_executable(${name}_fuzz ${ARG_SOURCES} ${ARG_PARSERS})
  # A parser's globals are in its library too, which the sanitizer would take for a second definition.
  target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer -O1 "SHELL:-mllvm -asan-globals=0")
  target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name}_fuzz PRIVATE ${ARG_LIBRARIES})

  # New inputs go to the first folder, so the seeds stay as they are.
  set(found ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
  file(MAKE_DIRECTORY ${found})
  add_test(NAME fuzz.${name} COMMAND ${name}_fuzz -seed=1 -runs=100000 -max_total_time=10 -malloc_limit_mb=512
                                     ${found} ${CMAKE_CURRENT_SOURCE_DIR}/seeds/${name})
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz)
endfunction()

# ravelund_play_logic(<name> SOURCES <file>... OUTPUT <folder> [CONTENT <folder>]): builds play logic, and stages the
# sources of its package for ravelund-pack: the content, and a bundle "code" with Ravelund.dll and its metadata.
function(ravelund_play_logic name)
  cmake_parse_arguments(ARG "" "OUTPUT;CONTENT" "SOURCES" ${ARGN})
  # Staging empties OUTPUT first, so it must not hold the build files of this folder.
  cmake_path(ABSOLUTE_PATH ARG_OUTPUT BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} NORMALIZE OUTPUT_VARIABLE output)
  cmake_path(IS_PREFIX output ${CMAKE_CURRENT_BINARY_DIR} NORMALIZE holds_build_files)
  if(NOT ARG_OUTPUT OR holds_build_files)
    message(FATAL_ERROR "ravelund_play_logic(${name}): each build empties OUTPUT, so it must be a folder that does not "
                        "hold ${CMAKE_CURRENT_BINARY_DIR}.")
  endif()
  add_library(${name}_logic MODULE ${ARG_SOURCES})
  target_link_libraries(${name}_logic PRIVATE game_logic)
  if(ARG_CONTENT)
    ravelund_sources(content ${ARG_CONTENT}/*)
  endif()

  set(script ${PROJECT_SOURCE_DIR}/cmake/StagePlayLogic.cmake)
  set(interface ${PROJECT_SOURCE_DIR}/src/platform/code_loader/PlayLogic.h)
  add_custom_command(
    OUTPUT ${ARG_OUTPUT}/code/Ravelund.dll
    COMMAND ${CMAKE_COMMAND} -DLOGIC=$<TARGET_FILE:${name}_logic> -DCONTENT=${ARG_CONTENT} -DOUTPUT=${ARG_OUTPUT}
            -DINTERFACE=${interface} -P ${script}
    DEPENDS ${name}_logic ${content} ${script} ${interface}
    COMMENT "Staging the package sources of ${name}")
  add_custom_target(${name} ALL DEPENDS ${ARG_OUTPUT}/code/Ravelund.dll)
endfunction()
