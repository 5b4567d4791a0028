#include <QTemporaryDir>
#include <QTest>

#include "lernstand/Auswertung.h"
#include "rechenweg/Klartext.h"
#include "tests/ui/PdfText.h"
#include "ui/lernstand/LernstandDokument.h"
#include "ui/teilen/Dateiname.h"

using Lernstand::Artbilanz;
using Lernstand::Auswertung;
using Lernstand::Fehlerverlauf;
using Rechenweg::Panel;

namespace {

const QDate datum(2026, 12, 16);

Auswertung beispiel() {
    Auswertung auswertung;
    auswertung.fehler = {
        Fehlerverlauf{"Nenner addiert", 3, 5, 9, {0, 2, 1, 0, 3, 1, 0, 2}, true},
        Fehlerverlauf{
            "Zähler <i>und</i> Nenner vertauscht", 0, 1, 4, {1, 0, 0, 0, 0, 0, 1, 0}, false},
    };
    auswertung.arten = {
        Artbilanz{Panel::Kuerzen, 4, 4, 0, 0},
        Artbilanz{Panel::Addieren, 6, 3, 1, 2},
    };
    return auswertung;
}

QString titel(Panel panel) { return QString::fromStdString(Rechenweg::panelTitel(panel)); }

}  // namespace

class TestLernstandDokument : public QObject {
    Q_OBJECT

private slots:
    void fehlerUndArtenImPdf();
    void profilnameBleibtText();
    void ohneEintraege();
    void dateiname_data();
    void dateiname();

private:
    // The text of the PDF saved for the Auswertung and profile.
    QString gespeichert(const Auswertung& auswertung, const QString& profil);

    QTemporaryDir ordner_;
};

QString TestLernstandDokument::gespeichert(const Auswertung& auswertung, const QString& profil) {
    const QString pfad = ordner_.filePath(QStringLiteral("Lernstand.pdf"));
    const QString meldung = speichereLernstandAlsPdf(auswertung, profil, datum, pfad);
    if (!meldung.isEmpty()) return meldung;
    return pdfText(pfad);
}

void TestLernstandDokument::fehlerUndArtenImPdf() {
    const QString text = gespeichert(beispiel(), QStringLiteral("Mia"));
    QVERIFY2(!text.isEmpty(), "pdftotext is missing or read nothing");
    QVERIFY2(text.startsWith(QStringLiteral("Lernstand von Mia – 16. Dezember 2026")),
             qPrintable(text));

    // Each label with its counts and its weeks, in the Auswertung's order,
    // then the kinds of task with theirs.
    const QStringList folge{
        QStringLiteral("Nenner addiert 3 5 9"),
        QStringLiteral("0 2 1 0 3 1 0 2"),
        QStringLiteral("wird seltener"),
        QStringLiteral("Zähler <i>und</i> Nenner vertauscht 0 1 4"),
        QStringLiteral("1 0 0 0 0 0 1 0"),
        QStringLiteral("–"),
        QStringLiteral("Aufgabenart Aufgaben beim ersten Mal richtig fast richtig falsch"),
        titel(Panel::Kuerzen) + QStringLiteral(" 4 4 0 0"),
        titel(Panel::Addieren) + QStringLiteral(" 6 3 1 2"),
    };
    qsizetype ab = 0;
    for (const QString& teil : folge) {
        const qsizetype stelle = text.indexOf(teil, ab);
        QVERIFY2(stelle >= 0, qPrintable(teil + QStringLiteral(" nach Stelle ") +
                                         QString::number(ab) + QStringLiteral(" in ") + text));
        ab = stelle + teil.size();
    }
    QVERIFY2(text.count(QStringLiteral("wird seltener")) == 1, qPrintable(text));
}

// Profile names are typed by the user: markup in them is shown, not obeyed.
void TestLernstandDokument::profilnameBleibtText() {
    const QString profil = QStringLiteral("<b>Ben</b> & <img src=\"x\">");
    const QString html = lernstandHtml(beispiel(), profil, datum);
    QVERIFY(!html.contains(QStringLiteral("<b>Ben")));
    QVERIFY(!html.contains(QStringLiteral("<img")));

    const QString text = gespeichert(beispiel(), profil);
    QVERIFY2(text.startsWith(QStringLiteral("Lernstand von ") + profil + QStringLiteral(" – ")),
             qPrintable(text));
}

void TestLernstandDokument::ohneEintraege() {
    const QString text = gespeichert(Auswertung{}, QStringLiteral("Mia"));
    QCOMPARE(text, QStringLiteral("Lernstand von Mia – 16. Dezember 2026 "
                                  "Bisher wurde noch keine Antwort aufgezeichnet."));
}

void TestLernstandDokument::dateiname_data() {
    QTest::addColumn<QString>("profil");
    QTest::addColumn<QString>("name");

    QTest::newRow("einfach") << "Mia"
                             << "Lernstand Mia 2026-12-16.pdf";
    QTest::newRow("Umlaut") << "Jörg Müller"
                            << "Lernstand Jörg Müller 2026-12-16.pdf";
    QTest::newRow("verbotene Zeichen") << "a/b\\c:d*e?f\"g<h>i|j"
                                       << "Lernstand a_b_c_d_e_f_g_h_i_j 2026-12-16.pdf";
    QTest::newRow("Steuerzeichen") << " Mia\tB\nC "
                                   << "Lernstand Mia_B_C 2026-12-16.pdf";
    QTest::newRow("leer") << ""
                          << "Lernstand 2026-12-16.pdf";
    QTest::newRow("nur Leerzeichen") << "   "
                                     << "Lernstand 2026-12-16.pdf";
    QTest::newRow("lang") << QString(300, QChar(0x00FC))
                          << "Lernstand " + QString(50, QChar(0x00FC)) + " 2026-12-16.pdf";
    QTest::newRow("lang, nicht geteilt")
        << QStringLiteral("x") + QStringLiteral("😀").repeated(30)
        << QStringLiteral("Lernstand x") + QStringLiteral("😀").repeated(24) + " 2026-12-16.pdf";
}

void TestLernstandDokument::dateiname() {
    QFETCH(QString, profil);
    QFETCH(QString, name);
    const QString vorschlag = lernstandDateiname(profil, datum);
    QCOMPARE(vorschlag, name);
    QVERIFY(vorschlag.toUtf8().size() <= 255);
}

QTEST_MAIN(TestLernstandDokument)
#include "tst_lernstanddokument.moc"
