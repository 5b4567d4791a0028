#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/teilen/RechenwegKopieren.h"

using namespace Rechenweg;

namespace {

// Every table of the document, nested ones included.
void sammleTabellen(QTextFrame* rahmen, QList<QTextTable*>& tabellen) {
    for (QTextFrame* kind : rahmen->childFrames()) {
        if (auto* tabelle = qobject_cast<QTextTable*>(kind)) tabellen << tabelle;
        sammleTabellen(kind, tabellen);
    }
}

QString zellText(QTextTable* tabelle, int zeile) {
    const QTextTableCell zelle = tabelle->cellAt(zeile, 0);
    QTextCursor cursor = zelle.firstCursorPosition();
    cursor.setPosition(zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString text;
    for (const QChar zeichen : cursor.selectedText())
        if (zeichen.isPrint() && !zeichen.isSpace()) text += zeichen;
    return text;
}

// Whether the HTML, read back as a document, holds `oben` over `unten`: a
// two-row table whose upper cell has a bottom border.
bool zeigtGestapelt(const QString& html, const QString& oben, const QString& unten) {
    QTextDocument dokument;
    dokument.setHtml(html);
    QList<QTextTable*> tabellen;
    sammleTabellen(dokument.rootFrame(), tabellen);
    for (QTextTable* tabelle : tabellen) {
        if (tabelle->rows() != 2 || tabelle->columns() != 1) continue;
        const auto format = tabelle->cellAt(0, 0).format().toTableCellFormat();
        if (zellText(tabelle, 0) == oben && zellText(tabelle, 1) == unten &&
            format.bottomBorder() > 0 &&
            format.bottomBorderStyle() != QTextFrameFormat::BorderStyle_None)
            return true;
    }
    return false;
}

}  // namespace

class TestRechenwegKopieren : public QObject {
    Q_OBJECT

private slots:
    void beideFormate_data();
    void beideFormate();
};

void TestRechenwegKopieren::beideFormate_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QString>("ergebnisZeile");
    QTest::addColumn<QStringList>("gestapelt");  // pairs: numerator, denominator

    QTest::newRow("Addieren") << int(Panel::Addieren) << QStringList{"3", "4", "5", "6"}
                              << "Ergebnis: 19/12" << QStringList{"3", "4", "19", "12", "7", "12"};
    QTest::newRow("gemischte Zahl") << int(Panel::BruchZuGemischt) << QStringList{"11", "4"}
                                    << "Ergebnis: 2 3/4" << QStringList{"11", "4", "3", "4"};
    QTest::newRow("Term") << int(Panel::Term) << QStringList{"(1+2)/(3+4)"} << "Ergebnis: 3/7"
                          << QStringList{"1+2", "3+4", "3", "7"};
    QTest::newRow("Hauptfenster mit anderer Form")
        << int(Panel::Subtrahieren) << QStringList{"3", "4", "3", "4"}
        << "Ergebnis: 0\nIm Hauptfenster steht 0/16; das ist dieselbe Zahl."
        << QStringList{"3", "4", "0", "4"};
    QTest::newRow("kein Ergebnis")
        << int(Panel::Dividieren) << QStringList{"1", "2", "0", "3"}
        << "Kein Ergebnis: Durch 0 kann man nicht teilen." << QStringList{"1", "2", "0", "3"};
}

void TestRechenwegKopieren::beideFormate() {
    QFETCH(int, panel);
    QFETCH(QStringList, felder);
    QFETCH(QString, ergebnisZeile);
    QFETCH(QStringList, gestapelt);

    Aufgabe aufgabe{static_cast<Panel>(panel), {}};
    for (const QString& feld : felder) aufgabe.felder.push_back(feld.toStdString());
    MeinParserXY_Math::TermEngine engine;
    const Loesung loesung = loese(aufgabe, engine);

    QGuiApplication::clipboard()->clear();
    kopiereRechenweg(loesung);
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    QVERIFY(daten != nullptr);
    QVERIFY(daten->hasText());
    QVERIFY(daten->hasHtml());

    const QString text = daten->text();
    QCOMPARE(text, QString::fromStdString(loesungAlsText(loesung)));
    QVERIFY2(text.endsWith(QLatin1Char('\n') + ergebnisZeile), qPrintable(text));

    const QString html = daten->html();
    for (const Schritt& schritt : loesung.schritte)
        QVERIFY2(html.contains(QString::fromStdString(schritt.satz).toHtmlEscaped()),
                 schritt.satz.c_str());
    QVERIFY(html.contains(ergebnisZeile.section(QLatin1Char(':'), 0, 0)));
    for (const QString& zeile : ergebnisZeile.split(QLatin1Char('\n')).mid(1))
        QVERIFY2(html.contains(zeile.toHtmlEscaped()), qPrintable(html));
    for (qsizetype i = 0; i + 1 < gestapelt.size(); i += 2)
        QVERIFY2(zeigtGestapelt(html, gestapelt[i], gestapelt[i + 1]),
                 qPrintable(gestapelt[i] + QLatin1Char('/') + gestapelt[i + 1]));
}

QTEST_MAIN(TestRechenwegKopieren)
#include "tst_rechenwegkopieren.moc"
