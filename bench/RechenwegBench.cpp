// The worked solution of two-fraction tasks, the worst of them included,
// and of the largest terms the code buffer holds.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/MaximalTerms.h"
#include "bench/MedianReporter.h"
#include "rechenweg/Loeser.h"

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
    return met ? 0 : 1;
}
