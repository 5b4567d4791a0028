#include <QRegularExpression>
#include <QTest>

#include "ui/teilen/Dateiname.h"

using Rechenweg::Aufgabe;
using Rechenweg::Panel;

// The test tables hold these types in columns and QFETCH reads them back, which needs them as Qt
// metatypes. The macro has to stand outside any namespace and before the first addColumn that uses
// the type.
Q_DECLARE_METATYPE(Aufgabe)
Q_DECLARE_METATYPE(std::optional<Blatt::Uebungsvorgabe>)

namespace {

// Why the name cannot be used as a file name on Linux or Windows, or an
// empty string.
QString unsicher(const QString& name) {
    static const QRegularExpression verboten(QStringLiteral("[\\x00-\\x1f\\x7f/\\\\:*?\"<>|]"));
    // Windows reserves these names even with an extension: “NUL.pdf” matches, but “Nullstelle.pdf”
    // does not, because only a dot or the end may follow.
    static const QRegularExpression reserviert(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM\\d|LPT\\d)(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch treffer = verboten.match(name); treffer.hasMatch())
        return QStringLiteral("forbidden character at %1").arg(treffer.capturedStart());
    if (reserviert.match(name).hasMatch()) return QStringLiteral("reserved device name");
    // Windows drops blanks and dots at the end, so the file would get another name than the one
    // suggested.
    if (name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' ')) ||
        name.endsWith(QLatin1Char('.')))
        return QStringLiteral("blank or dot at an end");
    // Counted in UTF-8 bytes, as Linux does: “ü” takes two of them and “…” three.
    if (name.toUtf8().size() > 255) return QStringLiteral("longer than 255 bytes");
    return {};
}

// Gives “1*2/3*4/5” and so on up to “*80”, 230 characters even before the signs are replaced by
// longer words.
std::string langerTerm() {
    std::string term = "1";
    for (int k = 2; k <= 80; ++k) term += (k % 2 == 0 ? "*" : "/") + std::to_string(k);
    return term;
}

}  // namespace

class TestDateiname : public QObject {
    Q_OBJECT

private slots:
    void rechenweg_data();
    void rechenweg();
    void langerTermGekuerzt();
    void arbeitsblatt();
    void blatt_data();
    void blatt();
};

void TestDateiname::rechenweg_data() {
    QTest::addColumn<Aufgabe>("aufgabe");
    QTest::addColumn<QString>("name");

    QTest::newRow("Addieren") << Aufgabe{Panel::Addieren, {"3", "4", "5", "6"}}
                              << "Rechenweg Addieren 3-4 plus 5-6.pdf";
    QTest::newRow("Vorzeichen") << Aufgabe{Panel::Subtrahieren, {"-3", "4", "5", "-6"}}
                                << "Rechenweg Subtrahieren -3-4 minus 5--6.pdf";
    QTest::newRow("breiteste Werte")
        << Aufgabe{Panel::Multiplizieren, {"-2147483648", "2147483647", "1", "-2147483648"}}
        << "Rechenweg Multiplizieren -2147483648-2147483647 mal 1--2147483648.pdf";
    QTest::newRow("leeres Feld") << Aufgabe{Panel::Dividieren, {"1", "", "3", "  "}}
                                 << "Rechenweg Dividieren 1-leer durch 3-leer.pdf";
    QTest::newRow("Kürzen") << Aufgabe{Panel::Kuerzen, {"12", "18"}}
                            << "Rechenweg Kürzen 12-18.pdf";
    QTest::newRow("Erweitern") << Aufgabe{Panel::Erweitern, {"3", "4", "20"}}
                               << "Rechenweg Erweitern 3-4 auf 20.pdf";
    QTest::newRow("gemischte Zahl") << Aufgabe{Panel::GemischtZuBruch, {"-2", "3", "4"}}
                                    << "Rechenweg Gemischte Zahl -2 3-4 als Bruch.pdf";
    QTest::newRow("als gemischte Zahl") << Aufgabe{Panel::BruchZuGemischt, {"11", "4"}}
                                        << "Rechenweg Bruch 11-4 als gemischte Zahl.pdf";
    QTest::newRow("Term mit / und *")
        << Aufgabe{Panel::Term, {"(1+2)*3/(4-6)"}} << "Rechenweg Term (1+2) mal 3 durch (4-6).pdf";
    QTest::newRow("Term im Bruchfeld") << Aufgabe{Panel::Addieren, {"2*3", "4/2", "1", "2"}}
                                       << "Rechenweg Addieren 2 mal 3-4 durch 2 plus 1-2.pdf";
    QTest::newRow("verbotene Zeichen")
        << Aufgabe{Panel::Term, {"8:2?\"<>|\\x"}} << "Rechenweg Term 8_2______x.pdf";
    QTest::newRow("Steuerzeichen")
        << Aufgabe{Panel::Term, {"1\t+\x01\n2\x7f"}} << "Rechenweg Term 1 + 2_.pdf";
    QTest::newRow("Bytes außerhalb ASCII") << Aufgabe{Panel::Term,
                                                      {"\xe4"
                                                       "bs(1)"}}
                                           << "Rechenweg Term _bs(1).pdf";
    QTest::newRow("Leerzeichen am Ende")
        << Aufgabe{Panel::Term, {" 1 + 2 . "}} << "Rechenweg Term 1 + 2 ..pdf";
    QTest::newRow("Vergleichen") << Aufgabe{Panel::Vergleichen, {"-2", "3", "4", "", "1", "4"}}
                                 << "Rechenweg Vergleichen -2 3-4 und 1-4.pdf";
    std::vector<std::string> ordnen(18);
    ordnen[1] = "1";
    ordnen[2] = "2";
    ordnen[9] = "-2";
    ordnen[10] = "3";
    ordnen[11] = "4";
    QTest::newRow("Ordnen, Lücken ausgelassen")
        << Aufgabe{Panel::Ordnen, ordnen} << "Rechenweg Ordnen 1-2, -2 3-4.pdf";
    QTest::newRow("Euro als Wort") << Aufgabe{Panel::TeilVonGroesse, {"3", "4", "20\xE2\x82\xAC"}}
                                   << "Rechenweg Bruchteil einer Größe 3-4 von 20 Euro.pdf";
    QTest::newRow("Bruch in der Größe") << Aufgabe{Panel::GanzesAusTeil, {"3/4 h", "1", "2"}}
                                        << "Rechenweg Das Ganze bestimmen 3-4 h sind 1-2.pdf";
    QTest::newRow("Anteil") << Aufgabe{Panel::AnteilVonGroesse, {"1,5 kg", "2 kg"}}
                            << "Rechenweg Anteil bestimmen 1,5 kg von 2 kg.pdf";
}

void TestDateiname::rechenweg() {
    QFETCH(Aufgabe, aufgabe);
    QFETCH(QString, name);
    const QString vorschlag = rechenwegDateiname(aufgabe);
    QVERIFY2(unsicher(vorschlag).isEmpty(), qPrintable(unsicher(vorschlag) + ": " + vorschlag));
    QCOMPARE(vorschlag, name);
}

void TestDateiname::langerTermGekuerzt() {
    const QString vorschlag = rechenwegDateiname(Aufgabe{Panel::Term, {langerTerm()}});
    QVERIFY2(vorschlag.startsWith(QStringLiteral("Rechenweg Term 1 mal 2 durch 3 mal 4")),
             qPrintable(vorschlag));
    QVERIFY2(vorschlag.endsWith(QStringLiteral(" ….pdf")), qPrintable(vorschlag));
    // size() counts characters, not bytes, so unsicher still has to check the limit in bytes.
    QVERIFY2(vorschlag.size() <= 130, qPrintable(vorschlag));
    QVERIFY2(unsicher(vorschlag).isEmpty(), qPrintable(unsicher(vorschlag)));
}

void TestDateiname::arbeitsblatt() {
    // Month and day have one digit here and must be filled up with a zero.
    const QString vorschlag = arbeitsblattDateiname(QDate(2024, 3, 8));
    QCOMPARE(vorschlag, QStringLiteral("Arbeitsblatt Brüche 2024-03-08.pdf"));
    QVERIFY(unsicher(vorschlag).isEmpty());
}

void TestDateiname::blatt_data() {
    QTest::addColumn<std::optional<Blatt::Uebungsvorgabe>>("vorgabe");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("korrigiert");

    // Only the number and the Stufe show in the name, not the panels or the last value.
    QTest::newRow("Übungsblatt") << std::optional(
                                        Blatt::Uebungsvorgabe{4711, {Panel::Addieren}, 2, 10})
                                 << "Übungsblatt 4711 Stufe 2.pdf"
                                 << "Übungsblatt 4711 Stufe 2 korrigiert.pdf";
    QTest::newRow("größte Nummer")
        << std::optional(Blatt::Uebungsvorgabe{999999, {Panel::Term}, 3, 30})
        << "Übungsblatt 999999 Stufe 3.pdf"
        << "Übungsblatt 999999 Stufe 3 korrigiert.pdf";
    QTest::newRow("eigenes Blatt")
        << std::optional<Blatt::Uebungsvorgabe>() << "Aufgabenblatt 2026-12-06.pdf"
        << "Aufgabenblatt 2026-12-06 korrigiert.pdf";
}

void TestDateiname::blatt() {
    QFETCH(std::optional<Blatt::Uebungsvorgabe>, vorgabe);
    QFETCH(QString, name);
    QFETCH(QString, korrigiert);
    // The same date goes into each call, but it may show only where there is no Vorgabe.
    const QDate datum(2026, 12, 6);
    QCOMPARE(blattDateiname(vorgabe, datum), name);
    QCOMPARE(korrigiertesBlattDateiname(vorgabe, datum), korrigiert);
}

QTEST_MAIN(TestDateiname)
#include "tst_dateiname.moc"
