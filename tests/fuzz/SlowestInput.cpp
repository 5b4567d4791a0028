// Runs a fuzz target's entry point once on every file given (directories
// are searched recursively) in an ordinary optimised build, and fails when
// one input takes longer than the limit. Sanitizer builds are too slow to
// judge speed.
//
//   quotano_term_timing [--limit-ms=N] PATH...

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> InputFiles(const std::vector<std::string>& roots) {
    std::vector<fs::path> files;
    for (const std::string& root : roots) {
        if (fs::is_directory(root)) {
            for (const auto& entry : fs::recursive_directory_iterator(root))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.emplace_back(root);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The best of a few runs, so that one interruption by the scheduler does
// not count as a slow input.
double BestMilliseconds(const std::vector<std::uint8_t>& input) {
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        LLVMFuzzerTestOneInput(input.data(), input.size());
        const std::chrono::duration<double, std::milli> took = Clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    double limitMs = 10.0;
    std::vector<std::string> roots;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        constexpr std::string_view limitFlag = "--limit-ms=";
        if (arg.starts_with(limitFlag))
            limitMs = std::stod(std::string(arg.substr(limitFlag.size())));
        else
            roots.emplace_back(arg);
    }

    const std::vector<fs::path> files = InputFiles(roots);
    if (files.empty()) {
        std::fprintf(stderr, "no inputs found\n");
        return 2;
    }
    double slowestMs = 0;
    fs::path slowest;
    std::size_t tooSlow = 0;
    for (const fs::path& file : files) {
        const double ms = BestMilliseconds(ReadBytes(file));
        if (ms > limitMs) {
            ++tooSlow;
            std::printf("too slow: %s %.3f ms\n", file.c_str(), ms);
        }
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = file;
        }
    }
    std::printf("%zu inputs, slowest %.3f ms (%s), limit %.1f ms\n", files.size(), slowestMs,
                slowest.c_str(), limitMs);
    return tooSlow == 0 ? 0 : 1;
}
