# The build tree is laid out like an installation:
#   bin/   the programs, lib/   every library and module,
#   share/talvo/help/   the help files, tests/   the test programs.
include(GNUInstallDirs)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(TALVO_HELP_BUILD_DIR ${CMAKE_BINARY_DIR}/share/talvo/help)
set(TALVO_TEST_BUILD_DIR ${CMAKE_BINARY_DIR}/tests)
file(MAKE_DIRECTORY ${TALVO_HELP_BUILD_DIR})

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN")
set(CMAKE_CXX_VISIBILITY_PRESET default)

# Warnings for our own code; outside headers come in as system headers.
add_compile_options(-Wall -Wextra)

# A shared library of the system: SONAME, $ORIGIN run path, installed to lib/.
# A module names its declaration (DECLARATION file): what the core library
# must know of it before loading it, copied to lib/<name>.module. A library
# that others link against may be a module too (the framework).
function(talvo_library name)
  cmake_parse_arguments(A "MODULE" "DECLARATION" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  if(A_MODULE AND NOT A_DECLARATION)
    message(FATAL_ERROR "module ${name} has no DECLARATION file")
  endif()
  if(A_DECLARATION)
    configure_file(${A_DECLARATION} ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${name}.module COPYONLY)
    install(FILES ${A_DECLARATION} DESTINATION lib RENAME ${name}.module)
  endif()
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
  # Modules are loaded by path and carry no version suffix; libraries that
  # others link against get a SONAME.
  if(NOT A_MODULE)
    set_target_properties(${name} PROPERTIES
      VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION lib RUNTIME DESTINATION bin)
endfunction()

# A program of the installation in bin/.
function(talvo_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# One GoogleTest executable per library. Its cases are listed when ctest
# starts, so ctest runs and reports each case by name ("zof_tests.Suite.Case")
# and `ctest -j` spreads them over the processors. GUI tests run headless;
# fixtures are reached through compile definitions.
include(GoogleTest)
function(talvo_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;DEFS" ${ARGN})
  if(NOT TALVO_BUILD_TESTS)
    return()
  endif()
  add_executable(${name} ${A_SOURCES} ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest)
  target_compile_definitions(${name} PRIVATE ${A_DEFS}
    TALVO_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${TALVO_TEST_BUILD_DIR}
    INSTALL_RPATH "$ORIGIN/../lib")
  # The time-outs only stop a test that hangs: they are generous, so that a
  # loaded machine (ctest at three times the processors beside other work)
  # makes the longest tests slower, never failed.
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 300
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVO_USER_DIR=${CMAKE_BINARY_DIR}/test-user;LC_ALL=C.UTF-8"
      TIMEOUT 1500)
endfunction()

# A benchmark program in bench/: its sources, the libraries it links, its
# private include folders and compile definitions. Google Benchmark is found
# by bench/CMakeLists.txt for every benchmark.
function(talvo_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;INCLUDES;DEFS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${A_INCLUDES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_compile_definitions(${name} PRIVATE ${A_DEFS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
    INSTALL_RPATH "$ORIGIN/../lib")
endfunction()

# A target that builds on Qt Core only: a QtGui or widget header included in
# its sources stops the build with a message, although Qt Core's include
# folder would find it (cmake/QtCoreOnly/QtGui/qtguiglobal.h).
function(talvo_qt_core_only name)
  target_include_directories(${name} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/QtCoreOnly)
endfunction()
