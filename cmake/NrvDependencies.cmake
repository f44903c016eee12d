# Every outside dependency is a Debian package (scripts/install-deps.sh); found here once.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenCL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Widgets Network Test)
pkg_check_modules(PORTAUDIO REQUIRED IMPORTED_TARGET portaudio-2.0)
# Debian 12's OpenImageIO CMake package references tools and Python modules it does not
# ship, so it is found through pkg-config.
pkg_check_modules(OIIO REQUIRED IMPORTED_TARGET OpenImageIO)
if(NRV_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(NRV_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
