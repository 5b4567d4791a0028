#include "ui/teilen/RechenwegKopieren.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "rechenweg/loesung/Klartext.h"
#include "ui/teilen/RechenwegHtml.h"

std::unique_ptr<QMimeData> rechenwegAlsMimeDaten(const Rechenweg::Loesung& loesung) {
    auto daten = std::make_unique<QMimeData>();
    daten->setText(QString::fromStdString(Rechenweg::loesungAlsText(loesung)));
    daten->setHtml(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") +
                   schritteAlsHtml(loesung) + QStringLiteral("</body></html>"));
    return daten;
}

void kopiereRechenweg(const Rechenweg::Loesung& loesung) {
    QGuiApplication::clipboard()->setMimeData(rechenwegAlsMimeDaten(loesung).release());
}
