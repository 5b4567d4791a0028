// The worked solution of ordering six fractions, every way of it: small
// denominators on one Hauptnenner, a Hauptnenner near the bound found by
// prime factors, denominators near 2^31 compared crosswise, the smallest
// 32-bit value in every field; and comparing two fractions whose
// Hauptnenner needs the prime factors of two primes near 2^31.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "rechenweg/loesung/Loeser.h"

namespace {

using namespace Rechenweg;

struct Fall {
    std::string name;
    Aufgabe aufgabe;
    double zielNs;
};

const std::string M = "-2147483648";

const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> faelle = {
        {"Ordnen/klein",
         {Panel::Ordnen,
          {"", "1", "2", "", "1", "3", "", "3", "4", "", "5", "6", "", "2", "3", "", "1", "4"}},
         1e6},
        // 7 · 9 · 11 · 13 = 9009: the Hauptnenner by prime factors, mixed
        // numbers and negatives among them.
        {"Ordnen/hauptnenner9009",
         {Panel::Ordnen,
          {"-2", "3", "7", "", "5", "9", "1", "4", "11", "", "-12", "13", "", "8", "-63", "3",
           "100", "143"}},
         1e6},
        {"Ordnen/ueberKreuz",
         {Panel::Ordnen,
          {"", "1", "2147483647", "", "1", "2147483629", "2147483647", "2147483646", "2147483647",
           "", "-2147483647", "2147483587", "", "1073741823", "2147483647", "", M, "2147483563"}},
         1e6},
        {"Ordnen/kleinsterWert", {Panel::Ordnen, std::vector<std::string>(18, M)}, 1e6},
        {"Vergleichen/primzahlen",
         {Panel::Vergleichen, {"", "1", "2147483647", "", "2", "2147483629"}},
         50e3},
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
    for (const Fall& fall : Faelle()) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese(fall.aufgabe, engine);
        std::printf("%-24s %3zu steps, %s\n", fall.name.c_str(), loesung.schritte.size(),
                    loesung.hatErgebnis ? "with result" : loesung.grund.c_str());
        benchmark::RegisterBenchmark(("Rechenweg/" + fall.name).c_str(), Loese, fall.aufgabe)
            ->Unit(benchmark::kMicrosecond);
    }
    QuotanoBench::MedianReporter medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();

    bool met = true;
    std::printf("\nSummary: medians; goals judged on CPU time\n");
    for (const Fall& fall : Faelle())
        met &= QuotanoBench::PrintTimeGoal("Rechenweg/" + fall.name,
                                           medians.Of("Rechenweg/" + fall.name), fall.zielNs);
    return met ? 0 : 1;
}
