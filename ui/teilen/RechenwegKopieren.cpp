#include "ui/teilen/RechenwegKopieren.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "rechenweg/loesung/Klartext.h"
#include "ui/teilen/RechenwegHtml.h"
#include "ui/teilen/WegHtml.h"

std::unique_ptr<QMimeData> rechenwegAlsMimeDaten(const Rechenweg::Loesung& loesung,
                                                 const Rechenweg::Wegurteil* weg) {
    auto daten = std::make_unique<QMimeData>();
    QString text = QString::fromStdString(Rechenweg::loesungAlsText(loesung));
    QString html = schritteAlsHtml(loesung);
    if (weg) {
        text += QStringLiteral("\n\n") + meinRechenwegAlsText(*weg);
        html += meinRechenwegAlsHtml(*weg);
    }
    daten->setText(text);
    daten->setHtml(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + html +
                   QStringLiteral("</body></html>"));
    return daten;
}

void kopiereRechenweg(const Rechenweg::Loesung& loesung, const Rechenweg::Wegurteil* weg) {
    QGuiApplication::clipboard()->setMimeData(rechenwegAlsMimeDaten(loesung, weg).release());
}
