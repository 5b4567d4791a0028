#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the Linux suite, the
# Debian package made from a release build, the suite under the sanitizers
# with a fuzz run, and the Qt-free layers built for Windows and tested under
# Wine.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-deps.sh

quotano_ensure_deps "${quotano_packages[@]}"
quotano_build
QT_QPA_PLATFORM=offscreen ctest --preset default -j2
tools/debian-package-check.sh
tools/sanitize-and-fuzz.sh
tools/windows-core-check.sh
