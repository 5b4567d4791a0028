#!/usr/bin/env bash
# Builds the program as a packager does (Release, without the tests, in
# build-release/), makes the Debian package with `cpack -G DEB` and checks
# that it holds the program, its desktop entry and icon, and the packages it
# needs at run time.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-deps.sh
quotano_ensure_deps "${quotano_packages[@]}"

echo "== Debian package from a release build"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOTANO_BUILD_TESTS=OFF >/dev/null
cmake --build build-release -j2
rm -f build-release/quotano_*.deb
(cd build-release && cpack -G DEB >/dev/null)
debs=(build-release/quotano_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
  echo "cpack made no single quotano_*.deb in build-release/" >&2
  exit 1
}
deb=${debs[0]}

failed=0
fail() {
  echo "$deb: $1" >&2
  failed=1
}

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/quotano ./usr/share/applications/de.quotano.quotano.desktop \
            ./usr/share/metainfo/de.quotano.quotano.metainfo.xml \
            ./usr/share/icons/hicolor/32x32/apps/quotano.png; do
  grep -q " $path\$" <<<"$contents" || fail "holds no $path"
done
grep -q '^-rwxr-xr-x .* \./usr/bin/quotano$' <<<"$contents" || fail "./usr/bin/quotano is not executable"

dpkg-deb --field "$deb" Package | grep -qx quotano || fail "the package is not named quotano"
depends=$(dpkg-deb --field "$deb" Depends)
depends_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
# The Qt libraries the program links (found by dpkg-shlibdeps) and those it
# loads at run time (listed in cmake/Packaging.cmake).
for package in libqt6widgets6 libqt6sql6 libqt6texttospeech6 libstdc++6 \
               qt6-qpa-plugins qt6-translations-l10n libqt6printsupport6 libqt6sql6-sqlite \
               qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
  grep -qxF "$package" <<<"$depends_names" || fail "Depends lacks $package"
done

# The packaged program is the stripped release build and starts: without a
# screen it says so in German.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
dpkg-deb --extract "$deb" "$dir"
grep -q ', stripped$' <<<"$(file -b "$dir/usr/bin/quotano")" || fail "the program is not stripped"
started=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$dir/usr/bin/quotano" 2>&1 || true)
grep -q '^Quotano braucht einen Bildschirm' <<<"$started" || fail "the packaged program does not start: $started"

[ $failed -eq 0 ] || exit 1
dpkg-deb --field "$deb" Package Version Architecture Installed-Size
echo "$deb: holds the program, its desktop entry, icon and AppStream record; Depends: $depends"
