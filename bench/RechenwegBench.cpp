// The worked solution of two-fraction tasks, the worst of them included,
// and of the largest terms the code buffer holds; the picture data of the
// slowest step of ordinary tasks and of tasks at the picture's limits; the
// spoken text of the largest terms' Rechenweg, as "Vorlesen" reads it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/MaximalTerms.h"
#include "bench/MedianReporter.h"
#include "rechenweg/bild/Bild.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/sprache/Vorlesetext.h"

namespace {

using namespace Rechenweg;

struct Fall {
    std::string name;
    Aufgabe aufgabe;
    double zielNs = 20e3;
};

// Euclid's longest tables come from neighbouring Fibonacci numbers.
const std::vector<Fall>& ZweiBruchFaelle() {
    static const std::vector<Fall> faelle = {
        {"Addieren/klein", {Panel::Addieren, {"3", "4", "5", "6"}}},
        {"Addieren/fibonacci",
         {Panel::Addieren, {"1134903170", "1836311903", "701408733", "1134903170"}}},
        // Two primes near 2^31: the Hauptnenner by prime factors, found by
        // dividing by every prime up to their square roots.
        {"Addieren/primzahlen", {Panel::Addieren, {"1", "2147483647", "1", "2147483629"}}, 50e3},
        {"Subtrahieren/teilerfremd",
         {Panel::Subtrahieren, {"2147483647", "2147483646", "-2147483647", "2147483645"}}},
        {"Multiplizieren/fibonacci",
         {Panel::Multiplizieren, {"1836311903", "1134903170", "1134903170", "701408733"}}},
        {"Dividieren/fibonacci",
         {Panel::Dividieren, {"1836311903", "1134903170", "701408733", "1134903170"}}},
        {"Dividieren/terme", {Panel::Dividieren, {"2*3", "-4", "12/5", "abs(-9)"}}},
    };
    return faelle;
}

// Ordinary tasks, and tasks at the limits: 100 parts, 60 circle sectors,
// 10 wholes of 100 parts, 100 jumps, the proportional strip, a value too
// large for a picture, the longest rows of a term (the largest terms are
// added in main).
struct Bildaufgabe {
    std::string name;
    Aufgabe aufgabe;
    Bildform form = Bildform::Balken;
};

std::vector<Bildaufgabe> BildFaelle() {
    std::vector<Bildaufgabe> faelle = {
        {"Addieren/klein", {Panel::Addieren, {"1", "2", "1", "3"}}},
        {"Kuerzen/klein", {Panel::Kuerzen, {"12", "18"}}},
        {"Multiplizieren/klein", {Panel::Multiplizieren, {"2", "3", "4", "5"}}},
        {"Term/klein", {Panel::Term, {"1/2+1/3*3"}}},
        {"Kuerzen/100Teile", {Panel::Kuerzen, {"50", "100"}}},
        {"Kuerzen/60Kreisteile", {Panel::Kuerzen, {"30", "60"}}, Bildform::Kreis},
        {"GemischtZuBruch/10Ganze", {Panel::GemischtZuBruch, {"9", "99", "100"}}},
        {"Dividieren/100Spruenge", {Panel::Dividieren, {"1", "1", "1", "100"}}},
        {"Addieren/proportional", {Panel::Addieren, {"1", "840", "1", "2147483647"}}},
        {"Kuerzen/zuGross", {Panel::Kuerzen, {"2147483647", "2"}}},
        {"Term/30Operationen",
         {Panel::Term,
          {"1/2+2/3*3/4-4/5+5/6*6/7-7/8+8/9*9/10-10/11+11/12*12/13-13/14+14/15*15/"
           "16-16/17+17/18*18/19-19/20+20/21*21/22-22/23+23/24*24/25-25/26+26/27"}}},
    };
    for (const QuotanoBench::BenchTerm& term : QuotanoBench::MaximalTerms())
        faelle.push_back({"Term/" + term.name, {Panel::Term, {term.text}}});
    return faelle;
}

struct Bildfall {
    std::string name;
    Loesung loesung;
    std::size_t schritt;
    Bildform form;
};

// The step whose picture takes longest, each step timed by the best of a
// few rounds so that other work on the machine does not pick it.
std::size_t LangsamsterSchritt(const Loesung& loesung, Bildform form) {
    using Uhr = std::chrono::steady_clock;
    std::size_t langsamster = 0;
    Uhr::duration laengste = Uhr::duration::zero();
    for (std::size_t i = 0; i < loesung.schritte.size(); ++i) {
        Uhr::duration beste = Uhr::duration::max();
        for (int runde = 0; runde < 5; ++runde) {
            const Uhr::time_point anfang = Uhr::now();
            for (int k = 0; k < 100; ++k)
                benchmark::DoNotOptimize(bildDesSchritts(loesung, i, form));
            beste = std::min(beste, Uhr::now() - anfang);
        }
        if (beste > laengste) {
            laengste = beste;
            langsamster = i;
        }
    }
    return langsamster;
}

void ZeichneDaten(benchmark::State& state, const Bildfall* fall) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bildDesSchritts(fall->loesung, fall->schritt, fall->form));
}

void Spreche(benchmark::State& state, const Loesung* loesung) {
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlesezeilen(*loesung, "Leider falsch.", Sprechweise::Schule));
}

void Loese(benchmark::State& state, const Aufgabe& aufgabe) {
    MeinParserXY_Math::TermEngine engine;
    for (auto _ : state) benchmark::DoNotOptimize(loese(aufgabe, engine));
}

}  // namespace

int main(int argc, char** argv) {
    if (!QuotanoBench::InitializeWithRepetitions(argc, argv)) return 2;
    std::vector<Fall> terme;
    for (const QuotanoBench::BenchTerm& term : QuotanoBench::MaximalTerms())
        terme.push_back({"Term/" + term.name, {Panel::Term, {term.text}}});
    for (const Fall& fall : ZweiBruchFaelle())
        benchmark::RegisterBenchmark(("Rechenweg/" + fall.name).c_str(), Loese, fall.aufgabe)
            ->Unit(benchmark::kMicrosecond);
    for (const Fall& fall : terme) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese(fall.aufgabe, engine);
        std::printf("%-22s %4zu steps, %s\n", fall.name.c_str(), loesung.schritte.size(),
                    loesung.hatErgebnis ? "with result" : loesung.grund.c_str());
        benchmark::RegisterBenchmark(("Rechenweg/" + fall.name).c_str(), Loese, fall.aufgabe)
            ->Unit(benchmark::kMicrosecond);
    }

    std::vector<Bildfall> bilder;
    for (const Bildaufgabe& fall : BildFaelle()) {
        MeinParserXY_Math::TermEngine engine;
        Loesung loesung = loese(fall.aufgabe, engine);
        const std::size_t schritt = LangsamsterSchritt(loesung, fall.form);
        std::printf("Bild/%-24s slowest step %3zu of %3zu\n", fall.name.c_str(), schritt + 1,
                    loesung.schritte.size());
        bilder.push_back({"Bild/" + fall.name, std::move(loesung), schritt, fall.form});
    }
    for (const Bildfall& fall : bilder)
        benchmark::RegisterBenchmark(fall.name.c_str(), ZeichneDaten, &fall)
            ->Unit(benchmark::kMicrosecond);

    std::vector<std::pair<std::string, Loesung>> gesprochen;
    for (const Fall& fall : terme) {
        MeinParserXY_Math::TermEngine engine;
        gesprochen.emplace_back("Vorlesen/" + fall.name, loese(fall.aufgabe, engine));
    }
    for (const auto& [name, loesung] : gesprochen)
        benchmark::RegisterBenchmark(name.c_str(), Spreche, &loesung)
            ->Unit(benchmark::kMicrosecond);

    QuotanoBench::MedianReporter medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();

    bool met = true;
    std::printf("\nSummary: medians; goals judged on CPU time\n");
    for (const Fall& fall : ZweiBruchFaelle())
        met &= QuotanoBench::PrintTimeGoal("Rechenweg/" + fall.name,
                                           medians.Of("Rechenweg/" + fall.name), fall.zielNs);
    for (const Fall& fall : terme)
        met &= QuotanoBench::PrintTimeGoal("Rechenweg/" + fall.name,
                                           medians.Of("Rechenweg/" + fall.name), 2e6);
    for (const Bildfall& fall : bilder)
        met &= QuotanoBench::PrintTimeGoal(fall.name, medians.Of(fall.name), 20e3);
    for (const auto& [name, loesung] : gesprochen)
        met &= QuotanoBench::PrintTimeGoal(name, medians.Of(name), 1e6);
    return met ? 0 : 1;
}
