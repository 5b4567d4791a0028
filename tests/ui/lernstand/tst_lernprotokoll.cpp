#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include "ui/lernstand/Lernprotokoll.h"
#include "ui/lernstand/Lernspeicher.h"

using Rechenweg::Panel;
using Rechenweg::Urteil;

namespace {

const Rechenweg::Aufgabe Kuerze68{Panel::Kuerzen, {"6", "8"}};

Rechenweg::Antwort antwort(std::vector<std::string> felder) { return {std::move(felder)}; }

Rechenweg::Bewertung urteil(Urteil wie) {
    Rechenweg::Bewertung bewertung;
    bewertung.urteil = wie;
    if (wie != Urteil::Richtig) bewertung.fehlerbilder = {"nicht vollständig gekürzt"};
    return bewertung;
}

// The recorded answers of all profiles as "profile: answer fields".
QStringList gespeichert() {
    QStringList zeilen;
    for (const Lernstand::Eintrag& e : Lernspeicher().aufzeichnungen(QString())) {
        QStringList felder;
        for (const std::string& feld : e.antwort.felder) felder << QString::fromStdString(feld);
        zeilen << QString::fromStdString(e.profil) + QStringLiteral(": ") +
                      felder.join(QLatin1Char(' '));
    }
    return zeilen;
}

}  // namespace

class TestLernprotokoll : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    // The same answer checked again is recorded once, in this run and after
    // a restart; a changed answer, another person's or one after the
    // history was deleted is recorded.
    void jedeAntwortEinmal() {
        QWidget fenster;
        {
            Lernprotokoll protokoll(fenster);
            QSignalSpy aufgezeichnet(&protokoll, &Lernprotokoll::aufgezeichnet);
            protokoll.nimmAuf(Kuerze68, antwort({"", "6", "8"}), urteil(Urteil::Falsch), 0);
            protokoll.nimmAuf(Kuerze68, antwort({"", "6", "8"}), urteil(Urteil::Falsch), 0);
            QCOMPARE(aufgezeichnet.count(), 1);
            protokoll.nimmAuf(Kuerze68, antwort({"", "3", "4"}), urteil(Urteil::Richtig), 0);
            protokoll.nimmAuf(Kuerze68, antwort({"", "3", "4"}), urteil(Urteil::Richtig), 2);
            QCOMPARE(aufgezeichnet.count(), 2);
        }
        Lernprotokoll nachNeustart(fenster);
        nachNeustart.nimmAuf(Kuerze68, antwort({"", "3", "4"}), urteil(Urteil::Richtig), 0);
        QCOMPARE(gespeichert(), QStringList({"Ohne Namen:  6 8", "Ohne Namen:  3 4"}));

        nachNeustart.waehleProfil(QStringLiteral("Anna"));
        nachNeustart.nimmAuf(Kuerze68, antwort({"", "3", "4"}), urteil(Urteil::Richtig), 0);
        nachNeustart.nimmAuf(Kuerze68, antwort({"", "3", "4"}), urteil(Urteil::Richtig), 0);
        nachNeustart.waehleProfil(Lernprotokoll::OhneNamen);
        nachNeustart.nimmAuf(Kuerze68, antwort({"", "3", "4"}), urteil(Urteil::Richtig), 0);
        QCOMPARE(gespeichert(),
                 QStringList({"Ohne Namen:  6 8", "Ohne Namen:  3 4", "Anna:  3 4"}));

        // Going back to the first answer is a new answer.
        nachNeustart.nimmAuf(Kuerze68, antwort({"", "6", "8"}), urteil(Urteil::Falsch), 0);
        QCOMPARE(gespeichert().size(), 4);

        QVERIFY(nachNeustart.loescheVerlauf());
        nachNeustart.nimmAuf(Kuerze68, antwort({"", "6", "8"}), urteil(Urteil::Falsch), 0);
        QCOMPARE(gespeichert(), QStringList({"Anna:  3 4", "Ohne Namen:  6 8"}));
    }
};

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuotanoTest"));
    TestLernprotokoll test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lernprotokoll.moc"
