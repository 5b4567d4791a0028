#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

// Installs Qt's own German texts (context menus, standard buttons) in
// `anwendung`, whatever the system's language. Returns false, and leaves
// Qt's English texts, when `verzeichnis` holds no German catalogue.
bool ladeQtUebersetzung(
    QCoreApplication& anwendung,
    const QString& verzeichnis = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
