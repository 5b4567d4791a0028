#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Dateiinhalt.h"
#include "ui/lernstand/Lernspeicher.h"

class TestLernspeicher : public QObject {
    Q_OBJECT

private slots:
    void nichtsVorDemErstenGebrauch();
    void aufzeichnenUndLesen();
    void verlaufLoeschen();
    void neuereVersionBleibtUnberuehrt();
    void beschaedigteDateiBeiseite_data();
    void beschaedigteDateiBeiseite();
    void unbrauchbareDateiBeiseite_data();
    void unbrauchbareDateiBeiseite();
    void logGehtMitBeiseite();
    void belegteDatei_data();
    void belegteDatei();
    void keinPlatz();
    void commitScheitert_data();
    void commitScheitert();
    void ordnerNichtAnlegbar();
    void nichtsVerlorenBeimAbsturz();
};

namespace {

using Rechenweg::Panel;
using Rechenweg::Urteil;

// Started with this and a file, the test program records the first example
// there and kills itself at once.
const char* const Absturzschalter = "--nimm-auf-und-stirb";

// Field texts as the engine and the pupil give them: Latin-1 "·" and "×",
// UTF-8 umlauts and quotes, SQL's quote and separator, nothing, a zero byte.
const std::vector<std::string> Feldtexte = {
    "3\xB7(4)", "2\xD7(5-1)", "Ä\"ö'ü;ß", "", std::string("1\0x", 3), "-17", "„x“",
};

// Every panel and verdict once or more, recorded newest first, at times past
// the 32-bit range, with empty lists among them.
std::vector<Lernstand::Eintrag> beispiele() {
    const Panel panels[] = {Panel::Kuerzen,         Panel::Erweitern,  Panel::GemischtZuBruch,
                            Panel::BruchZuGemischt, Panel::Addieren,   Panel::Subtrahieren,
                            Panel::Multiplizieren,  Panel::Dividieren, Panel::Term};
    const Urteil urteile[] = {Urteil::Richtig, Urteil::FastRichtig, Urteil::Falsch};
    std::vector<Lernstand::Eintrag> liste;
    for (int i = 0; i < 9; ++i) {
        Lernstand::Eintrag a{4'102'444'800 - 60 * i,
                             i % 2 ? "Jörg" : "Anna",
                             {panels[i], {}},
                             i % 4,
                             {},
                             urteile[i % 3],
                             {}};
        for (std::size_t f = 0; f < Rechenweg::feldanzahl(panels[i]); ++f)
            a.aufgabe.felder.push_back(Feldtexte[(i + f) % Feldtexte.size()]);
        if (i % 3) a.antwort.felder = {Feldtexte[i % Feldtexte.size()], "1", "12"};
        if (i % 2) a.fehlerbilder = {"Kehrwert", "Zähler „addiert“"};
        liste.push_back(a);
    }
    return liste;
}

// Every byte of the records, escaped, so that a difference shows where.
QByteArrayList beschreibe(const std::vector<Lernstand::Eintrag>& aufzeichnungen) {
    QByteArrayList zeilen;
    for (const Lernstand::Eintrag& a : aufzeichnungen) {
        QByteArray zeile = QByteArray::number(a.zeit) + ' ' +
                           QByteArray::fromStdString(a.profil).toPercentEncoding() + " Panel " +
                           QByteArray::number(static_cast<int>(a.aufgabe.panel)) + " Stufe " +
                           QByteArray::number(a.stufe) + " Urteil " +
                           QByteArray::number(static_cast<int>(a.urteil));
        for (const auto* liste : {&a.aufgabe.felder, &a.antwort.felder, &a.fehlerbilder}) {
            zeile += " |";
            for (const std::string& text : *liste)
                zeile += " [" + QByteArray::fromStdString(text).toPercentEncoding() + ']';
        }
        zeilen << zeile;
    }
    return zeilen;
}

std::vector<Lernstand::Eintrag> nachZeit(std::vector<Lernstand::Eintrag> liste,
                                         const std::string& profil) {
    std::erase_if(
        liste, [&](const Lernstand::Eintrag& a) { return !profil.empty() && a.profil != profil; });
    std::stable_sort(
        liste.begin(), liste.end(),
        [](const Lernstand::Eintrag& a, const Lernstand::Eintrag& b) { return a.zeit < b.zeit; });
    return liste;
}

// A connection of the test's own to the file, as another program would hold.
class Fremdzugriff {
public:
    explicit Fremdzugriff(const QString& pfad) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(pfad);
        db.open();
    }
    ~Fremdzugriff() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool fuehreAus(const QString& anweisung) {
        return QSqlQuery(QSqlDatabase::database(name_, false)).exec(anweisung);
    }

private:
    const QString name_ = QStringLiteral("Fremdzugriff");
};

// No file of the process may grow beyond `bytes` while it lives, as on a
// disk that is full; a write past it fails instead of ending the process.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grenze{bytes, vorher_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &grenze);
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit vorher_{};
    void (*signal_)(int) = nullptr;
};

QStringList beiseite(const QString& ordner, const QString& muster) {
    return QDir(ordner).entryList({muster}, QDir::Files, QDir::Name);
}

}  // namespace

void TestLernspeicher::nichtsVorDemErstenGebrauch() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("neu/Lernstand.sqlite"));
    {
        Lernspeicher speicher(pfad);
        QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("neu"))));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QVERIFY(speicher.verfuegbar());
        QVERIFY(QFileInfo::exists(pfad));
        QCOMPARE(speicher.meldung(), QString());
    }
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void TestLernspeicher::aufzeichnenUndLesen() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        Lernspeicher speicher(pfad);
        for (const Lernstand::Eintrag& a : beispiele()) QVERIFY(speicher.nimmAuf(a));
        Lernstand::Eintrag ungeprueft = beispiele().front();
        for (const Urteil urteil : {Urteil::NichtPruefbar, Urteil::Eingabefehler}) {
            ungeprueft.urteil = urteil;
            QVERIFY(!speicher.nimmAuf(ungeprueft));
        }
        Lernstand::Eintrag ohneProfil = beispiele().front();
        ohneProfil.profil.clear();
        QVERIFY(!speicher.nimmAuf(ohneProfil));
        QVERIFY(!speicher.legeProfilAn(QString()));
        QVERIFY(speicher.legeProfilAn(QStringLiteral("Carla")));
        QVERIFY(speicher.legeProfilAn(QStringLiteral("Anna")));
    }
    // As the next start of the program finds them.
    Lernspeicher speicher(pfad);
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe(nachZeit(beispiele(), "")));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QStringLiteral("Jörg"))),
             beschreibe(nachZeit(beispiele(), "Jörg")));
    QVERIFY(speicher.aufzeichnungen(QStringLiteral("Carla")).empty());
    QCOMPARE(speicher.profile(), QStringList({QStringLiteral("Anna"), QStringLiteral("Jörg"),
                                              QStringLiteral("Carla")}));
    QCOMPARE(speicher.meldung(), QString());
}

// The last answers recorded are Anna's; an answer recorded after her
// history is gone must not take over any of her texts.
void TestLernspeicher::verlaufLoeschen() {
    QTemporaryDir ordner;
    Lernspeicher speicher(ordner.filePath(QStringLiteral("Lernstand.sqlite")));
    for (const Lernstand::Eintrag& a : beispiele()) QVERIFY(speicher.nimmAuf(a));
    QCOMPARE(beispiele().back().profil, std::string("Anna"));

    QVERIFY(speicher.loescheVerlauf(QStringLiteral("Anna")));
    QVERIFY(speicher.aufzeichnungen(QStringLiteral("Anna")).empty());
    QCOMPARE(speicher.profile(), QStringList({QStringLiteral("Anna"), QStringLiteral("Jörg")}));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())),
             beschreibe(nachZeit(beispiele(), "Jörg")));

    Lernstand::Eintrag neu{4'200'000'000,   "Anna", {Panel::Term, {"1+1"}}, 0, {{"2"}},
                           Urteil::Richtig, {}};
    QVERIFY(speicher.nimmAuf(neu));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QStringLiteral("Anna"))), beschreibe({neu}));
}

void TestLernspeicher::neuereVersionBleibtUnberuehrt() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        Fremdzugriff neuer(pfad);
        QVERIFY(neuer.fuehreAus(QStringLiteral("CREATE TABLE answers (spaeter TEXT)")));
        QVERIFY(neuer.fuehreAus(QStringLiteral("INSERT INTO answers VALUES ('von morgen')")));
        QVERIFY(neuer.fuehreAus(QStringLiteral("PRAGMA user_version = 2")));
    }
    const QByteArray vorher = inhaltVon(pfad);

    Lernspeicher speicher(pfad);
    QVERIFY(!speicher.verfuegbar());
    QVERIFY(!speicher.nimmAuf(beispiele().front()));
    QVERIFY(speicher.aufzeichnungen(QString()).empty());
    QVERIFY(speicher.meldung().contains(QStringLiteral("neueren Version")));
    QVERIFY(speicher.meldung().contains(QDir::toNativeSeparators(pfad)));
    QCOMPARE(inhaltVon(pfad), vorher);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("Lernstand.sqlite")});
}

// A file of other bytes altogether, and a file of this program whose pages
// after the first were overwritten: SQLite opens the second and reads its
// version, only the quick check finds the damage.
void TestLernspeicher::beschaedigteDateiBeiseite_data() {
    QTest::addColumn<bool>("ausLernspeicher");
    QTest::newRow("fremde Bytes") << false;
    QTest::newRow("zerstörte Seiten") << true;
}

void TestLernspeicher::beschaedigteDateiBeiseite() {
    QFETCH(bool, ausLernspeicher);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    QByteArray inhalt;
    if (ausLernspeicher) {
        {
            Lernspeicher vorher(pfad);
            for (const Lernstand::Eintrag& a : beispiele()) QVERIFY(vorher.nimmAuf(a));
        }
        inhalt = inhaltVon(pfad);
        QVERIFY(inhalt.size() > 8192);
        for (qsizetype i = 4096; i < inhalt.size(); ++i) inhalt[i] = static_cast<char>(i * 37);
    } else {
        for (int i = 0; i < 5000; ++i) inhalt += static_cast<char>(i * 37 + 11);
    }
    QVERIFY(schreibe(pfad, inhalt));

    Lernspeicher speicher(pfad);
    QVERIFY(speicher.verfuegbar());
    const QStringList beiseite =
        QDir(ordner.path())
            .entryList({QStringLiteral("Lernstand beschädigt*.sqlite")}, QDir::Files);
    QCOMPARE(beiseite.size(), 1);
    QVERIFY2(QRegularExpression(
                 QStringLiteral(R"(^Lernstand beschädigt \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.sqlite$)"))
                 .match(beiseite.front())
                 .hasMatch(),
             qPrintable(beiseite.front()));
    QCOMPARE(inhaltVon(ordner.filePath(beiseite.front())), inhalt);
    QVERIFY(speicher.meldung().contains(beiseite.front()));

    // A new, empty file has taken the old one's place.
    QVERIFY(speicher.aufzeichnungen(QString()).empty());
    QVERIFY(speicher.nimmAuf(beispiele().front()));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({beispiele().front()}));
}

// Files SQLite opens and checks without a fault, which the program still
// cannot use: they are put aside as they are, before anything is written to
// them, and a new Lernstand begins, also when the table goes while the file
// is open.
void TestLernspeicher::unbrauchbareDateiBeiseite_data() {
    QTest::addColumn<QString>("anweisung");
    QTest::addColumn<QString>("muster");
    QTest::addColumn<QString>("grund");
    QTest::addColumn<bool>("schonOffen");
    const QString beschaedigt = QStringLiteral("Lernstand beschädigt *.sqlite");
    QTest::newRow("fremde SQLite-Datei") << QString() << QStringLiteral("Lernstand fremd *.sqlite")
                                         << QStringLiteral("kein Lernstand von Quotano") << false;
    for (const bool offen : {false, true}) {
        const char* wann = offen ? ", während sie offen ist" : "";
        QTest::newRow(qPrintable(QStringLiteral("Tabelle fehlt%1").arg(wann)))
            << QStringLiteral("DROP TABLE answer_texts") << beschaedigt
            << QStringLiteral("beschädigt") << offen;
        QTest::newRow(qPrintable(QStringLiteral("Spalte fehlt%1").arg(wann)))
            << QStringLiteral("ALTER TABLE answers RENAME COLUMN stufe TO level") << beschaedigt
            << QStringLiteral("beschädigt") << offen;
    }
}

void TestLernspeicher::unbrauchbareDateiBeiseite() {
    QFETCH(QString, anweisung);
    QFETCH(QString, muster);
    QFETCH(QString, grund);
    QFETCH(bool, schonOffen);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    const std::vector<Lernstand::Eintrag> b = beispiele();
    std::optional<Lernspeicher> offen;
    if (anweisung.isEmpty()) {
        Fremdzugriff fremd(pfad);
        QVERIFY(fremd.fuehreAus(QStringLiteral("CREATE TABLE kontakte (name TEXT)")));
        QVERIFY(fremd.fuehreAus(QStringLiteral("INSERT INTO kontakte VALUES ('Oma')")));
    } else {
        offen.emplace(pfad);
        QVERIFY(offen->nimmAuf(b[0]));
        if (!schonOffen) offen.reset();
        Fremdzugriff fremd(pfad);
        QVERIFY(fremd.fuehreAus(anweisung));
    }
    const QByteArray vorher = inhaltVon(pfad);

    Lernspeicher anderer(pfad);
    Lernspeicher& speicher = schonOffen ? *offen : anderer;
    if (schonOffen) QVERIFY(!speicher.nimmAuf(b[1]));
    QVERIFY(speicher.nimmAuf(b[2]));
    const QStringList weg = beiseite(ordner.path(), muster);
    QCOMPARE(weg.size(), 1);
    // Open here, the file has had its log folded in by this program.
    if (!schonOffen) QCOMPARE(inhaltVon(ordner.filePath(weg.front())), vorher);
    QVERIFY(speicher.meldung().contains(grund));
    QVERIFY(speicher.meldung().contains(weg.front()));
    QVERIFY(speicher.meldung().contains(QStringLiteral("beginnt neu")));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({b[2]}));
}

// The program died with its last answer in the log only; then the pages
// of the older answers in the file itself were damaged. The log goes aside
// with the file, and the new file starts empty instead of taking the old
// pages.
void TestLernspeicher::logGehtMitBeiseite() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        std::vector<Lernstand::Eintrag> aeltere;
        for (int i = 0; i < 40; ++i)
            for (Lernstand::Eintrag a : beispiele()) {
                a.zeit -= 1000 * i;
                aeltere.push_back(a);
            }
        Lernspeicher vorher(pfad);
        QVERIFY(vorher.nimmAuf(aeltere));
    }
    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(),
               {QString::fromLatin1(Absturzschalter), pfad});
    QVERIFY(kind.waitForFinished(30000));
    QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
    const QByteArray log = inhaltVon(pfad + QStringLiteral("-wal"));
    QVERIFY(log.size() > 4096);
    QVERIFY(QFileInfo::exists(pfad + QStringLiteral("-shm")));
    QByteArray datei = inhaltVon(pfad);
    QVERIFY(datei.size() > 16 * 4096);
    for (qsizetype i = 4096; i < datei.size(); ++i) datei[i] = static_cast<char>(i * 37 + 11);
    QVERIFY(schreibe(pfad, datei));

    Lernspeicher speicher(pfad);
    QVERIFY(speicher.verfuegbar());
    QVERIFY(speicher.aufzeichnungen(QString()).empty());
    const QStringList weg = beiseite(ordner.path(), QStringLiteral("Lernstand beschädigt *"));
    QCOMPARE(weg.size(), 3);
    QCOMPARE(inhaltVon(ordner.filePath(weg[0])), datei);
    QCOMPARE(weg[1], weg[0] + QStringLiteral("-shm"));
    QCOMPARE(weg[2], weg[0] + QStringLiteral("-wal"));
    QCOMPARE(inhaltVon(ordner.filePath(weg[2])), log);
    QVERIFY(speicher.nimmAuf(beispiele()[1]));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({beispiele()[1]}));
}

// Another program holds the file exclusively, once it is already open here
// and once before its first use; neither may pass for damage.
void TestLernspeicher::belegteDatei_data() {
    QTest::addColumn<bool>("schonOffen");
    QTest::newRow("schon geöffnet") << true;
    QTest::newRow("noch nicht geöffnet") << false;
}

void TestLernspeicher::belegteDatei() {
    QFETCH(bool, schonOffen);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    const std::vector<Lernstand::Eintrag> b = beispiele();
    Lernspeicher speicher(pfad);
    if (schonOffen) QVERIFY(speicher.nimmAuf(b[0]));
    {
        Fremdzugriff anderes(pfad);
        QVERIFY(anderes.fuehreAus(QStringLiteral("BEGIN EXCLUSIVE")));
        const QByteArray vorher = inhaltVon(pfad);
        QVERIFY(!speicher.nimmAuf(b[1]));
        QVERIFY(speicher.meldung().contains(QStringLiteral("belegt")));
        QVERIFY(speicher.meldung().contains(QDir::toNativeSeparators(pfad)));
        QCOMPARE(inhaltVon(pfad), vorher);
        QVERIFY(anderes.fuehreAus(QStringLiteral("ROLLBACK")));
    }
    QVERIFY(speicher.nimmAuf(b[1]));
    QCOMPARE(speicher.meldung(), QString());
    QCOMPARE(speicher.aufzeichnungen(QString()).size(), schonOffen ? 2u : 1u);
    QVERIFY(QDir(ordner.path()).entryList({QStringLiteral("Lernstand beschädigt*")}).isEmpty());
}

// On a full disk the file beside the log cannot grow as the file is first
// used; the next answer after space was made is recorded.
void TestLernspeicher::keinPlatz() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    Lernspeicher speicher(pfad);
    {
        const Dateigrenze voll(8192);
        QVERIFY(!speicher.nimmAuf(beispiele()[0]));
    }
    QVERIFY2(speicher.meldung().contains(QStringLiteral("nicht genug Platz")),
             qPrintable(speicher.meldung()));
    QVERIFY(speicher.meldung().contains(QDir::toNativeSeparators(pfad)));
    QVERIFY(!speicher.fuerDieseSitzungAus());
    QVERIFY(speicher.nimmAuf(beispiele()[1]));
    QCOMPARE(speicher.meldung(), QString());
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({beispiele()[1]}));
}

// The answer's rows are all written, then COMMIT fails: once because a
// deferred foreign key of another table is broken, once because the log
// cannot grow as it is written. The answer is not recorded, and the next one
// is.
void TestLernspeicher::commitScheitert_data() {
    QTest::addColumn<bool>("logVoll");
    QTest::newRow("aufgeschobener Fremdschlüssel") << false;
    QTest::newRow("Log kann nicht wachsen") << true;
}

void TestLernspeicher::commitScheitert() {
    QFETCH(bool, logVoll);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    const std::vector<Lernstand::Eintrag> b = beispiele();
    Lernspeicher speicher(pfad);
    QVERIFY(speicher.nimmAuf(b[0]));
    Fremdzugriff fremd(pfad);
    if (logVoll) {
        const Dateigrenze voll(
            static_cast<rlim_t>(QFileInfo(pfad + QStringLiteral("-wal")).size()));
        QVERIFY(!speicher.nimmAuf(b[1]));
    } else {
        for (const char* anweisung :
             {"CREATE TABLE eltern (id INTEGER PRIMARY KEY)",
              "CREATE TABLE wache (eltern INTEGER REFERENCES eltern(id) DEFERRABLE INITIALLY "
              "DEFERRED)",
              "CREATE TRIGGER beim_commit AFTER INSERT ON answers BEGIN INSERT INTO wache "
              "VALUES (1); END"})
            QVERIFY(fremd.fuehreAus(QString::fromLatin1(anweisung)));
        QVERIFY(!speicher.nimmAuf(b[1]));
        QVERIFY(fremd.fuehreAus(QStringLiteral("DROP TRIGGER beim_commit")));
    }
    QVERIFY(!speicher.meldung().isEmpty());
    QVERIFY(speicher.nimmAuf(b[2]));
    QCOMPARE(speicher.meldung(), QString());
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())),
             beschreibe(nachZeit({b[0], b[2]}, "")));
    QVERIFY(beiseite(ordner.path(), QStringLiteral("Lernstand *")).isEmpty());
}

void TestLernspeicher::ordnerNichtAnlegbar() {
    QTemporaryDir ordner;
    const QString imWeg = ordner.filePath(QStringLiteral("Lernstand"));
    QVERIFY(schreibe(imWeg, "keine Ordner"));
    Lernspeicher speicher(imWeg + QStringLiteral("/Lernstand.sqlite"));
    QVERIFY(!speicher.verfuegbar());
    QVERIFY(!speicher.nimmAuf(beispiele().front()));
    QVERIFY(speicher.profile().isEmpty());
    QVERIFY(speicher.meldung().contains(QDir::toNativeSeparators(imWeg)));
    QCOMPARE(inhaltVon(imWeg), QByteArray("keine Ordner"));

    QVERIFY(QFile::remove(imWeg));
    QVERIFY(speicher.nimmAuf(beispiele().front()));
    QCOMPARE(speicher.meldung(), QString());
}

// The answer is in the file as soon as nimmAuf returns, even when the
// program dies before it closes the file.
void TestLernspeicher::nichtsVerlorenBeimAbsturz() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(),
               {QString::fromLatin1(Absturzschalter), pfad});
    QVERIFY(kind.waitForFinished(30000));
    QCOMPARE(kind.exitStatus(), QProcess::CrashExit);

    Lernspeicher speicher(pfad);
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({beispiele().front()}));
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], Absturzschalter) == 0) {
        QCoreApplication anwendung(argc, argv);
        Lernspeicher speicher(QString::fromLocal8Bit(argv[2]));
        if (speicher.nimmAuf(beispiele().front())) std::raise(SIGKILL);
        return 1;
    }
    QCoreApplication anwendung(argc, argv);
    TestLernspeicher test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lernspeicher.moc"
