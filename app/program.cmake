# The program norvanta_app, at the top of the build folder. Its own sources wire every layer
# together (the start-up step table reaches into all of them); the rest comes from nrv_ui,
# which links the layers below it.

# The digests of the shipped files are taken after those files are built, on every build,
# and compiled into the program. The generated source only changes when a digest or the
# source commit does.
set(NRV_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
get_property(nrv_installed_files GLOBAL PROPERTY NRV_INSTALLED_FILES)
get_property(nrv_installed_targets GLOBAL PROPERTY NRV_INSTALLED_TARGETS)
if(nrv_installed_targets)
  list(REMOVE_DUPLICATES nrv_installed_targets)
endif()
file(GENERATE OUTPUT ${NRV_GENERATED_DIR}/installed_files.txt
  CONTENT "$<JOIN:${nrv_installed_files},\n>\n")

set(nrv_digest_source ${NRV_GENERATED_DIR}/program_digests.cpp)
set(nrv_digest_table ${NRV_GENERATED_DIR}/file_digests.txt)
add_custom_target(nrv_program_digests
  COMMAND ${CMAKE_COMMAND}
    -DLIST_FILE=${NRV_GENERATED_DIR}/installed_files.txt
    -DBASE_DIR=${CMAKE_BINARY_DIR}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DOUTPUT_CPP=${nrv_digest_source}
    -DOUTPUT_TABLE=${nrv_digest_table}
    -P ${CMAKE_SOURCE_DIR}/app/core/integrity/generate_digest_table.cmake
  BYPRODUCTS ${nrv_digest_source} ${nrv_digest_table}
  COMMENT "Taking the digests of the shipped files"
  VERBATIM)
if(nrv_installed_targets)
  add_dependencies(nrv_program_digests ${nrv_installed_targets})
endif()

set(nrv_entry ${CMAKE_SOURCE_DIR}/app/core/entry)
add_executable(norvanta_app
  ${nrv_entry}/main.cpp
  ${nrv_entry}/crash_reporting_setup.cpp
  ${nrv_entry}/nrv_application.cpp
  ${nrv_entry}/program.cpp
  ${nrv_entry}/program_options.cpp
  ${CMAKE_SOURCE_DIR}/app/core/startup/startup_steps.cpp
  ${nrv_digest_source})
add_dependencies(norvanta_app nrv_program_digests)
target_link_libraries(norvanta_app PRIVATE nrv_ui nrv_compile_options)
# Exported symbols give readable stack traces in error records and crash reports.
set_target_properties(norvanta_app PROPERTIES
  ENABLE_EXPORTS ON
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The real program, started as a user would, under the offscreen platform.
nrv_add_test(core_program_test
  SOURCES ${nrv_entry}/tests/program_test.cpp
  LINK nrv_core
  QT)
if(TARGET core_program_test)
  add_dependencies(core_program_test norvanta_app)
endif()
