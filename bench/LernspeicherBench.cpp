// The Lernstand file: recording one checked answer into a file that already
// holds many (each iteration adds one), and the first use of a file of
// 10 000 answers, which opens it and runs SQLite's quick check.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>

#include "bench/MedianReporter.h"
#include "bench/QtStart.h"
#include "ui/lernstand/Lernspeicher.h"

namespace {

Lernstand::Eintrag Typical(std::int64_t zeit) {
    return {zeit,
            "Anna",
            {Rechenweg::Panel::Addieren, {"3", "4", "5", "6"}},
            2,
            {{"", "8", "10"}},
            Rechenweg::Urteil::Falsch,
            {"Zähler und Nenner addiert"}};
}

void Record(benchmark::State& state) {
    QTemporaryDir folder;
    Lernspeicher speicher(folder.filePath(QStringLiteral("Lernstand.sqlite")));
    if (!speicher.verfuegbar()) state.SkipWithError(speicher.meldung().toStdString().c_str());
    std::int64_t zeit = 1'700'000'000;
    for (auto _ : state)
        if (!speicher.nimmAuf(Typical(++zeit)))
            state.SkipWithError(speicher.meldung().toStdString().c_str());
}

void FirstUse(benchmark::State& state, std::int64_t answers) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        Lernspeicher speicher(path);
        for (std::int64_t zeit = 0; zeit < answers; ++zeit)
            if (!speicher.nimmAuf(Typical(zeit)))
                state.SkipWithError(speicher.meldung().toStdString().c_str());
    }
    for (auto _ : state) {
        Lernspeicher speicher(path);
        if (!speicher.verfuegbar()) state.SkipWithError(speicher.meldung().toStdString().c_str());
    }
}

// The stored answer must come back as recorded.
bool Check() {
    QTemporaryDir folder;
    Lernspeicher speicher(folder.filePath(QStringLiteral("Lernstand.sqlite")));
    const Lernstand::Eintrag typical = Typical(1);
    if (!speicher.nimmAuf(typical)) {
        std::fprintf(stderr, "not recorded: %s\n", speicher.meldung().toStdString().c_str());
        return false;
    }
    const std::vector<Lernstand::Eintrag> read = speicher.aufzeichnungen(QString());
    if (read.size() != 1 || read[0].aufgabe.felder != typical.aufgabe.felder ||
        read[0].antwort.felder != typical.antwort.felder ||
        read[0].fehlerbilder != typical.fehlerbilder) {
        std::fprintf(stderr, "the answer does not come back as recorded\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return QuotanoBench::RunInQtApplication(argc, argv, [] {
        if (!Check()) return 1;
        benchmark::RegisterBenchmark("Lernspeicher/nimmAuf", Record)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Lernspeicher/firstUse/10000", FirstUse, 10000)
            ->Unit(benchmark::kMillisecond);

        QuotanoBench::MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\nSummary: medians; goals judged on CPU time\n");
        const bool met = QuotanoBench::PrintTimeGoal("Lernspeicher/nimmAuf",
                                                     reporter.Of("Lernspeicher/nimmAuf"), 2e6);
        QuotanoBench::PrintTimeGoal("Lernspeicher/firstUse/10000",
                                    reporter.Of("Lernspeicher/firstUse/10000"), 100e6);
        benchmark::Shutdown();
        return met ? 0 : 1;
    });
}
