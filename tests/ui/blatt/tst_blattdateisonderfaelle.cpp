// Sheet files that are not what they seem: a FIFO in place of a recent file
// or of the automatic copy, and a saved task that has no result.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "Ablage.h"
#include "Dateiinhalt.h"
#include "Dialoge.h"
#include "Fenster.h"
#include "MitDatei.h"
#include "Teststart.h"
#include "blatt/Blattdatei.h"
#include "tests/ui/blatt/Blattbedienung.h"

using Rechenweg::Panel;

namespace {

QString sicherung() {
    return QDir(sicherungsordner()).filePath(QStringLiteral("Sicherung.quotano"));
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

}  // namespace

class TestBlattdateiSonderfaelle : public QObject {
    Q_OBJECT
private slots:
    void init() { raeumeAuf(); }

    void fifoAlsZuletztGeoeffnet();
    void fifoAlsSicherung();
    void aufgabeOhneErgebnis();
};

// The entry was a sheet when the menu was filled; now a FIFO lies there.
void TestBlattdateiSonderfaelle::fifoAlsZuletztGeoeffnet() {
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
void TestBlattdateiSonderfaelle::fifoAlsSicherung() {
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
void TestBlattdateiSonderfaelle::aufgabeOhneErgebnis() {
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
    return starteMitRechenweg<TestBlattdateiSonderfaelle>(argc, argv);
}

#include "tst_blattdateisonderfaelle.moc"
