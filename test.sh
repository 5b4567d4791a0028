#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-deps.sh

quotano_ensure_deps "${quotano_packages[@]}"
quotano_build
QT_QPA_PLATFORM=offscreen ctest --preset default -j2
tools/sanitize-and-fuzz.sh
