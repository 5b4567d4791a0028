// Worst-case reduction against the trial-division search it replaced, and
// compile and evaluation of the largest terms the code buffer holds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/MaximalTerms.h"
#include "bench/MedianReporter.h"
#include "bench/TrialDivision.h"
#include "engine/Compiler.h"
#include "engine/Evaluators.h"
#include "engine/Fraction.h"

namespace {

using namespace MeinParserXY_Math;
using QuotanoBench::BenchTerm;

struct ReductionCase {
    std::string name;
    TBruch fraction;
    bool againstTrialDivision;  // the search gives up at once on a negative field
};

const std::vector<ReductionCase>& ReductionCases() {
    static const std::vector<ReductionCase> cases = {
        {"coprime", {2147483647, 2147483646}, true},
        {"fibonacci", {1836311903, 1134903170}, true},  // F46 / F45, Euclid's worst pair
        {"equal", {2147483647, 2147483647}, true},
        {"powerOfTwo", {-2147483647 - 1, 1073741824}, false},
    };
    return cases;
}

// The trial-division search is timed on two windows of candidates, one at
// the bottom and one at the top of the search (the cost of a division
// depends on the size of the quotient), and extrapolated to all candidates.
constexpr std::int32_t TrialWindow = 1 << 20;

std::int32_t Smaller(TBruch f) { return std::min(f.Z, f.N); }

void Reduce(benchmark::State& state, TBruch fraction) {
    TBruch result{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(fraction);
        benchmark::DoNotOptimize(Kuerze(fraction, result));
        benchmark::DoNotOptimize(result);
    }
}

void TrialDivision(benchmark::State& state, TBruch fraction, std::int32_t first,
                   std::int32_t last) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fraction);
        benchmark::DoNotOptimize(
            QuotanoBench::TrialDivisionGGT(fraction.Z, fraction.N, first, last));
    }
}

void CompileOnly(benchmark::State& state, const BenchTerm& term) {
    TermEngine engine;
    bool usesVar2 = false;
    for (auto _ : state) benchmark::DoNotOptimize(Compile(engine, term.text, "x", "y", usesVar2));
}

void RunInt(benchmark::State& state, const BenchTerm& term) {
    TermEngine engine;
    bool usesVar2 = false;
    Compile(engine, term.text, "x", "y", usesVar2);
    std::int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(RechneInt(engine.CodeBuf, term.var1, 0, value));
}

void RunFraction(benchmark::State& state, const BenchTerm& term) {
    TermEngine engine;
    bool usesVar2 = false;
    Compile(engine, term.text, "x", "y", usesVar2);
    TBruch value{};
    for (auto _ : state) benchmark::DoNotOptimize(RechneBruch(engine.CodeBuf, term.var1, 0, value));
}

// What the term panel does on a change: compile, then evaluate exactly.
void CompileAndRunFraction(benchmark::State& state, const BenchTerm& term) {
    TermEngine engine;
    bool usesVar2 = false;
    TBruch value{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Compile(engine, term.text, "x", "y", usesVar2));
        benchmark::DoNotOptimize(RechneBruch(engine.CodeBuf, term.var1, 0, value));
    }
}

// Refuses to measure a term that does not compile or evaluate, since its
// figures would describe an early exit.
bool CheckTerms(const std::vector<BenchTerm>& terms) {
    for (const BenchTerm& term : terms) {
        TermEngine engine;
        bool usesVar2 = false;
        std::int32_t integer = 0;
        TBruch fraction{};
        if (Compile(engine, term.text, "x", "y", usesVar2) != NoError ||
            RechneInt(engine.CodeBuf, term.var1, 0, integer) != Outcome::Ok ||
            RechneBruch(engine.CodeBuf, term.var1, 0, fraction) != Outcome::Ok) {
            std::fprintf(stderr, "term %s does not run through\n", term.name.c_str());
            return false;
        }
        std::printf("%-15s %5zu characters, %4d code bytes, RechneInt %d, RechneBruch %d/%d\n",
                    term.name.c_str(), term.text.size(), static_cast<int>(engine.CodeLen),
                    static_cast<int>(integer), static_cast<int>(fraction.Z),
                    static_cast<int>(fraction.N));
    }
    return true;
}

void Register(const std::vector<BenchTerm>& terms, bool fullTrialDivision) {
    for (const ReductionCase& c : ReductionCases()) {
        benchmark::RegisterBenchmark(("Kuerze/" + c.name).c_str(), Reduce, c.fraction);
        if (!c.againstTrialDivision) continue;
        const std::int32_t smaller = Smaller(c.fraction);
        benchmark::RegisterBenchmark(("TrialDivision/" + c.name + "/bottom").c_str(), TrialDivision,
                                     c.fraction, 2, 2 + TrialWindow - 1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("TrialDivision/" + c.name + "/top").c_str(), TrialDivision,
                                     c.fraction, smaller - TrialWindow + 1, smaller)
            ->Unit(benchmark::kMillisecond);
        if (fullTrialDivision)
            benchmark::RegisterBenchmark(("TrialDivision/" + c.name + "/full").c_str(),
                                         TrialDivision, c.fraction, 2, smaller)
                ->Unit(benchmark::kSecond)
                ->Iterations(1)
                ->Repetitions(3);
    }
    for (const BenchTerm& term : terms) {
        benchmark::RegisterBenchmark(("Compile/" + term.name).c_str(), CompileOnly, term)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("RechneInt/" + term.name).c_str(), RunInt, term)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("RechneBruch/" + term.name).c_str(), RunFraction, term)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("CompileAndRechneBruch/" + term.name).c_str(),
                                     CompileAndRunFraction, term)
            ->Unit(benchmark::kMicrosecond);
    }
}

bool PrintSummary(const QuotanoBench::MedianReporter& medians,
                  const std::vector<BenchTerm>& terms) {
    using QuotanoBench::Duration;
    bool met = true;
    std::printf("\nSummary: medians; goals judged on CPU time\n");
    for (const ReductionCase& c : ReductionCases()) {
        const QuotanoBench::Median reduce = medians.Of("Kuerze/" + c.name);
        met &= QuotanoBench::PrintTimeGoal("Kuerze/" + c.name, reduce, 1e3);
        const double bottom = medians.Of("TrialDivision/" + c.name + "/bottom").cpuNs;
        const double top = medians.Of("TrialDivision/" + c.name + "/top").cpuNs;
        if (!c.againstTrialDivision || reduce.cpuNs <= 0 || bottom <= 0 || top <= 0) continue;
        // The whole search tries every candidate from 2 to the smaller value.
        const double candidates = Smaller(c.fraction) - 1.0;
        const double trial = (bottom + top) / 2 / TrialWindow * candidates;
        std::printf("  %-44s cpu %10s  (%.0f candidates at %.2f ns)\n",
                    ("trial division, extrapolated, " + c.name).c_str(), Duration(trial).c_str(),
                    candidates, trial / candidates);
        const double full = medians.Of("TrialDivision/" + c.name + "/full").cpuNs;
        if (full > 0)
            std::printf("  %-44s cpu %10s\n", ("trial division, measured, " + c.name).c_str(),
                        Duration(full).c_str());
        met &= QuotanoBench::PrintRatioGoal("trial division / Kuerze, " + c.name,
                                            trial / reduce.cpuNs, 1e6);
    }
    for (const BenchTerm& term : terms)
        met &= QuotanoBench::PrintTimeGoal("CompileAndRechneBruch/" + term.name,
                                           medians.Of("CompileAndRechneBruch/" + term.name), 50e3);
    return met;
}

}  // namespace

// --full-trial-division also times the whole trial-division search of each
// pair, three runs of up to four seconds, to check the extrapolation.
int main(int argc, char** argv) {
    std::vector<char*> args;
    bool fullTrialDivision = false;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--full-trial-division")
            fullTrialDivision = true;
        else
            args.push_back(argv[i]);
    }
    if (!QuotanoBench::InitializeWithRepetitions(static_cast<int>(args.size()), args.data()))
        return 2;

    const std::vector<BenchTerm> terms = QuotanoBench::MaximalTerms();
    if (!CheckTerms(terms)) return 1;
    Register(terms, fullTrialDivision);

    QuotanoBench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = PrintSummary(reporter, terms);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
