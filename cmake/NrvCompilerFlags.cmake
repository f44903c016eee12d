# Warning and sanitizer flags shared by every target of the project.
add_library(nrv_compile_options INTERFACE)
# clang (the fuzz build) has no -Wshadow=local.
target_compile_options(nrv_compile_options INTERFACE
  -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
if(NRV_WARNINGS_AS_ERRORS)
  target_compile_options(nrv_compile_options INTERFACE -Werror)
endif()

# The sanitizer builds keep line tables only: their reports need file and line, and full
# debug information more than doubles the size of a build.
if(NRV_SANITIZER STREQUAL "address" OR NRV_SANITIZER STREQUAL "thread")
  add_compile_options(-g1)
endif()
if(NRV_SANITIZER STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(NRV_SANITIZER STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NRV_SANITIZER STREQUAL "fuzzer")
  # Everything gets libFuzzer's coverage hooks; only the fuzz targets link its main
  # (nrv_add_fuzzer). -O1 keeps the inputs per second high and the stack traces readable.
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "NRV_SANITIZER=fuzzer needs clang (the fuzz preset sets clang-14)")
  endif()
  add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT NRV_SANITIZER STREQUAL "")
  message(FATAL_ERROR "NRV_SANITIZER must be empty, address, thread or fuzzer, not '${NRV_SANITIZER}'")
endif()
