# The Debian package, or on Windows the NSIS installer: `cpack` in a build
# folder after building. What goes into it comes from the install() rules of
# app/ and resources/ (on Windows with windeployqt's Qt files).
if(WIN32)
  set(CPACK_GENERATOR NSIS)
else()
  set(CPACK_GENERATOR DEB)
endif()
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

# The Windows installer: the program icon, an entry "Quotano" in the start
# menu and in "Apps & Features", Quotano started at the end if wished, and an
# older installation removed first. NSIS shows its own pages in the system's
# language (German on a German Windows). CPack writes an ANSI script, hence
# the names here in plain ASCII.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quotano")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Quotano")
set(CPACK_PACKAGE_EXECUTABLES quotano "Quotano")
set(CPACK_NSIS_PACKAGE_NAME "Quotano")
set(CPACK_NSIS_DISPLAY_NAME "Quotano")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/quotano.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/quotano.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\quotano.exe")
set(CPACK_NSIS_MUI_FINISHPAGE_RUN quotano.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_CONTACT "${CPACK_PACKAGE_CONTACT}")
set(CPACK_NSIS_UNINSTALL_NAME "Deinstallieren")

include(CPack)
