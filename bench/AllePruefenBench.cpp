// "Alle prüfen" on a sheet of 30 answered rows while the window "Lernstand"
// is open over a file of 100 000 answers: the rows judged, each answer
// recorded in the file as the sheet reports it to the main window, and the
// window brought up to date, until it has processed its events; and the
// first check of a run, which reads the last answer to each task first.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "bench/QtStart.h"
#include "blatt/Pruefung.h"
#include "blatt/Uebungsblatt.h"
#include "engine/ByteCode.h"
#include "ui/lernstand/LernstandFenster.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui/lernstand/Lernspeicher.h"

namespace {

using Rechenweg::Panel;

constexpr std::int64_t Answers = 100'000;
constexpr int Rows = 30;

// Answers of the profile over about two years, with a few different
// mistakes, in the file the program uses (a test location, see main).
bool WriteHistory() {
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    const std::int64_t jetzt = QDateTime::currentSecsSinceEpoch();
    const std::vector<std::string> fehler{"Zähler und Nenner einzeln gerechnet",
                                          "nicht vollständig gekürzt",
                                          "Kehrwert vom falschen Bruch"};
    std::vector<Lernstand::Eintrag> eintraege;
    for (std::int64_t i = 0; i < Answers; ++i)
        eintraege.push_back({jetzt - 600 * (Answers - i),
                             Lernprotokoll::OhneNamen.toStdString(),
                             {Panel::Addieren, {std::to_string(i % 97 + 1), "4", "5", "6"}},
                             2,
                             {{"", "8", "10"}},
                             Rechenweg::Urteil::Falsch,
                             {fehler[static_cast<std::size_t>(i) % fehler.size()]},
                             {}});
    Lernspeicher speicher;
    if (speicher.nimmAuf(eintraege)) return true;
    std::fprintf(stderr, "not recorded: %s\n", speicher.meldung().toStdString().c_str());
    return false;
}

// 30 tasks of every kind.
Blatt::Aufgabenblatt Tasks(MeinParserXY_Math::TermEngine& engine) {
    const std::vector<Panel> alle = {
        Panel::Kuerzen,         Panel::Erweitern,  Panel::GemischtZuBruch,
        Panel::BruchZuGemischt, Panel::Addieren,   Panel::Subtrahieren,
        Panel::Multiplizieren,  Panel::Dividieren, Panel::Term};
    return *Blatt::erzeugeUebungsblatt({4711, alle, 2, Rows}, engine);
}

// Each row answered wrongly with the numerator `zaehler`: an answer counts
// once, so each round answers anew.
void Answer(Blatt::Aufgabenblatt& blatt, const std::string& zaehler) {
    for (std::size_t i = 0; i < blatt.zeilen().size(); ++i)
        blatt.setzeAntwort(i, blatt.zeilen()[i].aufgabe.panel == Panel::Erweitern
                                  ? Rechenweg::Antwort{{zaehler}}
                                  : Rechenweg::Antwort{{"", zaehler, "7"}});
}

// The numerator of the next round's answers, over all runs of both
// benchmarks: the file keeps the answers of the runs before.
int runde = 1;

void CheckAndRecord(Blatt::Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine,
                    Lernprotokoll& protokoll) {
    Blatt::pruefeAlle(blatt, engine);
    for (const Blatt::Aufgabenzeile& zeile : blatt.zeilen())
        protokoll.nimmAuf(zeile.aufgabe, zeile.antwort, *zeile.bewertung, blatt.vorgabe()->stufe);
}

void AllePruefen(benchmark::State& state) {
    MeinParserXY_Math::TermEngine engine;
    const Blatt::Aufgabenblatt vorlage = Tasks(engine);
    QWidget hauptfenster;
    Lernprotokoll protokoll(hauptfenster);
    LernstandFenster fenster(&hauptfenster, protokoll, engine);
    fenster.oeffne();
    // The first check of the run reads the last answers (see ErstePruefung).
    Blatt::Aufgabenblatt erste = vorlage;
    Answer(erste, std::to_string(++runde));
    CheckAndRecord(erste, engine, protokoll);
    QApplication::processEvents();
    int gezeigt = 0;
    QObject::connect(&fenster, &LernstandFenster::gezeigt, [&] { ++gezeigt; });
    for (auto _ : state) {
        state.PauseTiming();
        Blatt::Aufgabenblatt blatt = vorlage;
        Answer(blatt, std::to_string(++runde));
        state.ResumeTiming();
        CheckAndRecord(blatt, engine, protokoll);
        QApplication::processEvents();
    }
    if (gezeigt != static_cast<int>(state.iterations()))
        state.SkipWithError("the window was not updated once per check");
    if (!protokoll.meldung().isEmpty())
        state.SkipWithError(protokoll.meldung().toStdString().c_str());
}

// The first check of a run: the last answer to each task is read from the
// file of 100 000 answers before the first answer is recorded.
void ErstePruefung(benchmark::State& state) {
    MeinParserXY_Math::TermEngine engine;
    const Blatt::Aufgabenblatt vorlage = Tasks(engine);
    QWidget hauptfenster;
    for (auto _ : state) {
        state.PauseTiming();
        Blatt::Aufgabenblatt blatt = vorlage;
        Answer(blatt, std::to_string(++runde));
        auto protokoll = std::make_unique<Lernprotokoll>(hauptfenster);
        state.ResumeTiming();
        CheckAndRecord(blatt, engine, *protokoll);
        state.PauseTiming();
        if (!protokoll->meldung().isEmpty())
            state.SkipWithError(protokoll->meldung().toStdString().c_str());
        protokoll.reset();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The window reads the file at the program's place: a test one here.
    QStandardPaths::setTestModeEnabled(true);
    return QuotanoBench::RunInQtApplication(argc, argv, [] {
        if (!WriteHistory()) return 1;
        const std::string name = "AllePruefen/30/LernstandOffen/100000";
        benchmark::RegisterBenchmark(name.c_str(), AllePruefen)->Unit(benchmark::kMillisecond);
        const std::string erste = "AllePruefen/30/ErsteImLauf/100000";
        benchmark::RegisterBenchmark(erste.c_str(), ErstePruefung)->Unit(benchmark::kMillisecond);

        QuotanoBench::MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\nSummary: medians; goals judged on CPU time\n");
        const bool offen = QuotanoBench::PrintTimeGoal(name, reporter.Of(name), 100e6);
        const bool zuerst = QuotanoBench::PrintTimeGoal(erste, reporter.Of(erste), 1000e6);
        benchmark::Shutdown();
        return offen && zuerst ? 0 : 1;
    });
}
