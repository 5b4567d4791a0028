#!/usr/bin/env bash
# Cross-compiles the Qt-free layers (engine/, rechenweg/, blatt/, lernstand/)
# and their GoogleTest tests for 64-bit Windows with MinGW-w64 and runs the
# tests under Wine, headless, in a Wine prefix of its own. Everything lands
# in build-windows/: googletest/ and deps/ hold GoogleTest built from
# Debian's sources with the same compiler and the nlohmann-json headers,
# core/ the project, wineprefix/ the Wine prefix.
#
#   QUOTANO_JOBS  parallel build and test jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-deps.sh
quotano_ensure_deps "${quotano_packages[@]}"

jobs=${QUOTANO_JOBS:-2}
out=$PWD/build-windows
deps=$out/deps
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake

export WINEPREFIX=$out/wineprefix
export WINEDEBUG=-all
# No Mono or Gecko installer in a fresh prefix, and no display to draw on.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT

echo "== Windows: GoogleTest and nlohmann-json for MinGW-w64"
if [ ! -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$out/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  cmake --build "$out/googletest" -j"$jobs"
  cmake --install "$out/googletest" >/dev/null
fi
# The package's own CMake files point at /usr/include, where the Linux C
# headers would shadow MinGW's; a copy beside a link to the headers alone
# points at deps/include instead.
mkdir -p "$deps/include" "$deps/share/cmake"
ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"
cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/"

echo "== Windows: the Qt-free layers and their tests"
# -O2 as in the Linux builds, without their debug information, which would
# make the static test programs four times as large (400 MB instead of 100).
cmake -S . -B "$out/core" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUOTANO_WINDOWS_DEPS="$deps" \
  -DQUOTANO_BUILD_GUI=OFF -DQUOTANO_BUILD_TESTS=ON >/dev/null
cmake --build "$out/core" -j"$jobs"

echo "== Windows: the tests under Wine"
# One Wine session for all tests: a wineserver that stays, and Wine's own
# services started here, so that they neither start again for every test nor
# hold CTest's output pipes open. A new prefix is set up by the same call;
# a server left over from an interrupted run goes first.
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver64 -k 2>/dev/null || true
/usr/lib/wine/wineserver64 -p
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
# Now and then wine64 ends a test program before its first line of output
# (seen once: no output at all, from a test that passes on Linux and in
# every other run); such a test runs once more. A test that fails with its
# own output fails both times.
ctest --test-dir "$out/core" -j"$jobs" --output-on-failure --repeat until-pass:2
