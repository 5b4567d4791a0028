// The sheet: a practice sheet of 30 tasks generated and solved, "Alle
// prüfen" on 30 answered rows, and a file of 100 rows written and read.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "blatt/Blattdatei.h"
#include "blatt/Pruefung.h"
#include "blatt/Uebungsblatt.h"
#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"

namespace {

using namespace Blatt;
using Rechenweg::Panel;

const std::vector<Panel> AlleArten = {
    Panel::Kuerzen,         Panel::Erweitern,  Panel::GemischtZuBruch,
    Panel::BruchZuGemischt, Panel::Addieren,   Panel::Subtrahieren,
    Panel::Multiplizieren,  Panel::Dividieren, Panel::Term};

struct Erzeugung {
    std::string name;
    Uebungsvorgabe vorgabe;
};

// Every kind at every Stufe, and terms alone at Stufe 3, the kind whose
// draws are refused most often.
std::vector<Erzeugung> Erzeugungen() {
    return {
        {"Stufe1/alleArten", {4711, AlleArten, 1, 30}},
        {"Stufe2/alleArten", {4711, AlleArten, 2, 30}},
        {"Stufe3/alleArten", {4711, AlleArten, 3, 30}},
        {"Stufe3/nurTerme", {4711, {Panel::Term}, 3, 30}},
    };
}

void ErzeugeUndLoese(benchmark::State& state, const Uebungsvorgabe& vorgabe) {
    MeinParserXY_Math::TermEngine engine;
    for (auto _ : state) {
        const auto blatt = erzeugeUebungsblatt(vorgabe, engine);
        for (const Aufgabenzeile& zeile : blatt->zeilen())
            benchmark::DoNotOptimize(Rechenweg::loese(zeile.aufgabe, engine));
    }
}

// A wrong answer makes the judgement try every mistake of its panel.
Aufgabenblatt Beantwortet(std::uint32_t nummer, int zeilen) {
    MeinParserXY_Math::TermEngine engine;
    Aufgabenblatt blatt;
    for (std::uint32_t n = nummer; static_cast<int>(blatt.zeilen().size()) < zeilen; ++n) {
        const auto teil = erzeugeUebungsblatt({n, AlleArten, 3, 30}, engine);
        for (const Aufgabenzeile& zeile : teil->zeilen()) {
            if (static_cast<int>(blatt.zeilen().size()) == zeilen) break;
            blatt.fuegeHinzu(zeile.aufgabe);
            const bool erweitern = zeile.aufgabe.panel == Panel::Erweitern;
            blatt.setzeAntwort(blatt.zeilen().size() - 1, erweitern
                                                              ? Rechenweg::Antwort{{"1"}}
                                                              : Rechenweg::Antwort{{"", "1", "7"}});
        }
    }
    return blatt;
}

void PruefeAlle(benchmark::State& state) {
    MeinParserXY_Math::TermEngine engine;
    Aufgabenblatt blatt = Beantwortet(1, 30);
    for (auto _ : state) {
        pruefeAlle(blatt, engine);
        benchmark::DoNotOptimize(blatt);
    }
}

void Speichere(benchmark::State& state) {
    const Aufgabenblatt blatt = Beantwortet(1, 100);
    for (auto _ : state) benchmark::DoNotOptimize(alsJson(blatt));
}

void Oeffne(benchmark::State& state) {
    MeinParserXY_Math::TermEngine engine;
    const std::string text = alsJson(Beantwortet(1, 100));
    for (auto _ : state) benchmark::DoNotOptimize(liesBlatt(text, "bench.quotano", engine));
}

// Each sheet must be what is meant: full, and every row checked as wrong.
bool Pruefe() {
    MeinParserXY_Math::TermEngine engine;
    bool gut = true;
    for (const Erzeugung& e : Erzeugungen()) {
        const auto blatt = erzeugeUebungsblatt(e.vorgabe, engine);
        if (!blatt || blatt->zeilen().size() != 30) {
            std::fprintf(stderr, "%s: not a full sheet\n", e.name.c_str());
            gut = false;
        }
    }
    Aufgabenblatt blatt = Beantwortet(1, 30);
    pruefeAlle(blatt, engine);
    for (const Aufgabenzeile& zeile : blatt.zeilen())
        if (!zeile.bewertung || zeile.bewertung->urteil != Rechenweg::Urteil::Falsch) {
            std::fprintf(stderr, "a row is not judged wrong: %s\n",
                         zeile.bewertung ? zeile.bewertung->text.c_str() : "unchecked");
            gut = false;
        }
    if (!liesBlatt(alsJson(Beantwortet(1, 100)), "bench.quotano", engine).blatt) {
        std::fprintf(stderr, "the file of 100 rows does not read\n");
        gut = false;
    }
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    if (!QuotanoBench::InitializeWithRepetitions(argc, argv)) return 2;
    if (!Pruefe()) return 1;
    for (const Erzeugung& e : Erzeugungen())
        benchmark::RegisterBenchmark(("Blatt/erzeugen/" + e.name).c_str(), ErzeugeUndLoese,
                                     e.vorgabe)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Blatt/pruefeAlle/30", PruefeAlle)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Blatt/speichern/100", Speichere)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Blatt/oeffnen/100", Oeffne)->Unit(benchmark::kMillisecond);

    QuotanoBench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = true;
    std::printf("\nSummary: medians; goals judged on CPU time\n");
    for (const Erzeugung& e : Erzeugungen())
        met &= QuotanoBench::PrintTimeGoal("Blatt/erzeugen/" + e.name,
                                           reporter.Of("Blatt/erzeugen/" + e.name), 20e6);
    met &=
        QuotanoBench::PrintTimeGoal("Blatt/pruefeAlle/30", reporter.Of("Blatt/pruefeAlle/30"), 5e6);
    for (const char* name : {"Blatt/speichern/100", "Blatt/oeffnen/100"})
        met &= QuotanoBench::PrintTimeGoal(name, reporter.Of(name), 20e6);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
