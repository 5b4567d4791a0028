// The line-by-line check of a pupil's own path of 20 lines: reading every
// part in school notation, comparing it with the part before, naming each
// wrong step with the patterns of the answer check and judging the end,
// the worked solution made once before the loop.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace {

using namespace Rechenweg;

constexpr int Zeilen = 20;

struct Fall {
    std::string name;
    Aufgabe aufgabe;
    std::string weg;
};

std::string bruch(Wert w) { return zahlAlsText(w.z) + "/" + zahlAlsText(w.n); }

// 2^20/2^21 reduced by 2 on every line.
std::string halbiert() {
    std::string weg;
    for (int k = 0; k < Zeilen; ++k)
        weg += (k ? "= " : "") + zahlAlsText(Gross{1} << (Zeilen - k)) + "/" +
               zahlAlsText(Gross{1} << (Zeilen + 1 - k)) + "\n";
    return weg;
}

// 1/2 + 1/3 + … + 1/21, one more fraction added up on every line; with
// falsch every line adds one to the first numerator, so each step is wrong.
std::string summe(bool falsch) {
    std::string weg;
    Wert erste{1, 2};
    for (int k = 0; k < Zeilen; ++k) {
        std::string zeile = k ? "= " : "";
        zeile += bruch(erste);
        for (int n = k + 3; n <= Zeilen + 1; ++n) zeile += " + 1/" + std::to_string(n);
        weg += zeile + "\n";
        erste = *plus(erste, Wert{1, k + 3});
        if (falsch) erste = *plus(erste, Wert{1, erste.n});
    }
    return weg;
}

std::string summenterm() {
    std::string term = "1/2";
    for (int n = 3; n <= Zeilen + 1; ++n) term += "+1/" + std::to_string(n);
    return term;
}

std::vector<Fall> Faelle() {
    return {
        {"Kuerzen/halbiert", {Panel::Kuerzen, {"1048576", "2097152"}}, halbiert()},
        {"Term/richtig", {Panel::Term, {summenterm()}}, summe(false)},
        {"Term/jedeZeileFalsch", {Panel::Term, {summenterm()}}, summe(true)},
    };
}

void Pruefe(benchmark::State& state, const Fall& fall) {
    MeinParserXY_Math::TermEngine engine;
    const Loesung loesung = loese(fall.aufgabe, engine);
    for (auto _ : state) {
        Wegurteil urteil = pruefeRechenweg(loesung, fall.weg, {}, engine);
        benchmark::DoNotOptimize(urteil);
    }
}

// Each path must be checked as meant: 20 parts, the first the task, every
// other one right, or wrong in the path made wrong on every line.
bool Stimmt(const Fall& fall) {
    MeinParserXY_Math::TermEngine engine;
    const Loesung loesung = loese(fall.aufgabe, engine);
    const Wegurteil urteil = pruefeRechenweg(loesung, fall.weg, {}, engine);
    bool gut = urteil.urteile.size() == Zeilen && urteil.urteile[0].marke == Marke::Aufgabe;
    const Marke erwartet = fall.name.ends_with("Falsch") ? Marke::Falsch : Marke::Richtig;
    for (std::size_t i = 1; gut && i < urteil.urteile.size(); ++i)
        gut = urteil.urteile[i].marke == erwartet;
    if (!gut) std::fprintf(stderr, "%s: %s\n", fall.name.c_str(), urteil.zusammenfassung.c_str());
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    if (!QuotanoBench::InitializeWithRepetitions(argc, argv)) return 2;
    const std::vector<Fall> faelle = Faelle();
    for (const Fall& fall : faelle)
        if (!Stimmt(fall)) return 1;
    for (const Fall& fall : faelle)
        benchmark::RegisterBenchmark(("pruefeRechenweg/" + fall.name).c_str(), Pruefe, fall)
            ->Unit(benchmark::kMicrosecond);

    QuotanoBench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = true;
    std::printf("\nSummary: medians; goals judged on CPU time\n");
    for (const Fall& fall : faelle)
        met &= QuotanoBench::PrintTimeGoal("pruefeRechenweg/" + fall.name,
                                           reporter.Of("pruefeRechenweg/" + fall.name), 1e6);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
