/*
 * Collects the median times of a benchmark run and judges them against goals.
 * InitializeWithRepetitions has to come first, since medians exist only for repeated runs; the
 * reporter then stores them in nanoseconds while the library reports, and the goal printers turn
 * them into summary lines. The booleans these return let a caller form its exit code.
 */
#include "bench/MedianReporter.h"

#include <cstdio>

namespace QuotanoBench {
namespace {

double ToNanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value;
        case benchmark::kMicrosecond:
            return value * 1e3;
        case benchmark::kMillisecond:
            return value * 1e6;
        case benchmark::kSecond:
            return value * 1e9;
    }
    return value;
}

}  // namespace

void MedianReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        // Mean, deviation and single repetitions also pass through here and are left out.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            medians_[run.run_name.function_name] = {
                ToNanoseconds(run.GetAdjustedRealTime(), run.time_unit),
                ToNanoseconds(run.GetAdjustedCPUTime(), run.time_unit)};
    }
}

Median MedianReporter::Of(const std::string& name) const {
    const auto found = medians_.find(name);
    return found == medians_.end() ? Median{} : found->second;
}

// Each bound belongs to the larger unit: 1e6 gives "1.00 ms", not "1000.00 µs".
std::string Duration(double ns) {
    char text[32];
    if (ns < 1e3)
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    else if (ns < 1e6)
        std::snprintf(text, sizeof text, "%.2f µs", ns / 1e3);
    else if (ns < 1e9)
        std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    else
        std::snprintf(text, sizeof text, "%.2f s", ns / 1e9);
    return text;
}

bool PrintTimeGoal(const std::string& what, const Median& median, double limitNs) {
    // Zero is what Of returns for an unknown name.
    if (median.cpuNs <= 0) {
        std::printf("  %-44s not run\n", what.c_str());
        return true;
    }
    const bool met = median.cpuNs < limitNs;
    std::printf("  %-44s cpu %10s  real %10s  goal < %-9s %s\n", what.c_str(),
                Duration(median.cpuNs).c_str(), Duration(median.realNs).c_str(),
                Duration(limitNs).c_str(), met ? "met" : "MISSED");
    return met;
}

// Here the bound itself passes, while a time must stay below its limit.
bool PrintRatioGoal(const std::string& what, double ratio, double minimum) {
    const bool met = ratio >= minimum;
    std::printf("  %-44s %.3g times  goal >= %.3g  %s\n", what.c_str(), ratio, minimum,
                met ? "met" : "MISSED");
    return met;
}

bool InitializeWithRepetitions(int argc, char** argv) {
    std::string repetitions = "--benchmark_repetitions=9";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    std::string minTime = "--benchmark_min_time=0.1";
    std::vector<char*> args(argv, argv + argc);
    // Defaults first, so that the caller's own flags win.
    args.insert(args.begin() + 1, {repetitions.data(), aggregates.data(), minTime.data()});
    // Initialize removes the flags it knows and lowers count, from 4 to 1 when the caller gave
    // none; whatever remains after the program name is unknown.
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

}  // namespace QuotanoBench
