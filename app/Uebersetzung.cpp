#include "app/Uebersetzung.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

bool ladeQtUebersetzung(QCoreApplication& anwendung, const QString& verzeichnis) {
    auto uebersetzer = std::make_unique<QTranslator>();
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), verzeichnis)) {
        return false;
    }
    uebersetzer->setParent(&anwendung);
    return QCoreApplication::installTranslator(uebersetzer.release());
}
