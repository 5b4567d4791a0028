/*
 * Reads the program icon and the quick guide's text out of Qt's compiled-in resources.
 */
#include "resources/Ressourcen.h"

#include <QFile>

namespace Ressourcen {

QIcon programmsymbol() { return QIcon(QStringLiteral(":/quotano.png")); }

QString kurzanleitung() {
    QFile datei(QStringLiteral(":/kurzanleitung.txt"));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(datei.readAll());
    // Only one line end goes: "a\n\n" becomes "a\n".
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

}  // namespace Ressourcen
