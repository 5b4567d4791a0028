// Saving a sheet whose file changed on disk since it was opened: replaced,
// changed in place with its old size and time, or written by a newer Quotano,
// also when the sheet came back from the automatic copy.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "Ablage.h"
#include "Dateiinhalt.h"
#include "Dialoge.h"
#include "Fenster.h"
#include "MitDatei.h"
#include "Teststart.h"
#include "blatt/Blattdatei.h"
#include "ui/blatt/Blattablage.h"

namespace {

// What a newer Quotano might write: more than this program knows.
const QByteArray NeueresFormat = R"({"art": "Quotano-Aufgabenblatt", "format": 4,
  "aufgaben": [{"panel": "Kuerzen", "felder": ["6", "8"], "notiz": "nur Format 4 kennt das"}],
  "lehrkraft": {"name": "Frau Berg"}})";

// Puts the text in place of the file as another program saves: a new file
// renamed over the old one.
bool ersetze(const QString& pfad, const QByteArray& text) {
    const QString neu = pfad + QStringLiteral(".neu");
    return schreibe(neu, text) && QFile::remove(pfad) && QFile::rename(neu, pfad);
}

// Changes one byte of the file in place and gives it its old time again, so
// that only its content tells.
bool aendereHeimlich(const QString& pfad) {
    const QDateTime zeit = QFileInfo(pfad).lastModified();
    QByteArray text = inhaltVon(pfad);
    const qsizetype stelle = text.indexOf("\"8\"");
    if (stelle < 0) return false;
    text[stelle + 1] = '9';
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadWrite) || datei.write(text) != text.size() || !datei.flush())
        return false;
    return datei.setFileTime(zeit, QFileDevice::FileModificationTime);
}

// Answers the coming file dialog with the name typed in the folder.
void erwarteDateidialog(Dialoge& dialoge, const QString& ordner, const QString& name) {
    dialoge.erwarte<QFileDialog>([=](QFileDialog& dialog) {
        dialog.setDirectory(ordner);
        auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        feld->setFocus();
        tippe(feld, name);
        QTest::keyClick(feld, Qt::Key_Return);
    });
}

constexpr const char* Ueberschreiben = "Überschreiben";
constexpr const char* AndererName = "Unter anderem Namen speichern…";
constexpr const char* Abbrechen = "Abbrechen";

}  // namespace

class TestBlattdateien : public QObject {
    Q_OBJECT
private slots:
    void init() { raeumeAuf(); }

    void geaenderteDateiVorDemSpeichern_data();
    void geaenderteDateiVorDemSpeichern();
    void wiederhergestelltesBlattVorDemSpeichern_data();
    void wiederhergestelltesBlattVorDemSpeichern();
};

void TestBlattdateien::geaenderteDateiVorDemSpeichern_data() {
    QTest::addColumn<QString>("aenderung");  // "ersetzt", "heimlich" or none
    QTest::addColumn<QByteArray>("neu");     // the text put in place of the file
    QTest::addColumn<QString>("frage");      // empty: saved without a question
    QTest::addColumn<QStringList>("knoepfe");
    QTest::addColumn<QString>("antwort");
    const QStringList drei{Ueberschreiben, AndererName, Abbrechen};
    const QStringList zwei{AndererName, Abbrechen};
    const QString veraendert =
        QStringLiteral("Die Datei wurde inzwischen verändert. Überschreiben?");
    const QString neuer = QStringLiteral("„Blatt.quotano“ wird nicht überschrieben.");
    const QByteArray anderes = alsDatei(kuerzen("10", "15"));
    QTest::newRow("unverändert") << "" << QByteArray() << "" << QStringList() << "";
    QTest::newRow("neueres Format, Abbrechen")
        << "ersetzt" << NeueresFormat << neuer << zwei << Abbrechen;
    QTest::newRow("neueres Format, Escape")
        << "ersetzt" << NeueresFormat << neuer << zwei << "Escape";
    QTest::newRow("neueres Format, anderer Name")
        << "ersetzt" << NeueresFormat << neuer << zwei << AndererName;
    QTest::newRow("ersetzt, Abbrechen") << "ersetzt" << anderes << veraendert << drei << Abbrechen;
    QTest::newRow("ersetzt, Überschreiben")
        << "ersetzt" << anderes << veraendert << drei << Ueberschreiben;
    QTest::newRow("ersetzt, anderer Name")
        << "ersetzt" << anderes << veraendert << drei << AndererName;
    QTest::newRow("gleiche Größe und Zeit, Abbrechen")
        << "heimlich" << QByteArray() << veraendert << drei << Abbrechen;
}

// Open a sheet, type, the file changes on disk, Ctrl+S.
void TestBlattdateien::geaenderteDateiVorDemSpeichern() {
    QFETCH(QString, aenderung);
    QFETCH(QByteArray, neu);
    QFETCH(QString, frage);
    QFETCH(QStringList, knoepfe);
    QFETCH(QString, antwort);
    MitDatei f;
    QVERIFY(schreibe(f.pfad, alsDatei(kuerzen("6", "8"))));
    QSettings().setValue(QStringLiteral("Aufgabenblatt/zuletzt"), QStringList{f.pfad});
    QVERIFY(f.oeffneBlatt());
    f.oeffneZuletzt();
    QTRY_COMPARE(f.liste().anzahl(), 1);
    klicke(f.zeile(0).felder()[1]);
    tasten("3");
    QVERIFY(f.blatt().isWindowModified());
    if (aenderung == QStringLiteral("ersetzt")) QVERIFY(ersetze(f.pfad, neu));
    if (aenderung == QStringLiteral("heimlich")) QVERIFY(aendereHeimlich(f.pfad));
    const QByteArray aufDerPlatte = inhaltVon(f.pfad);

    Knopfwahl gezeigt;
    if (!frage.isEmpty()) erwarteMeldung(f.dialoge, antwort, &gezeigt);
    const QString kopie = f.ordner.filePath(QStringLiteral("Kopie.quotano"));
    if (antwort == AndererName) erwarteDateidialog(f.dialoge, f.ordner.path(), "Kopie");
    taste(Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(f.dialoge.rest(), QString());
    QCOMPARE(gezeigt.meldung.text, frage);
    gezeigt.knoepfe.sort();
    knoepfe.sort();
    QCOMPARE(gezeigt.knoepfe, knoepfe);
    if (!frage.isEmpty()) QCOMPARE(gezeigt.meldung.vorgabe, QString(AndererName));
    if (frage.contains(QStringLiteral("nicht überschrieben")))
        QCOMPARE(gezeigt.meldung.info,
                 QStringLiteral("Die Datei wurde mit einer neueren Version von Quotano "
                                "gespeichert (Format 4, dieses Programm schreibt Format 3). Beim "
                                "Überschreiben ginge verloren, was nur die neuere Version "
                                "kennt."));
    Blatt::Aufgabenblatt getippt = kuerzen("6", "8");
    getippt.setzeAntwort(0, {{"", "3", ""}});
    const QByteArray meins = alsDatei(getippt);
    const bool gespeichert = frage.isEmpty() || antwort == Ueberschreiben || antwort == AndererName;
    const bool hierhin = frage.isEmpty() || antwort == Ueberschreiben;
    QCOMPARE(inhaltVon(f.pfad), hierhin ? meins : aufDerPlatte);
    QCOMPARE(QFileInfo::exists(kopie), antwort == AndererName);
    if (antwort == AndererName) QCOMPARE(inhaltVon(kopie), meins);
    QCOMPARE(f.blatt().isWindowModified(), !gespeichert);
    QCOMPARE(f.blatt().windowTitle(),
             QStringLiteral("Aufgabenblatt – %1[*]")
                 .arg(antwort == AndererName ? "Kopie.quotano" : "Blatt.quotano"));

    // What was just written is the file's new stand: typing and saving
    // again asks nothing.
    if (!gespeichert) return;
    aktiviere(f.blatt());
    klicke(f.zeile(0).felder()[2]);
    tasten("4");
    taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.blatt().isWindowModified());
    QCOMPARE(f.dialoge.rest(), QString());
}

void TestBlattdateien::wiederhergestelltesBlattVorDemSpeichern_data() {
    QTest::addColumn<QByteArray>("neu");  // null: the file stays as it was
    QTest::addColumn<QString>("frage");   // empty: saved without a question
    QTest::newRow("unverändert") << QByteArray() << "";
    QTest::newRow("neueres Format")
        << NeueresFormat << QStringLiteral("„Blatt.quotano“ wird nicht überschrieben.");
    QTest::newRow("ersetzt") << alsDatei(kuerzen("10", "15"))
                             << QStringLiteral(
                                    "Die Datei wurde inzwischen verändert. "
                                    "Überschreiben?");
}

// A run opens the file, changes the sheet and ends without saving; the file
// changes on disk; the next run recovers the sheet and saves it.
void TestBlattdateien::wiederhergestelltesBlattVorDemSpeichern() {
    QFETCH(QByteArray, neu);
    QFETCH(QString, frage);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    QVERIFY(schreibe(pfad, alsDatei(kuerzen("6", "8"))));
    MeinParserXY_Math::TermEngine engine;
    Blatt::Aufgabenblatt verloren;
    {
        QWidget fenster;
        Blatt::Aufgabenblatt blatt;
        Blattablage ablage(fenster, blatt, engine);
        QVERIFY(ablage.oeffne(pfad));
        blatt.setzeAntwort(0, {{"", "3", "4"}});
        ablage.blattGeaendert();
        QTRY_VERIFY(!QDir(sicherungsordner()).entryList({"*.quotano"}, QDir::Files).isEmpty());
        verloren = blatt;
    }
    if (!neu.isNull()) QVERIFY(ersetze(pfad, neu));
    const QByteArray aufDerPlatte = inhaltVon(pfad);

    QWidget fenster;
    fenster.show();
    Blatt::Aufgabenblatt blatt;
    Blattablage ablage(fenster, blatt, engine);
    Dialoge dialoge;
    erwarteMeldung(dialoge, QStringLiteral("Wiederherstellen"));
    ablage.bieteWiederherstellungAn();
    QVERIFY(Blatt::gleicherInhalt(blatt, verloren));
    QCOMPARE(ablage.pfad(), pfad);

    Knopfwahl gezeigt;
    if (!frage.isEmpty()) erwarteMeldung(dialoge, Abbrechen, &gezeigt);
    QCOMPARE(ablage.speichere(), frage.isEmpty());
    QCOMPARE(gezeigt.meldung.text, frage);
    QCOMPARE(inhaltVon(pfad), frage.isEmpty() ? alsDatei(verloren) : aufDerPlatte);
    QCOMPARE(dialoge.rest(), QString());
    ablage.schliesse();
}

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return starteMitRechenweg<TestBlattdateien>(argc, argv);
}

#include "tst_blattdateien.moc"
