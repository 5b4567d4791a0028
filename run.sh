#!/usr/bin/env bash
# Installs what is missing, builds and starts Quotano.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-deps.sh

quotano_ensure_deps "${quotano_packages[@]}"
quotano_build
exec ./build/app/quotano
