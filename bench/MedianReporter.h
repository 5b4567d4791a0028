#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace QuotanoBench {

struct Median {
    double realNs = 0;
    double cpuNs = 0;
};

// Prints like the console reporter and keeps the medians of every benchmark
// run with repetitions, by the name it was registered with.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;

    // The medians of the named benchmark; zeros when it did not run.
    Median Of(const std::string& name) const;

private:
    std::map<std::string, Median> medians_;
};

// Formats nanoseconds in the unit that suits them (ns, µs, ms, s).
std::string Duration(double ns);

// One line of the closing summary: the measured figure against its goal,
// judged on CPU time (other work on a shared machine inflates real time).
// Returns whether the goal is met; a benchmark left out by a filter counts
// as met.
bool PrintTimeGoal(const std::string& what, const Median& median, double limitNs);
bool PrintRatioGoal(const std::string& what, double ratio, double minimum);

// Reads the command line; unless told otherwise every benchmark runs nine
// repetitions of at least 0.1 s and only their aggregates are reported.
// False on an unknown argument.
bool InitializeWithRepetitions(int argc, char** argv);

}  // namespace QuotanoBench
