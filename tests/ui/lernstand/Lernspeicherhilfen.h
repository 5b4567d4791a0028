#pragma once

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "Dateiinhalt.h"
#include "lernstand/Eintrag.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "ui/lernstand/Lernspeicher.h"

// Started with this and a file, the test program records the first example
// there and kills itself at once.
inline constexpr const char* Absturzschalter = "--nimm-auf-und-stirb";

// Field texts as the engine and the pupil give them: Latin-1 "·" and "×",
// UTF-8 umlauts and quotes, SQL's quote and separator, nothing, a zero byte.
inline const std::vector<std::string> Feldtexte = {
    "3\xB7(4)", "2\xD7(5-1)", "Ä\"ö'ü;ß", "", std::string("1\0x", 3), "-17", "„x“",
};

// Every panel and verdict once or more, recorded newest first, at times past
// the 32-bit range, with empty lists among them.
inline std::vector<Lernstand::Eintrag> beispiele() {
    using Rechenweg::Panel;
    using Rechenweg::Urteil;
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
inline QByteArrayList beschreibe(const std::vector<Lernstand::Eintrag>& aufzeichnungen) {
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

inline std::vector<Lernstand::Eintrag> nachZeit(std::vector<Lernstand::Eintrag> liste,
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

inline QStringList beiseite(const QString& ordner, const QString& muster) {
    return QDir(ordner).entryList({muster}, QDir::Files, QDir::Name);
}

// Runs the tests of `Test`, or, started with Absturzschalter and a file, is
// the program that dies right after recording.
template <typename Test>
int starteLernspeichertest(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], Absturzschalter) == 0) {
        QCoreApplication anwendung(argc, argv);
        Lernspeicher speicher(QString::fromLocal8Bit(argv[2]));
        if (speicher.nimmAuf(beispiele().front())) std::raise(SIGKILL);
        return 1;
    }
    QCoreApplication anwendung(argc, argv);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
