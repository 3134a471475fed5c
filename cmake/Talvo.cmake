# Helpers shared by every folder of the project.

set(TALVO_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# A platform layer or the database emulation: a shared library that the host and
# both plug-ins link, so the process holds one copy of each service.
#   talvo_layer(<name> SOURCES ... [LIBS ...])  -> target talvo_<name>
function(talvo_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(talvo_${name} SHARED ${ARG_SOURCES})
  target_include_directories(talvo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(talvo_${name} PRIVATE ${TALVO_WARNINGS})
  target_link_libraries(talvo_${name} PUBLIC ${ARG_LIBS})
  set_target_properties(talvo_${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
endfunction()

# A business folder: a static library with hidden symbols, linked into each
# plug-in that contains it.
#   talvo_module(<name> SOURCES ... [LIBS ...])  -> target talvo_<name>
function(talvo_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(talvo_${name} STATIC ${ARG_SOURCES})
  target_include_directories(talvo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(talvo_${name} PRIVATE ${TALVO_WARNINGS})
  target_link_libraries(talvo_${name} PUBLIC ${ARG_LIBS})
  set_target_properties(talvo_${name} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A GoogleTest executable registered with CTest. Widgets run on the offscreen platform.
#   talvo_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [SHARDS n])
# A long program is registered as n CTest entries (<name>.0 ...), each running every n-th
# test through GoogleTest's sharding, so a parallel run is not held up by one program.
function(talvo_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TALVO_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} talvo_testmain GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  set(environment "QT_QPA_PLATFORM=offscreen;TALVO_BUILD_DIR=${PROJECT_BINARY_DIR};TALVO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  set(timeout 1200)
  if(TALVO_SANITIZE)
    # the sanitized build runs several times slower
    set(timeout 2400)
  endif()
  set(entries)
  if(ARG_SHARDS AND ARG_SHARDS GREATER 1)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}.${shard} COMMAND ${name})
      set_tests_properties(${name}.${shard} PROPERTIES
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
      list(APPEND entries ${name}.${shard})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    set(entries ${name})
  endif()
  set_tests_properties(${entries} PROPERTIES TIMEOUT ${timeout})
  if(ARG_LABELS)
    set_tests_properties(${entries} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# A Google Benchmark executable (not run by the tests).
function(talvo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
