# Sourced by run.sh and test.sh: installs the Debian 12 packages that are
# missing, with sudo when not root.
quotano_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins qt6-translations-l10n
  libqt6sql6-sqlite
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  fonts-liberation poppler-utils python3
  xvfb xauth libxcb1-dev libxcb-damage0-dev
  clang libclang-rt-14-dev llvm
  desktop-file-utils appstream dpkg-dev file
  g++-mingw-w64-x86-64-posix wine64 googletest
)

quotano_ensure_deps() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing missing packages: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

quotano_build() {
  cmake --preset default >/dev/null
  cmake --build --preset default
}
