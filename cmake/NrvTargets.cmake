# Helpers that give every target of the project the same shape.

# Files that are shipped in bin/ and checked at start-up by the installed-file check.
# Every shared library built into bin/ (or a folder below it) is listed by
# nrv_list_shipped_libraries at the end of configuration, so none can be forgotten; files that
# are not library targets (the renderer's kernel file) register themselves. The program's
# digest table is generated from this list once every file exists (see app/program.cmake).
define_property(GLOBAL PROPERTY NRV_INSTALLED_FILES
  BRIEF_DOCS "Shipped files under bin/, as generator expressions or paths")
define_property(GLOBAL PROPERTY NRV_INSTALLED_TARGETS
  BRIEF_DOCS "Targets that produce the shipped files")

function(nrv_register_installed_file file target)
  set_property(GLOBAL APPEND PROPERTY NRV_INSTALLED_FILES "${file}")
  set_property(GLOBAL APPEND PROPERTY NRV_INSTALLED_TARGETS "${target}")
endfunction()

# nrv_add_native_library(<name> SOURCES ... [LINK ...] [NO_LOG_MODULE])
# A shared library bin/lib<name>.so with C exports only: everything else is hidden, so
# each library keeps its own copy of the native log module's queues and callbacks.
function(nrv_add_native_library name)
  cmake_parse_arguments(ARG "NO_LOG_MODULE" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${NRV_BIN_DIR})
  target_link_libraries(${name} PRIVATE nrv_compile_options Threads::Threads ${ARG_LINK})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  if(NOT ARG_NO_LOG_MODULE)
    target_link_libraries(${name} PRIVATE nrv_native_log_sources)
  endif()
endfunction()

# The shared libraries of every folder below `dir` whose output lies in bin/ or below.
function(nrv_collect_shipped_libraries dir out)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(SHARED|MODULE)_LIBRARY$")
      continue()
    endif()
    get_target_property(output ${target} LIBRARY_OUTPUT_DIRECTORY)
    if(output STREQUAL NRV_BIN_DIR OR output MATCHES "^${NRV_BIN_DIR}/")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    nrv_collect_shipped_libraries(${child} child_found)
    list(APPEND found ${child_found})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Registers every shipped library of the whole project; run once all folders are added.
function(nrv_list_shipped_libraries)
  nrv_collect_shipped_libraries(${CMAKE_SOURCE_DIR} libraries)
  foreach(library IN LISTS libraries)
    nrv_register_installed_file("$<TARGET_FILE:${library}>" ${library})
  endforeach()
endfunction()

# nrv_add_test(<name> SOURCES ... [LINK ...] [LABELS ...] [ENVIRONMENT ...] [QT])
# One GoogleTest program; its cases are discovered when CTest runs, not at build time.
# QT gives the program a QApplication (offscreen platform) around the test run.
# Labels in use: "asan" and "tsan" mark the tests that the sanitizer builds run; those builds
# give every test cmake/sanitizers/lsan.supp or tsan.supp (what each silences, and why, is
# written in it).
function(nrv_add_test name)
  if(NOT NRV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LINK;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE nrv_compile_options GTest::gtest GTest::gmock ${ARG_LINK})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE nrv_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${name}_TESTS)
  # gtest_discover_tests flattens its PROPERTIES into one list, which breaks every property
  # whose value is a list (several labels, several variables). So the labels and environment
  # are set by a file of our own that CTest reads after the discovered tests.
  set(env "QT_QPA_PLATFORM=offscreen" "POCL_CACHE_DIR=${CMAKE_BINARY_DIR}/pocl-cache"
      "NRV_BUILD_DIR=${CMAKE_BINARY_DIR}")
  # The sanitizer builds read the project's suppression files (what they silence, and why,
  # is written in each); a test's own ENVIRONMENT comes later and wins.
  if(NRV_SANITIZER STREQUAL "address")
    list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/sanitizers/lsan.supp")
  elseif(NRV_SANITIZER STREQUAL "thread")
    list(APPEND env "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/sanitizers/tsan.supp")
  endif()
  list(APPEND env ${ARG_ENVIRONMENT})
  set(properties_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties_file}
    "if(DEFINED ${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES\n"
    "    ENVIRONMENT [==[${env}]==]\n"
    "    LABELS [==[${ARG_LABELS}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_file})
endfunction()

# nrv_tsan_with_qt_painting(<variable>): in the tsan build, sets <variable> to a TSAN_OPTIONS
# entry whose suppressions are tsan.supp plus tsan_qt_painting.supp, for a test's ENVIRONMENT;
# empty in every other build. One file per process is all ThreadSanitizer reads.
function(nrv_tsan_with_qt_painting variable)
  set(value "")
  if(NRV_SANITIZER STREQUAL "thread")
    set(sources ${CMAKE_SOURCE_DIR}/cmake/sanitizers/tsan.supp
                ${CMAKE_SOURCE_DIR}/cmake/sanitizers/tsan_qt_painting.supp)
    set(merged "")
    foreach(source IN LISTS sources)
      file(READ ${source} text)
      string(APPEND merged "${text}\n")
    endforeach()
    set(combined ${CMAKE_BINARY_DIR}/sanitizers/tsan_with_qt_painting.supp)
    file(CONFIGURE OUTPUT ${combined} CONTENT "${merged}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    set(value "TSAN_OPTIONS=suppressions=${combined}")
  endif()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# nrv_add_benchmark(<name> SOURCES ... [LINK ...]): a Google Benchmark program, built but
# never run by CTest (speed goals are measured, not asserted).
function(nrv_add_benchmark name)
  if(NOT NRV_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
  target_link_libraries(${name} PRIVATE nrv_compile_options benchmark::benchmark ${ARG_LINK})
endfunction()

# nrv_add_app_layer(<layer> [LINK ...]): the static library nrv_<layer> of one application layer
# (app/<layer>). Each sub-folder of the layer that has a CMakeLists.txt is added and appends its
# sources with target_sources(nrv_<layer> PRIVATE ...), so owners of sub-folders never edit the
# layer's own file. Includes are relative to app/: #include "core/log/log_service.h".
function(nrv_add_app_layer layer)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  set(target nrv_${layer})
  add_library(${target} STATIC ${CMAKE_SOURCE_DIR}/app/layer_anchor.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/app)
  target_link_libraries(${target} PUBLIC ${ARG_LINK} PRIVATE nrv_compile_options)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# nrv_add_fuzzer(<name> SOURCES ... [LINK ...]): a libFuzzer target fuzz_<reader> in
# fuzzers/, built only by the fuzz preset. Its seed inputs are the files of the folder
# <name>_seeds beside the CMakeLists.txt, and <name>.dict there (when present) is its
# dictionary. Each target writes fuzzers/<name>.fuzz (seeds and dictionary paths) for
# scripts/fuzz.sh, which runs every target it finds there.
if(NRV_BUILD_FUZZERS)
  add_custom_target(nrv_fuzzers)
  # A target that is gone must not leave its run behind.
  file(GLOB stale_fuzz_files ${CMAKE_BINARY_DIR}/fuzzers/*.fuzz)
  if(stale_fuzz_files)
    file(REMOVE ${stale_fuzz_files})
  endif()
endif()

function(nrv_add_fuzzer name)
  if(NOT NRV_BUILD_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/${name}_seeds)
  set(dictionary ${CMAKE_CURRENT_SOURCE_DIR}/${name}.dict)
  if(NOT IS_DIRECTORY ${seeds})
    message(FATAL_ERROR "${name}: no seed folder ${seeds}")
  endif()
  if(NOT EXISTS ${dictionary})
    set(dictionary "")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  target_link_libraries(${name} PRIVATE nrv_compile_options ${ARG_LINK})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/${name}.fuzz "seeds=${seeds}\ndictionary=${dictionary}\n")
  add_dependencies(nrv_fuzzers ${name})
endfunction()
