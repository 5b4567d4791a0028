// Reading a pupil's worked path of 20 lines in school notation: an ordinary
// path as a pupil writes it, and one whose every line carries long terms
// with ten-digit numbers. The goal for reading and
// checking such a path together is 1 ms; this measures the reading.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "rechenweg/schreibweise/Schulterm.h"

namespace {

struct Weg {
    std::string name;
    std::string text;
};

std::vector<Weg> Wege() {
    std::string gewoehnlich = "1 1/2 + 3/4 · (2 − 1/3)\n";
    for (int zeile = 1; zeile < 20; ++zeile)
        gewoehnlich += "= 3/2 + 3/4 · 5/3 = 6/4 + 5/4 = 11/4 = 2 3/4\n";
    std::string lang;
    for (int zeile = 0; zeile < 20; ++zeile) {
        lang += "= ";
        for (int glied = 0; glied < 12; ++glied)
            lang += "−(1234567890/2469135780 : 1 1073741823/1073741823) · ";
        lang += "1\n";
    }
    return {{"gewoehnlich", gewoehnlich}, {"lange Zeilen", lang}};
}

void Lies(benchmark::State& state, const Weg& weg) {
    for (auto _ : state) {
        std::vector<Rechenweg::Schulteil> teile = Rechenweg::leseRechenweg(weg.text);
        benchmark::DoNotOptimize(teile);
    }
}

// Every part must read with a value, or the run would time early exits.
bool Pruefe(const std::vector<Weg>& wege) {
    bool gut = true;
    for (const Weg& weg : wege)
        for (const Rechenweg::Schulteil& teil : Rechenweg::leseRechenweg(weg.text))
            if (!teil.wert) {
                std::fprintf(stderr, "%s: %s\n", weg.name.c_str(), teil.fehler.c_str());
                gut = false;
            }
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    if (!QuotanoBench::InitializeWithRepetitions(argc, argv)) return 2;
    const std::vector<Weg> wege = Wege();
    if (!Pruefe(wege)) return 1;
    for (const Weg& weg : wege)
        benchmark::RegisterBenchmark(("leseRechenweg/20 Zeilen, " + weg.name).c_str(), Lies, weg)
            ->Unit(benchmark::kMicrosecond);

    QuotanoBench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = true;
    std::printf("\nSummary: medians; goals judged on CPU time\n");
    for (const Weg& weg : wege) {
        const std::string name = "leseRechenweg/20 Zeilen, " + weg.name;
        met &= QuotanoBench::PrintTimeGoal(name, reporter.Of(name), 1e6);
    }
    benchmark::Shutdown();
    return met ? 0 : 1;
}
