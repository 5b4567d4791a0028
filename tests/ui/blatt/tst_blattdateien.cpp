// The sheet's files as they are on disk: replaced or changed since they were
// opened, a FIFO in place of a file, tasks without a result.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "Dateiinhalt.h"
#include "Dialoge.h"
#include "Fenster.h"
#include "Teststart.h"
#include "blatt/Blattdatei.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "ui/blatt/Blattablage.h"

using Rechenweg::Panel;

namespace {

QString sicherungsordner() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString sicherung() {
    return QDir(sicherungsordner()).filePath(QStringLiteral("Sicherung.quotano"));
}

QByteArray alsDatei(const Blatt::Aufgabenblatt& blatt) {
    return QByteArray::fromStdString(Blatt::alsJson(blatt));
}

Blatt::Aufgabenblatt kuerzen(const char* zaehler, const char* nenner) {
    Blatt::Aufgabenblatt blatt;
    blatt.fuegeHinzu({Panel::Kuerzen, {zaehler, nenner}});
    return blatt;
}

// What a newer Quotano might write: more than this program knows.
const QByteArray NeueresFormat = R"({"art": "Quotano-Aufgabenblatt", "format": 3,
  "aufgaben": [{"panel": "Kuerzen", "felder": ["6", "8"], "notiz": "nur Format 3 kennt das"}],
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

// A FIFO at the path, watched: whoever opens it for reading waits there for
// a writer. The watch comes as that writer, so that such a test fails
// instead of hanging, and notes that the FIFO was opened.
class Fifowache {
public:
    explicit Fifowache(const QString& pfad) : pfad_(QFile::encodeName(pfad)) {
        angelegt_ = ::mkfifo(pfad_.constData(), 0600) == 0;
        faden_ = std::thread([this] { wache(); });
    }
    ~Fifowache() {
        ende_ = true;
        faden_.join();
    }
    Fifowache(const Fifowache&) = delete;
    Fifowache& operator=(const Fifowache&) = delete;

    bool angelegt() const { return angelegt_; }
    bool geoeffnet() const { return geoeffnet_; }

private:
    void wache() {
        while (!ende_) {
            // Fails at once while nobody has the FIFO open for reading.
            const int fd = ::open(pfad_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                geoeffnet_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QByteArray pfad_;
    bool angelegt_ = false;
    std::atomic<bool> ende_{false};
    std::atomic<bool> geoeffnet_{false};
    std::thread faden_;
};

struct Knopfwahl {
    Meldung meldung;
    QStringList knoepfe;
};

// Answers the coming message box with the button, noting what it showed.
void erwarteMeldung(Dialoge& dialoge, const QString& knopf, Knopfwahl* gezeigt = nullptr) {
    dialoge.erwarte<QMessageBox>([=](QMessageBox& box) {
        if (gezeigt) {
            gezeigt->meldung = liesAb(box);
            for (QAbstractButton* b : box.buttons()) gezeigt->knoepfe.append(b->text());
        }
        if (knopf == QStringLiteral("Escape"))
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            klickeKnopf(box, knopf);
    });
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

// The sheet window with a file in the recent list.
struct MitDatei : MitBlatt {
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    Dialoge dialoge;

    // "Zuletzt geöffnet", its first entry, by keys.
    void oeffneZuletzt() {
        taste(Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Z);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title() ==
                    QStringLiteral("&Zuletzt geöffnet"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
    }
};

constexpr const char* Ueberschreiben = "Überschreiben";
constexpr const char* AndererName = "Unter anderem Namen speichern…";
constexpr const char* Abbrechen = "Abbrechen";

}  // namespace

class TestBlattdateien : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings().clear();
        QDir(sicherungsordner()).removeRecursively();
    }

    void geaenderteDateiVorDemSpeichern_data();
    void geaenderteDateiVorDemSpeichern();
    void wiederhergestelltesBlattVorDemSpeichern_data();
    void wiederhergestelltesBlattVorDemSpeichern();
    void fifoAlsZuletztGeoeffnet();
    void fifoAlsSicherung();
    void aufgabeOhneErgebnis();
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
                                "gespeichert (Format 3, dieses Programm schreibt Format 2). Beim "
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

// The entry was a sheet when the menu was filled; now a FIFO lies there.
void TestBlattdateien::fifoAlsZuletztGeoeffnet() {
    MitDatei f;
    QVERIFY(schreibe(f.pfad, alsDatei(kuerzen("6", "8"))));
    QSettings().setValue(QStringLiteral("Aufgabenblatt/zuletzt"), QStringList{f.pfad});
    QVERIFY(f.oeffneBlatt());
    QVERIFY(QFile::remove(f.pfad));
    const Fifowache fifo(f.pfad);
    QVERIFY(fifo.angelegt());

    Knopfwahl gezeigt;
    erwarteMeldung(f.dialoge, {}, &gezeigt);
    f.oeffneZuletzt();
    QTRY_COMPARE(gezeigt.meldung.titel, QStringLiteral("Öffnen nicht möglich"));
    QCOMPARE(gezeigt.meldung.text,
             QStringLiteral("„Blatt.quotano“ ist keine Aufgabenblatt-Datei (keine gewöhnliche "
                            "Datei)."));
    QVERIFY(!fifo.geoeffnet());
    QCOMPARE(f.liste().anzahl(), 0);
    QVERIFY(!f.blatt().findChild<QMenu*>(QStringLiteral("menuZuletzt"))->isEnabled());
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    aktiviere(f.blatt());
    f.tippeAufgabe(0, {"6", "8"});
    QCOMPARE(f.liste().anzahl(), 1);
    QCOMPARE(f.dialoge.rest(), QString());
}

// A FIFO in place of the automatic copy, offered at the start.
void TestBlattdateien::fifoAlsSicherung() {
    QVERIFY(QDir().mkpath(sicherungsordner()));
    const Fifowache fifo(sicherung());
    QVERIFY(fifo.angelegt());
    MitBlatt f;
    Dialoge dialoge;
    Knopfwahl gezeigt;
    erwarteMeldung(dialoge, QStringLiteral("Wiederherstellen"));
    erwarteMeldung(dialoge, {}, &gezeigt);
    QVERIFY(f.oeffneBlatt());
    QTRY_COMPARE(gezeigt.meldung.titel, QStringLiteral("Wiederherstellen nicht möglich"));
    QVERIFY2(gezeigt.meldung.text.contains(QStringLiteral(
                 "„Sicherung.quotano“ ist keine Aufgabenblatt-Datei (keine gewöhnliche Datei).")),
             qPrintable(gezeigt.meldung.text));
    QVERIFY(!fifo.geoeffnet());
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    aktiviere(f.blatt());
    f.tippeAufgabe(0, {"6", "8"});
    QCOMPARE(f.liste().anzahl(), 1);
    QCOMPARE(dialoge.rest(), QString());
}

// A file with a task the sheet refuses when typed: the row says so, the rest
// of the sheet works, and saving keeps the task.
void TestBlattdateien::aufgabeOhneErgebnis() {
    MitDatei f;
    Blatt::Aufgabenblatt gespeichert = kuerzen("3", "0");
    gespeichert.fuegeHinzu({Panel::Kuerzen, {"6", "8"}});
    QVERIFY(schreibe(f.pfad, alsDatei(gespeichert)));
    QSettings().setValue(QStringLiteral("Aufgabenblatt/zuletzt"), QStringList{f.pfad});
    QVERIFY(f.oeffneBlatt());
    f.oeffneZuletzt();
    QTRY_COMPARE(f.liste().anzahl(), 2);

    const QString grund = QStringLiteral(
        "Die Aufgabe hat kein Ergebnis. Ein Nenner ist 0, durch 0 kann man nicht teilen.");
    QCOMPARE(f.zeile(0).urteil().text(), QStringLiteral("– Nicht prüfbar"));
    QCOMPARE(f.zeile(0).urteil().toolTip(), grund);
    QCOMPARE(vorgelesen(&f.zeile(0).urteil(), QAccessible::Name),
             QStringLiteral("Aufgabe 1: Nicht prüfbar"));
    QCOMPARE(f.zeile(1).urteil().text(), QString());

    klicke(f.zeile(0).felder()[1]);
    tasten("1");
    QCOMPARE(f.zeile(0).urteil().text(), QStringLiteral("– Nicht prüfbar"));
    klicke(f.zeile(1).felder()[1]);
    tasten("3");
    taste(Qt::Key_Tab);
    tasten("4");
    taste(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(f.zeile(1).urteil().text(), QStringLiteral("✓ Richtig"));
    QCOMPARE(f.zeile(0).urteil().text(), QStringLiteral("– Nicht prüfbar"));
    QCOMPARE(f.zeile(0).urteil().toolTip(), grund);
    QCOMPARE(f.zusammenfassung(), QStringLiteral("1 von 2 richtig, 1 nicht prüfbar"));

    taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.blatt().isWindowModified());
    gespeichert.setzeAntwort(0, {{"", "1", ""}});
    gespeichert.setzeAntwort(1, {{"", "3", "4"}});
    QCOMPARE(inhaltVon(f.pfad), alsDatei(gespeichert));
    QCOMPARE(f.dialoge.rest(), QString());
}

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return starteMitRechenweg<TestBlattdateien>(argc, argv);
}

#include "tst_blattdateien.moc"
