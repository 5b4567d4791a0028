#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "Ablage.h"
#include "Dateiinhalt.h"
#include "Dialoge.h"
#include "Fenster.h"
#include "Teststart.h"
#include "blatt/Blattdatei.h"
#include "ui/blatt/Blattablage.h"

// The automatic copy of the sheet in the data folder: written after changes,
// offered after an unexpected end, kept aside when it cannot be read, one
// per running program.

namespace {

QString imOrdner(const QString& name) { return QDir(sicherungsordner()).filePath(name); }

// The automatic copies in the data folder (and sheets set aside), by name.
QStringList kopien() {
    return QDir(sicherungsordner())
        .entryList({QStringLiteral("Sicherung*.quotano")}, QDir::Files, QDir::Name);
}

// The name of the copy of this process's `n`-th Blattablage in a data folder
// that holds the copies of its earlier ones.
QString eigeneKopie(int n = 1) {
    const qint64 prozess = QCoreApplication::applicationPid();
    return n == 1 ? QStringLiteral("Sicherung-%1.quotano").arg(prozess)
                  : QStringLiteral("Sicherung-%1-%2.quotano").arg(prozess).arg(n);
}

// The file the sheet in the copy is kept in, as noted beside it.
QString herkunftVon(const QString& kopie) {
    return QString::fromUtf8(inhaltVon(imOrdner(kopie + QStringLiteral(".herkunft"))));
}

}  // namespace

class TstBlattablageSicherung : public QObject {
    Q_OBJECT
private slots:
    void init();
    void kopieFolgtDenAenderungen();
    void kopieWirdAngeboten_data();
    void kopieWirdAngeboten();
    void beschaedigteKopieBleibtErhalten();
    void kopieScheitertMitHinweis_data();
    void kopieScheitertMitHinweis();
    void jedesProgrammHatSeineKopie();
    void kopieEinesGetoetetenProgramms();
};

void TstBlattablageSicherung::init() { raeumeAuf(); }

// The copy follows the changes, with the file the sheet is kept in beside
// it, locked while its program runs; saving and a clean end remove it, the
// end of the object alone (as in a crash) leaves it, and no longer locked.
void TstBlattablageSicherung::kopieFolgtDenAenderungen() {
    const QString kopie = eigeneKopie();
    const QString sperre = kopie + QStringLiteral(".lock");
    const QString herkunft = kopie + QStringLiteral(".herkunft");
    QByteArray letzteKopie;
    {
        Ablage t;
        QVERIFY(t.speichereBeispiel());
        QCOMPARE(kopien(), QStringList());
        t.aendere();
        QTRY_COMPARE(kopien(), QStringList{kopie});
        QCOMPARE(inhaltVon(imOrdner(kopie)), alsDatei(t.blatt));
        QCOMPARE(herkunftVon(kopie), t.ablage.pfad());
        QVERIFY(QFileInfo::exists(imOrdner(sperre)));
        QVERIFY(!QSettings().contains("Aufgabenblatt/sicherungVon"));

        QVERIFY(t.ablage.speichere());
        QCOMPARE(QDir(sicherungsordner()).entryList(QDir::Files), QStringList{sperre});

        t.aendere("8");
        QTRY_COMPARE(kopien(), QStringList{kopie});
        t.ablage.schliesse();
        QCOMPARE(QDir(sicherungsordner()).entryList(QDir::Files), QStringList{sperre});

        // A sheet without a file: nothing noted beside the copy.
        t.erwarteMeldung(QStringLiteral("Nicht speichern"));
        QVERIFY(t.ablage.ersetze(beispielblatt()));
        t.aendere("10");
        QTRY_COMPARE(kopien(), QStringList{kopie});
        QVERIFY(!QFileInfo::exists(imOrdner(herkunft)));
        letzteKopie = alsDatei(t.blatt);
        t.aendere("12");
        QCOMPARE(t.dialoge.rest(), QString());
    }
    QCOMPARE(QDir(sicherungsordner()).entryList(QDir::Files), QStringList{kopie});
    QCOMPARE(inhaltVon(imOrdner(kopie)), letzteKopie);
}

void TstBlattablageSicherung::kopieWirdAngeboten_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("alteKopie");
    QTest::newRow("Wiederherstellen") << "Wiederherstellen" << false;
    QTest::newRow("Verwerfen") << "Verwerfen" << false;
    QTest::newRow("alte Kopie wiederherstellen") << "Wiederherstellen" << true;
    QTest::newRow("alte Kopie verwerfen") << "Verwerfen" << true;
}

// A run ends with a changed sheet and leaves its copy; the next run offers
// it once. So it does with the one copy "Sicherung.quotano" of earlier
// versions, whose file is noted in the settings.
void TstBlattablageSicherung::kopieWirdAngeboten() {
    QFETCH(QString, antwort);
    QFETCH(bool, alteKopie);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    const QString zurueckgelassen =
        imOrdner(alteKopie ? QStringLiteral("Sicherung.quotano") : eigeneKopie());
    Blatt::Aufgabenblatt verloren;
    if (alteKopie) {
        verloren = beispielblatt();
        verloren.setzeAntwort(1, {{"", "5", "6"}});
        QVERIFY(schreibe(pfad, alsDatei(beispielblatt())));
        QVERIFY(QDir().mkpath(sicherungsordner()));
        QVERIFY(schreibe(zurueckgelassen, alsDatei(verloren)));
        QSettings().setValue("Aufgabenblatt/sicherungVon", pfad);
    } else {
        Ablage t;
        QVERIFY(t.speichereBeispiel());
        QVERIFY(QFile::copy(t.ablage.pfad(), pfad));
        QVERIFY(t.ablage.oeffne(pfad));
        t.aendere();
        QTRY_VERIFY(QFileInfo::exists(zurueckgelassen));
        verloren = t.blatt;
    }
    const QString eigene = eigeneKopie(alteKopie ? 1 : 2);
    const QString gesichert = QFileInfo(zurueckgelassen).lastModified().toString("dd.MM.yyyy");
    QVERIFY(Blattablage::sicherungLiegtVor());

    Ablage t;
    QVERIFY(t.ablage.ersetze(beispielblatt()));
    QVERIFY(QFileInfo::exists(zurueckgelassen));
    QSignalSpy ersetzt(&t.ablage, &Blattablage::blattErsetzt);
    Meldung angebot;
    t.erwarteMeldung(antwort, &angebot);
    t.ablage.bieteWiederherstellungAn();

    QCOMPARE(angebot.titel, QStringLiteral("Aufgabenblatt"));
    QCOMPARE(angebot.text, QStringLiteral("Ein Aufgabenblatt wurde nach einem unerwarteten Ende "
                                          "des Programms automatisch gesichert."));
    QVERIFY2(angebot.info.contains(gesichert) &&
                 angebot.info.endsWith(QStringLiteral("Wiederherstellen?")),
             qPrintable(angebot.info));
    QVERIFY(!Blattablage::sicherungLiegtVor());
    if (antwort == QStringLiteral("Wiederherstellen")) {
        QCOMPARE(ersetzt.count(), 1);
        QVERIFY(Blatt::gleicherInhalt(t.blatt, verloren));
        QCOMPARE(t.ablage.pfad(), pfad);
        QVERIFY(t.ablage.geaendert());
        // At once in this program's copy, in place of the one it came from.
        QCOMPARE(kopien(), QStringList{eigene});
        QCOMPARE(inhaltVon(imOrdner(eigene)), alsDatei(verloren));
        QCOMPARE(herkunftVon(eigene), pfad);
        t.ablage.schliesse();
    } else {
        QCOMPARE(ersetzt.count(), 0);
        QVERIFY(Blatt::gleicherInhalt(t.blatt, beispielblatt()));
        QCOMPARE(t.ablage.pfad(), QString());
        QVERIFY(!t.ablage.geaendert());
    }
    QCOMPARE(kopien(), QStringList());
    QVERIFY(!QSettings().contains("Aufgabenblatt/sicherungVon"));
    Ablage danach;
    danach.ablage.bieteWiederherstellungAn();
    QCOMPARE(t.dialoge.rest(), QString());
    QCOMPARE(danach.dialoge.rest(), QString());
}

void TstBlattablageSicherung::beschaedigteKopieBleibtErhalten() {
    QVERIFY(QDir().mkpath(sicherungsordner()));
    QVERIFY(schreibe(imOrdner(QStringLiteral("Sicherung.quotano")), "kaputt"));
    Ablage t;
    QVERIFY(t.ablage.ersetze(beispielblatt()));

    Meldung gezeigt;
    t.erwarteMeldung(QStringLiteral("Wiederherstellen"));
    t.erwarteMeldung({}, &gezeigt);
    t.ablage.bieteWiederherstellungAn();

    const QStringList dateien = QDir(sicherungsordner()).entryList(QDir::Files);
    QCOMPARE(dateien.size(), 1);
    QVERIFY2(
        QRegularExpression(
            QStringLiteral(R"(^Sicherung beschädigt \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.quotano$)"))
            .match(dateien.first())
            .hasMatch(),
        qPrintable(dateien.first()));
    QCOMPARE(inhaltVon(QDir(sicherungsordner()).filePath(dateien.first())), QByteArray("kaputt"));
    QVERIFY2(gezeigt.text.contains(
                 QStringLiteral("„Sicherung.quotano“ ist keine Aufgabenblatt-Datei")) &&
                 gezeigt.text.contains(QStringLiteral("„%1“").arg(dateien.first())),
             qPrintable(gezeigt.text));
    QVERIFY(Blatt::gleicherInhalt(t.blatt, beispielblatt()));
    QVERIFY(!t.ablage.geaendert());
    QCOMPARE(t.dialoge.rest(), QString());
}

namespace {

int sicherungswarnungen = 0;

void zaehleWarnungen(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtWarningMsg && text.startsWith(QStringLiteral("Automatische Sicherung")))
        ++sicherungswarnungen;
}

}  // namespace

void TstBlattablageSicherung::kopieScheitertMitHinweis_data() {
    QTest::addColumn<bool>("ordnerIstDatei");  // else a folder in place of the copy
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Datenordner ist eine Datei")
        << true
        << QStringLiteral("Im Ordner „%1“ lässt sich keine Sicherung anlegen.")
               .arg(QDir::toNativeSeparators(sicherungsordner()));
    QTest::newRow("Ordner statt der Kopie")
        << false
        << QStringLiteral(
               "Die Datei „%1“ konnte nicht gespeichert werden. Unter diesem Namen "
               "gibt es schon einen Ordner.")
               .arg(QDir::toNativeSeparators(imOrdner(eigeneKopie())));
}

// The copy cannot be written: said once (one warning, one change of the
// notice), without a dialog, and tried again and again without a further
// change, until it works and the notice goes.
void TstBlattablageSicherung::kopieScheitertMitHinweis() {
    QFETCH(bool, ordnerIstDatei);
    QFETCH(QString, meldung);
    const QString kopie = imOrdner(eigeneKopie());
    if (ordnerIstDatei) {
        QVERIFY(QDir().mkpath(QFileInfo(sicherungsordner()).absolutePath()));
        QVERIFY(schreibe(sicherungsordner(), "kein Ordner"));
    }
    Ablage t;
    auto* uhr = t.ablage.findChild<QTimer*>();
    QVERIFY(uhr != nullptr);
    uhr->setInterval(20);
    t.blatt = beispielblatt();
    if (!ordnerIstDatei) {
        t.aendere("3");
        QTRY_VERIFY(QFileInfo::exists(kopie));
        QVERIFY(QFile::remove(kopie));
        QVERIFY(QDir().mkdir(kopie));
    }
    QSignalSpy hinweis(&t.ablage, &Blattablage::sicherungsfehlerGeaendert);
    QSignalSpy versuche(uhr, &QTimer::timeout);
    sicherungswarnungen = 0;
    const QtMessageHandler vorher = qInstallMessageHandler(zaehleWarnungen);
    t.aendere("4");
    const bool versucht = QTest::qWaitFor([&versuche] { return versuche.count() >= 3; });
    t.aendere("5");
    const bool weiterVersucht = QTest::qWaitFor([&versuche] { return versuche.count() >= 6; });
    qInstallMessageHandler(vorher);
    QVERIFY(versucht && weiterVersucht);
    QCOMPARE(sicherungswarnungen, 1);
    QCOMPARE(hinweis.count(), 1);
    QCOMPARE(t.ablage.sicherungsfehler(), meldung);

    if (ordnerIstDatei)
        QVERIFY(QFile::remove(sicherungsordner()));
    else
        QVERIFY(QDir().rmdir(kopie));
    QTRY_VERIFY(QFileInfo(kopie).isFile());
    QCOMPARE(inhaltVon(kopie), alsDatei(t.blatt));
    QCOMPARE(t.ablage.sicherungsfehler(), QString());
    QCOMPARE(hinweis.count(), 2);
    QCOMPARE(t.dialoge.rest(), QString());
}

// Two programs on one data folder beside the copy of one that ended
// unexpectedly: each running one keeps its own copy, offers only the copy
// left behind, and removes only its own.
void TstBlattablageSicherung::jedesProgrammHatSeineKopie() {
    const auto aendere = [](Ablage& t, const char* zaehler, const QString& kopie) {
        t.blatt = beispielblatt();
        t.aendere(zaehler);
        return QTest::qWaitFor([&] { return inhaltVon(imOrdner(kopie)) == alsDatei(t.blatt); });
    };
    {
        Ablage beendet;
        QVERIFY(aendere(beendet, "7", eigeneKopie(1)));
    }
    Ablage erstes;
    Ablage zweites;
    QVERIFY(aendere(erstes, "4", eigeneKopie(2)));
    QVERIFY(aendere(zweites, "8", eigeneKopie(3)));
    QVERIFY(Blattablage::sicherungLiegtVor());

    Meldung angebot;
    zweites.erwarteMeldung(QStringLiteral("Verwerfen"), &angebot);
    zweites.ablage.bieteWiederherstellungAn();
    QVERIFY(angebot.info.endsWith(QStringLiteral("Wiederherstellen?")));
    QCOMPARE(kopien(), (QStringList{eigeneKopie(2), eigeneKopie(3)}));
    QVERIFY(!Blattablage::sicherungLiegtVor());
    erstes.ablage.bieteWiederherstellungAn();
    Ablage drittes;
    drittes.ablage.bieteWiederherstellungAn();

    erstes.ablage.schliesse();
    QCOMPARE(kopien(), QStringList{eigeneKopie(3)});
    QCOMPARE(inhaltVon(imOrdner(eigeneKopie(3))), alsDatei(zweites.blatt));
    QCOMPARE(erstes.dialoge.rest(), QString());
    QCOMPARE(zweites.dialoge.rest(), QString());
    QCOMPARE(drittes.dialoge.rest(), QString());
}

namespace {

const char* const Kindschalter = "--sichere-und-warte";

// The child: opens the sheet, changes it, says so once its copy is written,
// and runs until it is killed.
int sichereUndWarte(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuotanoTest"));
    MeinParserXY_Math::TermEngine engine;
    QWidget fenster;
    Blatt::Aufgabenblatt blatt;
    Blattablage ablage(fenster, blatt, engine);
    if (!ablage.oeffne(QString::fromLocal8Bit(argv[2]))) return 1;
    blatt.setzeAntwort(1, {{"", "9", "6"}});
    ablage.blattGeaendert();
    const QString kopie = imOrdner(eigeneKopie());
    if (!QTest::qWaitFor([&kopie] { return QFileInfo::exists(kopie); }, 20000)) return 1;
    std::puts("gesichert");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

}  // namespace

// Another program's copy is left alone while it runs; killed, its copy is
// offered, with the file its sheet came from.
void TstBlattablageSicherung::kopieEinesGetoetetenProgramms() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    QVERIFY(schreibe(pfad, alsDatei(beispielblatt())));
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Kindschalter), pfad});
    QVERIFY(QTest::qWaitFor(
        [&kind] { return kind.canReadLine() || kind.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(kind.readLine(), QByteArray("gesichert\n"));
    const QStringList vomKind = kopien();
    QCOMPARE(vomKind.size(), 1);

    Ablage laufend;
    QVERIFY(!Blattablage::sicherungLiegtVor());
    laufend.ablage.bieteWiederherstellungAn();
    laufend.blatt = beispielblatt();
    laufend.aendere("8");
    QStringList beide{vomKind.first(), eigeneKopie()};
    beide.sort();
    QTRY_COMPARE(kopien(), beide);

    kind.kill();
    QVERIFY(kind.waitForFinished(30000));
    QVERIFY(Blattablage::sicherungLiegtVor());
    Ablage neu;
    neu.erwarteMeldung(QStringLiteral("Wiederherstellen"));
    neu.ablage.bieteWiederherstellungAn();
    Blatt::Aufgabenblatt erwartet = beispielblatt();
    erwartet.setzeAntwort(1, {{"", "9", "6"}});
    QVERIFY(Blatt::gleicherInhalt(neu.blatt, erwartet));
    QCOMPARE(neu.ablage.pfad(), pfad);
    QCOMPARE(kopien(), (QStringList{eigeneKopie(2), eigeneKopie()}));
    QCOMPARE(inhaltVon(imOrdner(eigeneKopie())), alsDatei(laufend.blatt));
    QCOMPARE(laufend.dialoge.rest(), QString());
    QCOMPARE(neu.dialoge.rest(), QString());
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], Kindschalter) == 0) return sichereUndWarte(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return starteMitRechenweg<TstBlattablageSicherung>(argc, argv);
}

#include "tst_blattablage_sicherung.moc"
