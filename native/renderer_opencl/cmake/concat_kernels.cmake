# Joins the kernel sources into the one kernel file the library loads at run time.
# Each part starts with a #line directive, so build errors name the part and its line.
# Usage: cmake -DOUTPUT=<file> -DINPUTS=<a;b;...> -P concat_kernels.cmake
set(text "/* Generated from native/renderer_opencl/kernels at build time: edit those files. */\n")
foreach(input IN LISTS INPUTS)
  get_filename_component(name "${input}" NAME)
  file(READ "${input}" part)
  string(APPEND text "#line 1 \"${name}\"\n${part}\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
