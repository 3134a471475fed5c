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
#   talvo_test(<name> SOURCES ... [LIBS ...] [LABELS ...])
function(talvo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TALVO_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} talvo_testmain GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVO_BUILD_DIR=${PROJECT_BINARY_DIR};TALVO_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 1200)
  if(TALVO_SANITIZE)
    # the sanitized build runs several times slower
    set_tests_properties(${name} PROPERTIES TIMEOUT 2400)
  endif()
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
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
