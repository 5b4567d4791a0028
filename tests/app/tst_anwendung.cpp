#include <sys/resource.h>

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "app/Anwendung.h"
#include "blatt/Blattdatei.h"
#include "engine/ByteCode.h"
#include "tests/ui/Dateiinhalt.h"
#include "ui/blatt/Blattablage.h"

namespace {

// Throws from its event handler on QEvent::User and counts every other
// user event it receives.
class Werfer : public QObject {
public:
    explicit Werfer(bool standardAusnahme) : standardAusnahme(standardAusnahme) {}
    int weitere = 0;

protected:
    bool event(QEvent* ereignis) override {
        if (ereignis->type() == QEvent::User) {
            if (standardAusnahme) throw std::overflow_error("Division durch Null");
            throw 42;
        }
        // The throwing type itself does not get this far; QEvent::User + 1 does and is counted.
        if (ereignis->type() > QEvent::User) {
            ++weitere;
            return true;
        }
        return QObject::event(ereignis);
    }

private:
    bool standardAusnahme;
};

const char* const Grenzschalter = "--speichere-ueber-die-dateigrenze";
constexpr rlim_t Dateigrenze = 16 * 1024;

Blatt::Aufgabenblatt kleinesBlatt() {
    Blatt::Aufgabenblatt blatt;
    blatt.fuegeHinzu({Rechenweg::Panel::Kuerzen, {"12", "18"}});
    return blatt;
}

// The child: under a limit of the file size, with SIGXFSZ as the system
// sets it, saves a sheet of 1000 rows over the small one in `argv[2]` and
// waits for its automatic copy to fail; prints what it was told.
int speichereUeberDieGrenze(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_DFL);
    QStandardPaths::setTestModeEnabled(true);
    Anwendung anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuotanoTest"));
    MeinParserXY_Math::TermEngine engine;
    QWidget fenster;
    Blatt::Aufgabenblatt blatt;
    Blattablage ablage(fenster, blatt, engine);
    if (!ablage.oeffne(QString::fromLocal8Bit(argv[2]))) return 1;
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    grenze.rlim_cur = Dateigrenze;
    if (setrlimit(RLIMIT_FSIZE, &grenze) != 0) return 1;
    while (blatt.zeilen().size() < Blatt::GroessteZeilenzahl)
        blatt.fuegeHinzu({Rechenweg::Panel::Addieren, {"1", "6", "1", "3"}});
    ablage.blattGeaendert();

    QTimer beantworter;
    QObject::connect(&beantworter, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("%s\n",
                        qUtf8Printable(box->windowTitle() + QStringLiteral(": ") + box->text()));
            box->accept();
        }
    });
    beantworter.start(10);
    std::printf("%s\n", ablage.speichere() ? "gespeichert" : "nicht gespeichert");
    if (!QTest::qWaitFor([&ablage] { return !ablage.sicherungsfehler().isEmpty(); }, 20000))
        return 1;
    std::printf("Sicherung: %s\n", qUtf8Printable(ablage.sicherungsfehler()));
    ablage.schliesse();
    return 0;
}

}  // namespace

class TstAnwendung : public QObject {
    Q_OBJECT
private slots:
    void ausnahmeWirdGemeldetUndDieSchleifeLaeuftWeiter_data();
    void ausnahmeWirdGemeldetUndDieSchleifeLaeuftWeiter();
    void dateigrenzeBeendetNichts();
};

void TstAnwendung::ausnahmeWirdGemeldetUndDieSchleifeLaeuftWeiter_data() {
    QTest::addColumn<bool>("standardAusnahme");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("std::exception") << true << QStringLiteral("Division durch Null");
    // Here an int is thrown, which is no std::exception and has no text to show, so the general
    // message is expected.
    QTest::newRow("andere Ausnahme") << false << QStringLiteral("Unbekannter Fehler.");
}

void TstAnwendung::ausnahmeWirdGemeldetUndDieSchleifeLaeuftWeiter() {
    QFETCH(bool, standardAusnahme);
    QFETCH(QString, meldung);
    Werfer werfer(standardAusnahme);

    // Answers the report as soon as it is shown.
    QString gemeldet;
    QTimer beantworter;
    connect(&beantworter, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gemeldet = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    // Polls every 10 ms, because the box appears only while QTRY_COMPARE below is running the
    // event loop.
    beantworter.start(10);

    QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
    QTRY_COMPARE(gemeldet, meldung);

    QCoreApplication::postEvent(&werfer, new QEvent(QEvent::Type(QEvent::User + 1)));
    QTRY_COMPARE(werfer.weitere, 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Beyond a limit of the file size (ulimit -f) saving and the automatic copy
// fail as on a full disk, are reported, and the program goes on.
void TstAnwendung::dateigrenzeBeendetNichts() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    const QByteArray klein = QByteArray::fromStdString(Blatt::alsJson(kleinesBlatt()));
    QVERIFY(schreibe(pfad, klein));
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Grenzschalter), pfad});
    QVERIFY(kind.waitForFinished(60000));

    QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kind.exitCode(), 0);
    const QStringList gesagt = QString::fromUtf8(kind.readAllStandardOutput()).split('\n');
    QCOMPARE(gesagt.size(), 4);
    QVERIFY2(gesagt[0].startsWith(
                 QStringLiteral("Speichern nicht möglich: Die Datei „%1“ konnte nicht gespeichert "
                                "werden.")
                     .arg(QDir::toNativeSeparators(pfad))),
             qPrintable(gesagt[0]));
    QCOMPARE(gesagt[1], QStringLiteral("nicht gespeichert"));
    QVERIFY2(gesagt[2].startsWith(QStringLiteral("Sicherung: Die Datei „")) &&
                 gesagt[2].contains(QStringLiteral("“ konnte nicht gespeichert werden.")),
             qPrintable(gesagt[2]));
    QCOMPARE(inhaltVon(pfad), klein);
}

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], Grenzschalter) == 0)
        return speichereUeberDieGrenze(argc, argv);
    Anwendung anwendung(argc, argv);
    TstAnwendung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_anwendung.moc"
