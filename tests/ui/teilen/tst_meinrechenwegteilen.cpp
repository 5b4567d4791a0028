#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/PdfWoerter.h"
#include "ui/teilen/RechenwegDokument.h"
#include "ui/teilen/RechenwegKopieren.h"
#include "ui/teilen/RechenwegTeilen.h"

using namespace Rechenweg;

namespace {

struct Geprueft {
    Loesung loesung;
    Wegurteil weg;
};

// 3/8 + 1/8 with the denominators added, then reduced correctly from there.
Geprueft mitFolgefehler() {
    MeinParserXY_Math::TermEngine engine;
    Geprueft g;
    g.loesung = loese(Aufgabe{Panel::Addieren, {"3", "8", "1", "8"}}, engine);
    g.weg = pruefeRechenweg(g.loesung, "3/8 + 1/8\n= 4/16\n= 1/4", {}, engine);
    return g;
}

const QString Nennerfehler = QStringLiteral("✗ falsch: Nenner addiert: der Nenner bleibt");
const QString Weiter = QStringLiteral("✓ richtig weitergerechnet: gekürzt durch 4");

}  // namespace

class TestMeinRechenwegTeilen : public QObject {
    Q_OBJECT

private slots:
    void kopieMitKorrektur();
    void pdfMitKorrekturNebenDenZeilen();
    void neueLoesungVergisstDenWeg();
};

void TestMeinRechenwegTeilen::kopieMitKorrektur() {
    const Geprueft g = mitFolgefehler();
    QCOMPARE(g.weg.urteile.size(), std::size_t{3});
    QCOMPARE(g.weg.urteile[1].marke, Teilmarke::Falsch);
    QCOMPARE(g.weg.urteile[2].marke, Teilmarke::Weitergerechnet);

    const std::unique_ptr<QMimeData> ohne = rechenwegAlsMimeDaten(g.loesung);
    QVERIFY(!ohne->text().contains(QStringLiteral("Mein Rechenweg")));
    QVERIFY(!ohne->html().contains(QStringLiteral("Mein Rechenweg")));

    const std::unique_ptr<QMimeData> mit = rechenwegAlsMimeDaten(g.loesung, &g.weg);
    const QString text = mit->text();
    QVERIFY2(text.startsWith(ohne->text() + QStringLiteral("\n\nMein Rechenweg\n")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("3/8 + 1/8   Aufgabe\n"
                                          "= 4/16   ") +
                           Nennerfehler + QStringLiteral("; richtig wäre 1/2\n= 1/4   ") + Weiter +
                           QLatin1Char('\n') + QString::fromStdString(g.weg.zusammenfassung)),
             qPrintable(text));

    // Pasted, the HTML reads the same marks after the worked solution, the
    // pupil's fractions stacked.
    const QString html = QTextDocumentFragment::fromHtml(mit->html()).toPlainText().simplified();
    const qsizetype mein = html.indexOf(QStringLiteral("Mein Rechenweg"));
    QVERIFY(mein > html.indexOf(QStringLiteral("Ergebnis:")));
    for (const QString& wort :
         {Nennerfehler, Weiter, QString::fromStdString(g.weg.zusammenfassung)})
        QVERIFY2(html.indexOf(wort, mein) > mein, qPrintable(wort + QStringLiteral(" in ") + html));
    QVERIFY(!html.contains(QStringLiteral("4/16")));
}

void TestMeinRechenwegTeilen::pdfMitKorrekturNebenDenZeilen() {
    const Geprueft g = mitFolgefehler();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("r.pdf"));
    QCOMPARE(speichereRechenwegAlsPdf(g.loesung, pfad, &g.weg), QString());
    const QString text = pdfText(pfad);
    QVERIFY2(!text.isEmpty(), "pdftotext is missing or read nothing");
    const QString mein = abschnitt(text, QStringLiteral("Mein Rechenweg"), {});
    QVERIFY2(!mein.isEmpty(), qPrintable(text));
    QVERIFY2(mein.contains(QString::fromStdString(g.weg.zusammenfassung)), qPrintable(mein));

    // Each mark stands in the margin of its own part: the wrong 4/16 and
    // the mark "falsch" share a line, and the next part's mark is lower.
    std::vector<PdfWort> woerter;
    for (const std::vector<PdfWort>& seite : pdfWoerter(pfad))
        woerter.insert(woerter.end(), seite.begin(), seite.end());
    const auto finde = [&woerter](const QString& wort, double ab) {
        return std::find_if(woerter.begin(), woerter.end(),
                            [&](const PdfWort& w) { return w.text == wort && w.oben > ab; });
    };
    const auto titel = finde(QStringLiteral("Mein"), 0);
    QVERIFY(titel != woerter.end());
    const auto sechzehn = finde(QStringLiteral("16"), titel->unten);
    const auto falsch = finde(QStringLiteral("falsch:"), titel->unten);
    const auto weiter = finde(QStringLiteral("weitergerechnet:"), titel->unten);
    QVERIFY(sechzehn != woerter.end() && falsch != woerter.end() && weiter != woerter.end());
    QVERIFY(falsch->links > sechzehn->rechts);
    QVERIFY2(falsch->oben < sechzehn->unten + 2 && falsch->unten > sechzehn->oben - 14,
             "the mark beside the stacked 4/16");
    QVERIFY(weiter->oben > falsch->unten);
}

void TestMeinRechenwegTeilen::neueLoesungVergisstDenWeg() {
    const Geprueft g = mitFolgefehler();
    QWidget fenster;
    auto* leiste = new RechenwegTeilen(&fenster);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* kopieren = leiste->findChild<QPushButton*>(QStringLiteral("bKopieren"));
    QVERIFY(kopieren != nullptr);

    leiste->zeige(g.loesung);
    leiste->zeigeWeg(g.weg);
    QTest::mouseClick(kopieren, Qt::LeftButton);
    QVERIFY(QApplication::clipboard()->text().contains(Nennerfehler));

    leiste->zeige(g.loesung);
    QTest::mouseClick(kopieren, Qt::LeftButton);
    QVERIFY(!QApplication::clipboard()->text().contains(QStringLiteral("Mein Rechenweg")));
}

QTEST_MAIN(TestMeinRechenwegTeilen)
#include "tst_meinrechenwegteilen.moc"
