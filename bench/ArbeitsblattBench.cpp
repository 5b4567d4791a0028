// The worksheet PDF as "Arbeitsblatt als PDF…" makes it, offscreen: the
// worked solution of every panel's task, the HTML, the layout on A4 pages,
// the PDF and writing the file. Arbeitsblatt/ordinary holds school-sized
// tasks; Arbeitsblatt/largest holds the panels' longest worked solutions:
// Euclid's longest tables (neighbouring Fibonacci numbers) and the maximal
// terms, each worksheet with one of them in the term panel.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/MaximalTerms.h"
#include "bench/MedianReporter.h"
#include "bench/QtStart.h"
#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/teilen/Arbeitsblatt.h"

namespace {

using Rechenweg::Aufgabe;
using Rechenweg::Panel;

std::vector<Aufgabe> Ordinary() {
    return {
        {Panel::Kuerzen, {"12", "18"}},
        {Panel::Erweitern, {"3", "4", "20"}},
        {Panel::GemischtZuBruch, {"2", "3", "4"}},
        {Panel::Addieren, {"3", "4", "5", "6"}},
        {Panel::Subtrahieren, {"1", "2", "7", "9"}},
        {Panel::Multiplizieren, {"4", "9", "3", "8"}},
        {Panel::Dividieren, {"2", "3", "4", "5"}},
        {Panel::Term, {"(1+2)*3/(4-6)"}},
    };
}

std::vector<Aufgabe> Largest(const std::string& term) {
    return {
        {Panel::Kuerzen, {"1836311903", "1134903170"}},
        {Panel::Erweitern, {"1", "2147483647", "2147483647"}},
        {Panel::BruchZuGemischt, {"-2147483647", "3"}},
        {Panel::Addieren, {"1134903170", "1836311903", "701408733", "1134903170"}},
        {Panel::Subtrahieren, {"2147483647", "2147483646", "-2147483647", "2147483645"}},
        {Panel::Multiplizieren, {"1836311903", "1134903170", "1134903170", "701408733"}},
        {Panel::Dividieren, {"1836311903", "1134903170", "701408733", "1134903170"}},
        {Panel::Term, {term}},
    };
}

void Worksheet(benchmark::State& state, const std::vector<Aufgabe>& aufgaben) {
    MeinParserXY_Math::TermEngine engine;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    for (auto _ : state) {
        std::vector<Rechenweg::Loesung> loesungen;
        for (const Aufgabe& aufgabe : aufgaben)
            loesungen.push_back(Rechenweg::loese(aufgabe, engine));
        const QString message = speichereArbeitsblattAlsPdf(loesungen, QDate(2024, 3, 18), path);
        if (!message.isEmpty()) state.SkipWithError(message.toStdString().c_str());
    }
    state.counters["kB"] = static_cast<double>(QFileInfo(path).size()) / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    return QuotanoBench::RunInQtApplication(argc, argv, [] {
        std::vector<std::string> names{"Arbeitsblatt/ordinary"};
        benchmark::RegisterBenchmark(names.back().c_str(), Worksheet, Ordinary())
            ->Unit(benchmark::kMillisecond);
        for (const QuotanoBench::BenchTerm& term : QuotanoBench::MaximalTerms()) {
            names.push_back("Arbeitsblatt/largest/" + term.name);
            benchmark::RegisterBenchmark(names.back().c_str(), Worksheet, Largest(term.text))
                ->Unit(benchmark::kMillisecond);
        }

        QuotanoBench::MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\nSummary: medians; goals judged on CPU time\n");
        bool met = true;
        for (const std::string& name : names)
            met &= QuotanoBench::PrintTimeGoal(name, reporter.Of(name), 1e9);
        benchmark::Shutdown();
        return met ? 0 : 1;
    });
}
