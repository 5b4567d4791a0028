// Reading aloud without a speech output or without a sound output: the
// button disabled and saying why, and the speech log that tells of it.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <chrono>

#include "Teststart.h"
#include "Vorlesen.h"
#include "ui/rechenweg/SprachausgabeProtokoll.h"

using namespace std::chrono_literals;

class TstVorlesenOhneTon : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }

    void ohneSprachausgabeAbgeschaltet();
    void ohneTonausgangHaeltAnUndSagtEs_data();
    void ohneTonausgangHaeltAnUndSagtEs();
    void protokollMeldetFehlendenTonausgang();
};

// Without a speech output the button is disabled and says why; F3 does
// nothing. An output that fails while reading stops it the same way.
void TstVorlesenOhneTon::ohneSprachausgabeAbgeschaltet() {
    const QString fehlt =
        QStringLiteral("Vorlesen geht nicht: Es ist keine Sprachausgabe installiert.");
    Vorlesen f;
    QVERIFY(f.oeffne(fehlt));
    QVERIFY(!f.knopf()->isEnabled());
    QCOMPARE(f.knopf()->toolTip(), fehlt);
    f.druecke(Qt::Key_F3);
    QVERIFY(f.aufnahme->gesagt.isEmpty());

    Vorlesen g;
    QVERIFY(g.oeffne());
    g.druecke(Qt::Key_F3);
    QCOMPARE(g.aufnahme->gesagt.size(), 1);
    g.aufnahme->stoere(QStringLiteral("Die Sprachausgabe meldet einen Fehler: kaputt"));
    QCOMPARE(g.knopf()->text(), QStringLiteral("Vorlesen"));
    QVERIFY(!g.knopf()->isEnabled());
    QVERIFY(g.knopf()->toolTip().endsWith("kaputt"));
    QCOMPARE(g.ansicht().hervorgehoben(), -1);
    g.aufnahme->fertigGesprochen();
    QCOMPARE(g.aufnahme->gesagt.size(), 1);
}

void TstVorlesenOhneTon::ohneTonausgangHaeltAnUndSagtEs_data() {
    QTest::addColumn<bool>("stumm");
    QTest::newRow("bleibt stumm") << true;
    QTest::newRow("Sprachausgabe meldet es") << false;
}

// A voice that never starts to sound within the start time, or that tells
// of no sound output, stops the reading: the button says why, a message
// shows it beside the button, and the verdict's step is marked again. A
// voice that starts in time is never stopped by the start time.
void TstVorlesenOhneTon::ohneTonausgangHaeltAnUndSagtEs() {
    QFETCH(bool, stumm);
    Vorlesen f;
    QVERIFY(f.oeffne());
    f.rechenweg().vorleser().setzeStartzeit(1ms);
    f.pruefe("2", "5");
    const int markiert = f.ansicht().hervorgehoben();
    QVERIFY(markiert > 0);

    f.druecke(Qt::Key_F3);
    QTest::qWait(20);
    QCOMPARE(f.knopf()->text(), QStringLiteral("Anhalten"));
    f.aufnahme->fertigGesprochen();
    QCOMPARE(f.aufnahme->gesagt.size(), 2);
    f.druecke(Qt::Key_F3);
    QCOMPARE(f.ansicht().hervorgehoben(), markiert);
    QVERIFY(f.knopf()->isEnabled());

    f.aufnahme->stumm = stumm;
    f.rechenweg().vorleser().setzeStartzeit(100ms);
    f.druecke(Qt::Key_F3);
    QCOMPARE(f.knopf()->text(), QStringLiteral("Anhalten"));
    QCOMPARE(f.ansicht().hervorgehoben(), 0);
    if (!stumm) f.aufnahme->stoere(Sprecher::KeinTonausgang);
    QTRY_COMPARE(f.knopf()->text(), QStringLiteral("Vorlesen"));
    const QString meldung = QStringLiteral("Vorlesen geht nicht: Es ist kein Tonausgang da.");
    QCOMPARE(f.knopf()->toolTip(), meldung);
    QVERIFY(!f.knopf()->isEnabled());
    QCOMPARE(QToolTip::text(), meldung);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(f.ansicht().hervorgehoben(), markiert);
    QCOMPARE(f.aufnahme->angehalten, stumm ? 2 : 1);
    // A voice that gives up later does not change the reason told.
    if (stumm) f.aufnahme->stoere(QStringLiteral("Die Sprachausgabe antwortet nicht."));
    QCOMPARE(f.knopf()->toolTip(), meldung);

    f.druecke(Qt::Key_F3);
    f.aufnahme->fertigGesprochen();
    QCOMPARE(f.aufnahme->gesagt.size(), 3);
    QToolTip::hideText();
}

// speech-dispatcher's log tells of a sound output that did not open only
// when it was written after the mark, in any of its log files.
void TstVorlesenOhneTon::protokollMeldetFehlendenTonausgang() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const auto schreibe = [&](const char* name, const QByteArray& zeilen,
                              QIODevice::OpenMode art = QIODevice::Append) {
        QFile datei(ordner.filePath(QString::fromLatin1(name)));
        QVERIFY(datei.open(art));
        datei.write(zeilen);
    };
    const QByteArray server = "speechd: Opening audio failed: Couldn't open pulse plugin\n";
    schreibe("speech-dispatcher.log", "speechd: started\n" + server);
    schreibe("notizen.txt", "");
    SprachausgabeProtokoll protokoll(ordner.path());
    QVERIFY(protokoll.ohneTonausgang());
    protokoll.merke();
    QVERIFY(!protokoll.ohneTonausgang());
    schreibe("speech-dispatcher.log", "speechd: LINE here:|200 OK VOICE LIST SENT|\n");
    schreibe("notizen.txt", server);
    QVERIFY(!protokoll.ohneTonausgang());
    schreibe("speech-dispatcher.log", server);
    QVERIFY(protokoll.ohneTonausgang());

    protokoll.merke();
    schreibe("espeak-ng.log", "Opening sound device failed. Reason: none.\n");
    QVERIFY(protokoll.ohneTonausgang());
    protokoll.merke();
    schreibe("speech-dispatcher.log", server, QIODevice::WriteOnly | QIODevice::Truncate);
    QVERIFY(protokoll.ohneTonausgang());
}

int main(int argc, char** argv) { return starteMitRechenweg<TstVorlesenOhneTon>(argc, argv); }

#include "tst_vorlesenohneton.moc"
