# Warning and sanitizer flags shared by every target of the project.
add_library(nrv_compile_options INTERFACE)
target_compile_options(nrv_compile_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(NRV_WARNINGS_AS_ERRORS)
  target_compile_options(nrv_compile_options INTERFACE -Werror)
endif()

if(NRV_SANITIZER STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(NRV_SANITIZER STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT NRV_SANITIZER STREQUAL "")
  message(FATAL_ERROR "NRV_SANITIZER must be empty, address or thread, not '${NRV_SANITIZER}'")
endif()
