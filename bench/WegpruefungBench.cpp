// Checking a pupil's worked path of 20 lines, reading included: the sum
// 1/2 + 1/3 + … + 1/20 worked one fraction a line, once right throughout and
// once with denominators added in line 2 and every later line worked on from
// that wrong value (each a Folgefehler, the wrong line with its named
// mistake). Goal: under 1 ms for reading and checking a path.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Wert.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace {

using namespace Rechenweg;
namespace mp = MeinParserXY_Math;

constexpr int LetzterNenner = 20;

struct Weg {
    std::string name;
    std::string text;
    int falscheZeilen = 0;  // the parts expected marked wrong
};

std::string bruch(Wert w) { return zahlAlsText(w.z) + "/" + zahlAlsText(w.n); }

std::string rest(int ab) {
    std::string text;
    for (int n = ab; n <= LetzterNenner; ++n) text += " + 1/" + std::to_string(n);
    return text;
}

// Line 1 the task, line k the sum of the first k fractions before the rest;
// with fehler, 1/2 + 1/3 becomes 2/5 and the later lines add on to that.
std::string summenweg(bool fehler) {
    std::string text = "1/2" + rest(3) + "\n";
    Wert summe = fehler ? Wert{2, 5} : Wert{5, 6};
    text += "= " + bruch(summe) + rest(4) + "\n";
    for (int n = 4; n <= LetzterNenner; ++n) {
        summe = *plus(summe, Wert{1, n});
        text += "= " + bruch(summe) + rest(n + 1) + "\n";
    }
    return text;
}

struct Fall {
    Loesung loesung;
    Weg weg;
};

void Pruefe(benchmark::State& state, const Fall* fall) {
    mp::TermEngine engine;
    for (auto _ : state) {
        Wegurteil urteil = pruefeRechenweg(fall->loesung, fall->weg.text, {}, engine);
        benchmark::DoNotOptimize(urteil);
    }
}

// Every path must be read and marked as planned, or the run would time early exits.
bool Stimmt(const Fall& fall, mp::TermEngine& engine) {
    const Wegurteil urteil = pruefeRechenweg(fall.loesung, fall.weg.text, {}, engine);
    int falsch = 0;
    bool gelesen = urteil.teile.size() == LetzterNenner - 1;
    for (std::size_t i = 0; i < urteil.urteile.size(); ++i) {
        gelesen = gelesen && urteil.urteile[i].marke != Teilmarke::Unlesbar;
        falsch += urteil.urteile[i].marke == Teilmarke::Falsch ? 1 : 0;
    }
    if (!gelesen || falsch != fall.weg.falscheZeilen ||
        urteil.urteile[0].marke != Teilmarke::Aufgabe) {
        std::fprintf(stderr, "%s: %zu parts, %d wrong: %s\n", fall.weg.name.c_str(),
                     urteil.teile.size(), falsch, urteil.zusammenfassung.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!QuotanoBench::InitializeWithRepetitions(argc, argv)) return 2;
    mp::TermEngine engine;
    std::string aufgabe = "1/2";
    for (int n = 3; n <= LetzterNenner; ++n) aufgabe += "+1/" + std::to_string(n);
    const Loesung loesung = loese({Panel::Term, {aufgabe}}, engine);
    const std::vector<Fall> faelle = {
        {loesung, {"richtig", summenweg(false), 0}},
        {loesung, {"Folgefehler ab Zeile 2", summenweg(true), 1}},
    };
    for (const Fall& fall : faelle)
        if (!Stimmt(fall, engine)) return 1;
    for (const Fall& fall : faelle)
        benchmark::RegisterBenchmark(("pruefeRechenweg/20 Zeilen, " + fall.weg.name).c_str(),
                                     Pruefe, &fall)
            ->Unit(benchmark::kMicrosecond);

    QuotanoBench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = true;
    std::printf("\nSummary: medians; goals judged on CPU time\n");
    for (const Fall& fall : faelle) {
        const std::string name = "pruefeRechenweg/20 Zeilen, " + fall.weg.name;
        met &= QuotanoBench::PrintTimeGoal(name, reporter.Of(name), 1e6);
    }
    benchmark::Shutdown();
    return met ? 0 : 1;
}
