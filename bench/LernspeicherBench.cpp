// The Lernstand file: recording one checked answer into a file that already
// holds many (each iteration adds one), the first use of a file of 10 000
// answers, which opens it and runs SQLite's quick check, and the window
// "Lernstand" opened on such a file until it has painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

#include "bench/MedianReporter.h"
#include "bench/QtStart.h"
#include "engine/ByteCode.h"
#include "ui/lernstand/LernstandFenster.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui/lernstand/Lernspeicher.h"

namespace {

Lernstand::Eintrag Typical(std::int64_t zeit) {
    return {zeit,
            "Anna",
            {Rechenweg::Panel::Addieren, {"3", "4", "5", "6"}},
            2,
            {{"", "8", "10"}},
            Rechenweg::Urteil::Falsch,
            {"Zähler und Nenner addiert"},
            {}};
}

void Record(benchmark::State& state) {
    QTemporaryDir folder;
    Lernspeicher speicher(folder.filePath(QStringLiteral("Lernstand.sqlite")));
    // An error set before the loop keeps the loop from running, so a file that cannot be used is
    // reported as an error and not timed.
    if (!speicher.verfuegbar()) state.SkipWithError(speicher.meldung().toStdString().c_str());
    // Raised before each use, so every answer gets its own second, the first being 1'700'000'001.
    std::int64_t zeit = 1'700'000'000;
    for (auto _ : state)
        if (!speicher.nimmAuf(Typical(++zeit)))
            state.SkipWithError(speicher.meldung().toStdString().c_str());
}

// The filling comes before the loop and is therefore not timed. The library calls this function
// anew for each repetition, and each call fills a fresh folder.
void FirstUse(benchmark::State& state, std::int64_t answers) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        // The inner block ends this object before the timed loop opens the same path again.
        Lernspeicher speicher(path);
        for (std::int64_t zeit = 0; zeit < answers; ++zeit)
            if (!speicher.nimmAuf(Typical(zeit)))
                state.SkipWithError(speicher.meldung().toStdString().c_str());
    }
    // Each iteration times construction, the check of verfuegbar and destruction; nothing is
    // recorded, so the file keeps its number of answers.
    for (auto _ : state) {
        Lernspeicher speicher(path);
        if (!speicher.verfuegbar()) state.SkipWithError(speicher.meldung().toStdString().c_str());
    }
}

// Answers of one profile over about 70 days, with a few different mistakes,
// in the file the program uses (a test location, see main).
void OpenWindow(benchmark::State& state, std::int64_t answers) {
    // Clears what an earlier call or run left behind; otherwise the answers would add up over the
    // repetitions. This deletes the program's whole data folder, so test mode must already be on,
    // as main sees to first.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    const std::int64_t jetzt = QDateTime::currentSecsSinceEpoch();
    {
        Lernspeicher speicher;
        const std::vector<std::string> fehler{"Zähler und Nenner einzeln gerechnet",
                                              "nicht vollständig gekürzt",
                                              "Kehrwert vom falschen Bruch"};
        for (std::int64_t i = 0; i < answers; ++i) {
            // Answers go back from now in steps of 600 seconds: with 10 000 of them the oldest
            // lies 9999 * 600 = 5 999 400 seconds back, about 69 days.
            Lernstand::Eintrag eintrag = Typical(jetzt - 600 * i);
            eintrag.profil = Lernprotokoll::OhneNamen.toStdString();
            eintrag.fehlerbilder = {fehler[static_cast<std::size_t>(i) % fehler.size()]};
            // The first field runs from 1 to 97 and starts over: i = 96 gives 97, i = 97 gives 1.
            // As the three mistakes rotate as well, the pairing of field and mistake repeats only
            // after 291 answers.
            eintrag.aufgabe.felder[0] = std::to_string(i % 97 + 1);
            if (!speicher.nimmAuf(eintrag))
                state.SkipWithError(speicher.meldung().toStdString().c_str());
        }
    }
    // Parent and engine stay outside the loop, so building them is not timed. The parent is never
    // shown.
    QWidget hauptfenster;
    MeinParserXY_Math::TermEngine engine;
    for (auto _ : state) {
        // Built anew in each iteration, so construction and destruction count too. The window is
        // declared after the protocol it is given and so is destroyed before it.
        Lernprotokoll protokoll(hauptfenster);
        LernstandFenster fenster(&hauptfenster, protokoll, engine);
        fenster.oeffne();
        // Handles the events that opening left queued, so that painting falls into the timed
        // iteration.
        QApplication::processEvents();
    }
}

// The stored answer must come back as recorded.
bool Check() {
    // Runs once before anything is registered, so a store that loses data ends the program with 1
    // and no figures.
    QTemporaryDir folder;
    Lernspeicher speicher(folder.filePath(QStringLiteral("Lernstand.sqlite")));
    const Lernstand::Eintrag typical = Typical(1);
    if (!speicher.nimmAuf(typical)) {
        std::fprintf(stderr, "not recorded: %s\n", speicher.meldung().toStdString().c_str());
        return false;
    }
    const std::vector<Lernstand::Eintrag> read = speicher.aufzeichnungen(QString());
    // The size is compared first, which keeps read[0] from being touched when nothing came back.
    if (read.size() != 1 || read[0].aufgabe.felder != typical.aufgabe.felder ||
        read[0].antwort.felder != typical.antwort.felder ||
        read[0].fehlerbilder != typical.fehlerbilder) {
        std::fprintf(stderr, "the answer does not come back as recorded\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The window reads the file at the program's place: a test one here.
    QStandardPaths::setTestModeEnabled(true);
    // The body needs a live QApplication for its widgets, and the benchmark flags must be parsed
    // before it runs.
    return QuotanoBench::RunInQtApplication(argc, argv, [] {
        if (!Check()) return 1;
        benchmark::RegisterBenchmark("Lernspeicher/nimmAuf", Record)->Unit(benchmark::kMicrosecond);
        // The 10000 is passed on as the answers parameter. The names given here must match those
        // looked up in the summary, or the goal is printed as not run.
        benchmark::RegisterBenchmark("Lernspeicher/firstUse/10000", FirstUse, 10000)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("LernstandFenster/oeffne/10000", OpenWindow, 10000)
            ->Unit(benchmark::kMillisecond);

        QuotanoBench::MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\nSummary: medians; goals judged on CPU time\n");
        // Limits are in nanoseconds, whatever unit the benchmark displays: 2e6 is 2 ms for one
        // recorded answer.
        const bool met = QuotanoBench::PrintTimeGoal("Lernspeicher/nimmAuf",
                                                     reporter.Of("Lernspeicher/nimmAuf"), 2e6);
        // Printed only: the result is dropped, so this goal of 100 ms does not affect the exit
        // code, unlike the other two.
        QuotanoBench::PrintTimeGoal("Lernspeicher/firstUse/10000",
                                    reporter.Of("Lernspeicher/firstUse/10000"), 100e6);
        const bool fenster = QuotanoBench::PrintTimeGoal(
            "LernstandFenster/oeffne/10000", reporter.Of("LernstandFenster/oeffne/10000"), 200e6);
        benchmark::Shutdown();
        return met && fenster ? 0 : 1;
    });
}
