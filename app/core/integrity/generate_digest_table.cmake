# Run at build time (cmake -P) once the shipped files are built: writes the program's table
# of expected MD5 digests, and the source commit, as a C++ source, plus a plain list for tests.
#   LIST_FILE     one shipped file per line (absolute, or relative to BASE_DIR)
#   BASE_DIR      the program's folder; table keys are paths relative to it ("bin/libx.so")
#   SOURCE_DIR    the source tree, for the git commit
#   OUTPUT_CPP    the generated source
#   OUTPUT_TABLE  "path digest" lines
# Files that do not exist (yet) are left out. Outputs are only rewritten when they change.

file(STRINGS "${LIST_FILE}" listed)
set(rows "")
foreach(file IN LISTS listed)
  if(file STREQUAL "")
    continue()
  endif()
  if(NOT IS_ABSOLUTE "${file}")
    set(file "${BASE_DIR}/${file}")
  endif()
  if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
    file(RELATIVE_PATH relative "${BASE_DIR}" "${file}")
    file(MD5 "${file}" digest)
    list(APPEND rows "${relative}|${digest}")
  endif()
endforeach()
list(REMOVE_DUPLICATES rows)
list(SORT rows CASE INSENSITIVE)

set(commit "0000000000000000000000000000000000000000")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse HEAD
    OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND head MATCHES "^[0-9a-f]+$")
    set(commit "${head}")
  endif()
endif()

set(entries "")
set(table "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 path)
  list(GET parts 1 digest)
  string(APPEND entries "      {\"${path}\", \"${digest}\"},\n")
  string(APPEND table "${path} ${digest}\n")
endforeach()

set(source "// Generated at build time from the files built into bin/; do not edit.
#include \"program/program_build_facts.h\"

namespace nrv::core {

FileDigestTable programFileDigests() {
  return {
${entries}  };
}

std::string programSourceCommit() { return \"${commit}\"; }

}  // namespace nrv::core
")

file(WRITE "${OUTPUT_CPP}.new" "${source}")
file(COPY_FILE "${OUTPUT_CPP}.new" "${OUTPUT_CPP}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT_CPP}.new")
file(WRITE "${OUTPUT_TABLE}.new" "${table}")
file(COPY_FILE "${OUTPUT_TABLE}.new" "${OUTPUT_TABLE}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT_TABLE}.new")
