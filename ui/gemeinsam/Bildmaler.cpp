#include "ui/gemeinsam/Bildmaler.h"

#include <QFontMetricsF>
#include <QPainter>
#include <utility>

#include "ui/gemeinsam/Balkenmaler.h"
#include "ui/gemeinsam/Bildplan.h"
#include "ui/gemeinsam/Bildstift.h"
#include "ui/gemeinsam/Druckbild.h"
#include "ui/gemeinsam/Flaechenmaler.h"
#include "ui/gemeinsam/Groessenmaler.h"
#include "ui/gemeinsam/Kreismaler.h"
#include "ui/gemeinsam/Markenmaler.h"
#include "ui/gemeinsam/Skalenmaler.h"
#include "ui/gemeinsam/Sprungmaler.h"
#include "ui/gemeinsam/Teilungsmaler.h"
#include "ui/gemeinsam/Zahlenstrahlmaler.h"

namespace {

using namespace Rechenweg;

void zeichneStreifen(const Bildstift& stift, const Streifen& s, qreal oben) {
    Skalenmaler::zeichneBeschriftung(stift, s, oben, stift.plan().zeilenhoehe());
    switch (stift.plan().bild().form) {
        case Bildform::Balken:
            Balkenmaler::zeichne(stift, s, oben);
            break;
        case Bildform::Kreis:
            Kreismaler::zeichne(stift, s, oben);
            break;
        case Bildform::Zahlenstrahl:
            Zahlenstrahlmaler::zeichne(stift, s, oben);
            break;
    }
}

void zeichneTeilung(const Bildstift& stift) {
    const Bildplan& plan = stift.plan();
    Teilungsmaler::Lage lage;
    lage.x = [&plan](double v) { return plan.x(v); };
    lage.oben = plan.zeilen().front();
    lage.hoehe = plan.zeilenhoehe();
    lage.e = plan.e();
    lage.tinte = stift.farben().tinte;
    lage.markiert = Bildmaler::fuellung(Bildfarbe::Ergebnis);
    lage.schreibe = [&stift](const QRectF& r, int ausrichtung, const QString& text) {
        stift.schreibe(r, ausrichtung, text);
    };
    Teilungsmaler::zeichne(stift.maler(), plan.bild().teilung, lage);
}

// Everything of the picture in the order in which it overlaps: the jumps
// behind the strips, the marks and texts last.
void zeichneAlles(const Bildstift& stift) {
    const Bildplan& plan = stift.plan();
    const Bild& bild = plan.bild();
    const bool hatStreifen = bild.art != Bildart::Keins && !bild.streifen.empty();
    if (bild.art == Bildart::Messen && hatStreifen) Sprungmaler::zeichne(stift);
    for (std::size_t i = 0; i < plan.zeilen().size(); ++i)
        zeichneStreifen(stift, bild.streifen[i], plan.zeilen()[i]);
    if (!plan.zeilen().empty() && bild.ganzeLinks > 0 && bild.form != Bildform::Zahlenstrahl)
        Skalenmaler::zeichneNullachse(stift);
    if (plan.zahlenZeile() >= 0) Skalenmaler::zeichneZahlen(stift, plan.zahlenZeile());
    if (bild.art == Bildart::Teilen && !plan.zeilen().empty()) zeichneTeilung(stift);
    if (bild.art == Bildart::Flaeche) Flaechenmaler::zeichne(stift);
    if (bild.art == Bildart::Groesse) Groessenmaler::zeichne(stift);
    if (plan.markenLinie() >= 0) Markenmaler::zeichne(stift);
    stift.maler().setPen(stift.farben().tinte);
    for (const auto& [platz, text] :
         {std::pair{plan.satz(), &bild.teilung.satz}, std::pair{plan.hinweis(), &bild.hinweis}})
        if (!platz.isEmpty())
            stift.maler().drawText(platz, Qt::TextWordWrap | Qt::AlignLeft,
                                   QString::fromStdString(*text));
}

}  // namespace

namespace Bildmaler {

qreal hoehe(const Bild& bild, qreal breite, const QFont& schrift, const QPaintDevice* geraet) {
    const QFontMetricsF masse(schrift, geraet);
    const QRectF rechteck(0, 0, breite, 0);
    return Bildplan(Druckbild::fuerGeraet(bild, rechteck, masse, geraet), rechteck, masse).hoehe();
}

qreal bevorzugteBreite(const QFont& schrift, const QPaintDevice* geraet) {
    return QFontMetricsF(schrift, geraet).height() * 24;
}

void zeichne(QPainter& maler, const QRectF& rechteck, const Bild& bild, const QFont& schrift,
             const Farben& farben, Beschriftung beschriftung) {
    const QFontMetricsF masse(schrift, maler.device());
    const Bild gezeichnet = Druckbild::fuerGeraet(bild, rechteck, masse, maler.device());
    const Bildplan plan(gezeichnet, rechteck, masse);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setFont(schrift);
    zeichneAlles(Bildstift(maler, plan, farben, beschriftung));
    maler.restore();
}

QString beschreibung(const Bild& bild) {
    QString text = QString::fromStdString(bild.beschreibung);
    // Without a picture the description already says the note.
    if (!bild.hinweis.empty() && !text.contains(QString::fromStdString(bild.hinweis))) {
        // The space separates the note from a description before it; without one the text starts
        // with the note itself.
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += QString::fromStdString(bild.hinweis);
    }
    return text;
}

}  // namespace Bildmaler
