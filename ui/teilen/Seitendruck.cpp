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

#include <algorithm>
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

// Where each page of the pieces begins, filling every page as far as it
// goes: a page begins at the last place before the piece that does not fit,
// else at that piece, else a piece taller than a page is cut.
std::vector<qreal> vollAufgefuellt(const std::vector<Stueck>& liste, qreal anfang, qreal hoehe) {
    std::vector<qreal> anfaenge{anfang};
    qreal letzteTrennung = -1;
    for (const Stueck& stueck : liste) {
        if (stueck.trennbarDavor && stueck.oben > anfaenge.back()) letzteTrennung = stueck.oben;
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

// The places where a page may begin, each with the bottom of what stands
// above it; the last entry is the end of the pieces.
struct Trennstelle {
    qreal oben;
    qreal untenDavor;
};

std::vector<Trennstelle> trennstellen(const std::vector<Stueck>& liste, qreal anfang) {
    std::vector<Trennstelle> stellen{{anfang, anfang}};
    qreal unten = anfang;
    for (const Stueck& stueck : liste) {
        if (stueck.trennbarDavor && stueck.oben > stellen.back().oben)
            stellen.push_back({stueck.oben, unten});
        unten = std::max(unten, stueck.unten);
    }
    stellen.push_back({unten, unten});
    return stellen;
}

// The pages when none may hold more than `grenze`: each as full as it goes.
std::vector<qreal> seitenBis(const std::vector<Trennstelle>& stellen, qreal grenze) {
    std::vector<qreal> anfaenge{stellen.front().oben};
    std::size_t seite = 0;
    for (std::size_t i = 1; i + 1 < stellen.size(); ++i) {
        if (stellen[i + 1].untenDavor - stellen[seite].oben <= grenze) continue;
        anfaenge.push_back(stellen[i].oben);
        seite = i;
    }
    return anfaenge;
}

// Pieces from one page begun by force to the next. When every stretch
// between two places to begin a page fits a page, the pages are filled
// evenly: as many pages as filling each one full would take, none holding
// more than it must, so that no page is left with a last task alone.
std::vector<qreal> abschnittsseiten(const std::vector<Stueck>& liste, qreal anfang, qreal hoehe) {
    const std::vector<Trennstelle> stellen = trennstellen(liste, anfang);
    for (std::size_t i = 1; i < stellen.size(); ++i)
        if (stellen[i].untenDavor - stellen[i - 1].oben > hoehe)
            return vollAufgefuellt(liste, anfang, hoehe);
    const std::size_t seiten = seitenBis(stellen, hoehe).size();
    qreal tief = 0;
    qreal hoch = hoehe;
    for (int schritt = 0; schritt < 40; ++schritt) {
        const qreal mitte = (tief + hoch) / 2;
        bool passt = true;
        for (std::size_t i = 1; i < stellen.size(); ++i)
            passt = passt && stellen[i].untenDavor - stellen[i - 1].oben <= mitte;
        if (passt && seitenBis(stellen, mitte).size() <= seiten) {
            hoch = mitte;
        } else {
            tief = mitte;
        }
    }
    return seitenBis(stellen, hoch);
}

// Where each page begins, in document coordinates.
std::vector<qreal> seitenAnfaenge(const std::vector<Stueck>& liste, qreal hoehe) {
    std::vector<qreal> anfaenge;
    qreal anfang = 0;
    std::vector<Stueck> abschnitt;
    const auto schliesseAb = [&] {
        const std::vector<qreal> seiten = abschnittsseiten(abschnitt, anfang, hoehe);
        anfaenge.insert(anfaenge.end(), seiten.begin(), seiten.end());
        abschnitt.clear();
    };
    for (const Stueck& stueck : liste) {
        if (stueck.neueSeite && stueck.oben > anfang) {
            schliesseAb();
            anfang = stueck.oben;
        }
        abschnitt.push_back(stueck);
    }
    schliesseAb();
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
