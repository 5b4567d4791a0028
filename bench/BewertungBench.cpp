// Judgement of a pupil's answer: ordinary tasks of every panel and the
// largest terms, each with the worked solution made beforehand.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/MaximalTerms.h"
#include "bench/MedianReporter.h"
#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loeser.h"

namespace {

using namespace Rechenweg;

struct Fall {
    std::string name;
    Aufgabe aufgabe;
    Antwort antwort;
};

// Wrong answers judge every pattern of their panel; the others stop earlier.
std::vector<Fall> Aufgaben() {
    return {
        {"Kuerzen/fibonacci", {Panel::Kuerzen, {"1836311903", "1134903170"}}, {{"", "1", "2"}}},
        {"Kuerzen/nurZaehler",
         {Panel::Kuerzen, {"2147483646", "1073741822"}},
         {{"", "1", "1073741822"}}},
        {"Erweitern/addiert", {Panel::Erweitern, {"3", "4", "8"}}, {{"7"}}},
        {"GemischtZuBruch/falsch",
         {Panel::GemischtZuBruch, {"12345", "678", "999"}},
         {{"", "5", "4"}}},
        {"BruchZuGemischt/fast",
         {Panel::BruchZuGemischt, {"2147483647", "6"}},
         {{"0", "2147483647", "6"}}},
        {"Addieren/einzeln", {Panel::Addieren, {"1", "2", "1", "3"}}, {{"", "2", "5"}}},
        {"Addieren/richtig", {Panel::Addieren, {"1", "2", "1", "3"}}, {{"", "5", "6"}}},
        {"Subtrahieren/keinMuster",
         {Panel::Subtrahieren, {"2*3*5*7", "11*13", "-17", "19*23"}},
         {{"", "7", "9"}}},
        {"Multiplizieren/kreuz",
         {Panel::Multiplizieren, {"65535", "65536", "65536", "65535"}},
         {{"", "2", "3"}}},
        {"Dividieren/ohneKehrwert", {Panel::Dividieren, {"2", "3", "4", "5"}}, {{"", "8", "15"}}},
        {"Term/klammern", {Panel::Term, {"1+2*(3-1)"}}, {{"", "6", "1"}}},
        {"Term/eingabefehler", {Panel::Term, {"1+2*3"}}, {{"", "7", "1+"}}},
    };
}

std::vector<Fall> Terme() {
    std::vector<Fall> faelle;
    for (const QuotanoBench::BenchTerm& term : QuotanoBench::MaximalTerms())
        faelle.push_back({"Term/" + term.name, {Panel::Term, {term.text}}, {{"", "1", "7"}}});
    return faelle;
}

void Bewerte(benchmark::State& state, const Fall& fall) {
    MeinParserXY_Math::TermEngine engine;
    const Loesung loesung = loese(fall.aufgabe, engine);
    for (auto _ : state) {
        Bewertung bewertung = bewerte(loesung, fall.antwort, engine);
        benchmark::DoNotOptimize(bewertung);
    }
}

// Every case must be judged as meant: a task without result would time
// nothing but the early return.
bool Pruefe(const std::vector<Fall>& faelle) {
    bool gut = true;
    for (const Fall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese(fall.aufgabe, engine);
        const Bewertung bewertung = bewerte(loesung, fall.antwort, engine);
        if (bewertung.urteil == Urteil::NichtPruefbar) {
            std::fprintf(stderr, "%s: %s\n", fall.name.c_str(), bewertung.text.c_str());
            gut = false;
        }
    }
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    if (!QuotanoBench::InitializeWithRepetitions(argc, argv)) return 2;
    const std::vector<Fall> aufgaben = Aufgaben();
    const std::vector<Fall> terme = Terme();
    if (!Pruefe(aufgaben) || !Pruefe(terme)) return 1;
    for (const std::vector<Fall>* faelle : {&aufgaben, &terme})
        for (const Fall& fall : *faelle)
            benchmark::RegisterBenchmark(("bewerte/" + fall.name).c_str(), Bewerte, fall)
                ->Unit(benchmark::kMicrosecond);

    QuotanoBench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = true;
    std::printf("\nSummary: medians; goals judged on CPU time\n");
    for (const Fall& fall : aufgaben)
        met &= QuotanoBench::PrintTimeGoal("bewerte/" + fall.name,
                                           reporter.Of("bewerte/" + fall.name), 50e3);
    for (const Fall& fall : terme)
        met &= QuotanoBench::PrintTimeGoal("bewerte/" + fall.name,
                                           reporter.Of("bewerte/" + fall.name), 5e6);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
