#include "app/Bildschirmpruefung.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace {

// The one place that knows the systems: Qt's default platform is xcb or
// Wayland on Linux and the other Unix desktops, the system's own window
// system on Windows and macOS, which needs no display in the environment.
constexpr bool StandardIstFenstersystem =
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    true;
#else
    false;
#endif

}  // namespace

bool bildschirmFehlt(int argc, char** argv) {
    QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "-platform" || option == "--platform") plattform = argv[i + 1];
    }
    const QByteArray name = plattform.split(':').first();
    const bool brauchtFenstersystem = (name.isEmpty() && StandardIstFenstersystem) ||
                                      name.startsWith("xcb") || name.startsWith("wayland");
    return brauchtFenstersystem && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::string bildschirmhinweis(const char* programm) {
    return std::string(
               "Quotano braucht einen Bildschirm, aber DISPLAY und WAYLAND_DISPLAY sind leer; "
               "ohne Bildschirm starten mit: xvfb-run -a ") +
           programm;
}
