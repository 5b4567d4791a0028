#include "ui/teilen/Seitendruck.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <vector>

#include "ui/gemeinsam/Schriften.h"

namespace {

// One paragraph or table of the document's top level, from top to bottom.
struct Stueck {
    qreal oben = 0;
    qreal unten = 0;
    bool trennbarDavor = false;  // a page may begin here
    bool neueSeite = false;      // a page must begin here
};

// A page may begin before a paragraph with text, never before a table or an
// empty paragraph, so a row of fractions stays with the sentence above it
// and no fraction is cut between its numerator and its denominator.
std::vector<Stueck> stuecke(QTextDocument& dokument) {
    QAbstractTextDocumentLayout* layout = dokument.documentLayout();
    std::vector<Stueck> liste;
    for (auto it = dokument.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* rahmen = it.currentFrame()) {
            const QRectF r = layout->frameBoundingRect(rahmen);
            liste.push_back({r.top(), r.bottom(), false,
                             rahmen->frameFormat().pageBreakPolicy().testFlag(
                                 QTextFormat::PageBreak_AlwaysBefore)});
        } else {
            const QTextBlock block = it.currentBlock();
            const QRectF r = layout->blockBoundingRect(block);
            liste.push_back({r.top(), r.bottom(), block.length() > 1,
                             block.blockFormat().pageBreakPolicy().testFlag(
                                 QTextFormat::PageBreak_AlwaysBefore)});
        }
    }
    return liste;
}

// Where each page begins, in document coordinates.
std::vector<qreal> seitenAnfaenge(const std::vector<Stueck>& liste, qreal hoehe) {
    std::vector<qreal> anfaenge{0};
    qreal letzteTrennung = -1;
    for (const Stueck& stueck : liste) {
        const qreal anfang = anfaenge.back();
        if (stueck.neueSeite && stueck.oben > anfang) {
            anfaenge.push_back(stueck.oben);
            letzteTrennung = -1;
            continue;
        }
        if (stueck.trennbarDavor && stueck.oben > anfang) letzteTrennung = stueck.oben;
        while (stueck.unten - anfaenge.back() > hoehe) {
            const qreal seite = anfaenge.back();
            if (letzteTrennung > seite) {
                anfaenge.push_back(letzteTrennung);
            } else if (stueck.oben > seite) {
                anfaenge.push_back(stueck.oben);
            } else {
                anfaenge.push_back(seite + hoehe);
            }
            letzteTrennung = -1;
        }
    }
    return anfaenge;
}

}  // namespace

std::unique_ptr<QTextDocument> druckDokument(const QString& html) {
    auto dokument = std::make_unique<QTextDocument>();
    QFont schrift = Schrift::arial(16);
    schrift.setPointSizeF(12);
    dokument->setDefaultFont(schrift);
    dokument->setHtml(html);
    return dokument;
}

bool zeichneSeiten(QTextDocument& dokument, QPagedPaintDevice& geraet) {
    QPainter painter;
    if (!painter.begin(&geraet)) return false;
    dokument.documentLayout()->setPaintDevice(&geraet);
    dokument.setTextWidth(geraet.width());
    const QFontMetricsF masse(dokument.defaultFont(), &geraet);
    const qreal hoehe = geraet.height() - 2.5 * masse.height();
    const std::vector<qreal> anfaenge = seitenAnfaenge(stuecke(dokument), hoehe);
    const auto seiten = static_cast<int>(anfaenge.size());
    for (int nummer = 0; nummer < seiten; ++nummer) {
        if (nummer > 0) geraet.newPage();
        const qreal oben = anfaenge[static_cast<std::size_t>(nummer)];
        const qreal unten = nummer + 1 < seiten ? anfaenge[static_cast<std::size_t>(nummer) + 1]
                                                : dokument.size().height();
        // Only what begins on this page is drawn; the clip leaves room above
        // the page's first line for accents that reach over its top.
        QAbstractTextDocumentLayout::PaintContext kontext;
        kontext.clip = QRectF(0, oben, geraet.width(), unten - oben - 1);
        kontext.palette.setColor(QPalette::Text, Qt::black);
        painter.save();
        painter.translate(0, -oben);
        painter.setClipRect(QRectF(0, oben - masse.height() / 2, geraet.width(),
                                   unten - oben + masse.height() / 2));
        dokument.documentLayout()->draw(&painter, kontext);
        painter.restore();
        if (seiten > 1) {
            painter.setFont(dokument.defaultFont());
            painter.drawText(
                QRectF(0, geraet.height() - masse.height(), geraet.width(), masse.height()),
                Qt::AlignHCenter | Qt::AlignBottom,
                QStringLiteral("Seite %1 von %2").arg(nummer + 1).arg(seiten));
        }
    }
    return painter.end();
}

QByteArray alsPdf(QTextDocument& dokument, const QString& titel) {
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(titel);
        schreiber.setCreator(QStringLiteral("Quotano"));
        schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(20, 15, 20, 12), QPageLayout::Millimeter));
        if (!zeichneSeiten(dokument, schreiber)) return {};
    }
    return pdf;
}
