#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# This is the single list of packages; nothing else has to be on a fresh Debian 12 machine.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang-format
  # tests and benchmarks; clang 14 and its libFuzzer and sanitizer runtimes for the fuzz preset
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
  # user interface
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libqt6svg6-dev libgl-dev
  libxkbcommon-dev
  # data formats and libraries
  nlohmann-json3-dev libcpp-httplib-dev zlib1g-dev libopenimageio-dev
  # renderer
  ocl-icd-opencl-dev opencl-headers pocl-opencl-icd clinfo
  # audio
  portaudio19-dev
  # a real-time audio device for the playback tests (the JACK dummy driver) and its client library
  jackd2 libjack-jackd2-dev
  # fonts and icons
  fonts-open-sans fonts-roboto-unhinted fonts-jetbrains-mono fonts-material-design-icons-iconfont
  # headless runs and screenshots
  xvfb xauth x11-utils xdotool imagemagick
  # HTTP benchmark of the local API
  wrk
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
