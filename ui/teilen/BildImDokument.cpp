#include "ui/teilen/BildImDokument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QTextImageFormat>

#include "ui/gemeinsam/Bildmaler.h"

namespace {

const QString Vorsilbe = QStringLiteral("quotano-bild:");

// Beside a row of the step, so narrower than the window's picture.
constexpr qreal ZeilenBreit = 17;

}  // namespace

QString BildImDokument::bildname(std::size_t index) {
    return Vorsilbe + QString::number(static_cast<qulonglong>(index));
}

std::vector<Rechenweg::Bild> BildImDokument::bilderDerSchritte(const Rechenweg::Loesung& loesung) {
    std::vector<Rechenweg::Bild> bilder;
    for (std::size_t i = 0; i < loesung.schritte.size(); ++i)
        bilder.push_back(Rechenweg::bildDesSchritts(loesung, i, Rechenweg::Bildform::Balken));
    return bilder;
}

BildImDokument::BildImDokument(QTextDocument& dokument, std::vector<Rechenweg::Bild> bilder)
    : QObject(&dokument), bilder_(std::move(bilder)) {}

void BildImDokument::richteEin(QTextDocument& dokument, std::vector<Rechenweg::Bild> bilder) {
    auto* maler = new BildImDokument(dokument, std::move(bilder));
    dokument.documentLayout()->registerHandler(QTextFormat::ImageObject, maler);
    // What was laid out before is laid out again with the pictures' sizes.
    dokument.markContentsDirty(0, dokument.characterCount());
}

const Rechenweg::Bild* BildImDokument::bildZu(const QTextFormat& format) const {
    const QString name = format.toImageFormat().name();
    if (!name.startsWith(Vorsilbe)) return nullptr;
    bool gelesen = false;
    const qulonglong index = name.mid(Vorsilbe.size()).toULongLong(&gelesen);
    return gelesen && index < bilder_.size() ? &bilder_[index] : nullptr;
}

QSizeF BildImDokument::intrinsicSize(QTextDocument* dokument, int, const QTextFormat& format) {
    const Rechenweg::Bild* bild = bildZu(format);
    if (bild == nullptr) return {};
    const QPaintDevice* geraet = dokument->documentLayout()->paintDevice();
    const qreal breite = QFontMetricsF(dokument->defaultFont(), geraet).height() * ZeilenBreit;
    return {breite, Bildmaler::hoehe(*bild, breite, dokument->defaultFont(), geraet)};
}

void BildImDokument::drawObject(QPainter* maler, const QRectF& rechteck, QTextDocument* dokument,
                                int, const QTextFormat& format) {
    const Rechenweg::Bild* bild = bildZu(format);
    if (bild == nullptr) return;
    Bildmaler::zeichne(*maler, rechteck, *bild, dokument->defaultFont(), Bildmaler::Farben{},
                       Bildmaler::Beschriftung::AlsLinien);
}
