# The Debian package: `cpack` in a build folder after building.
# What goes into it comes from the install() rules of app/ and resources/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quotano)
set(CPACK_PACKAGE_VENDOR "Quotano")
set(CPACK_PACKAGE_CONTACT "Quotano <quotano@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rechnungen mit Brüchen überprüfen")
set(CPACK_PACKAGE_DESCRIPTION
    "Quotano prüft Rechnungen mit Brüchen: Kürzen, Erweitern, gemischte Zahlen,
Addieren, Subtrahieren, Multiplizieren und Dividieren, dazu ein ganzer Term
aus ganzen Zahlen, der exakt zu einem gekürzten Bruch ausgewertet wird.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: Qt's X11 platform
# plugin, Qt's own German texts, Qt's printer plugin (CUPS) for "Drucken…",
# Qt's SQLite driver for the Lernstand file, and fonts metric-compatible with
# the window's design fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libqt6printsupport6, libqt6sql6-sqlite, libqt6texttospeech6, qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

include(CPack)
