#include "app/Anwendung.h"

#include <QMessageBox>

#include <csignal>
#include <exception>

namespace {

void meldeFehler(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
}

}  // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        meldeFehler(QString::fromLocal8Bit(fehler.what()));
    } catch (...) {
        meldeFehler(QStringLiteral("Unbekannter Fehler."));
    }
    return false;
}
