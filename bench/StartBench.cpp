// Start-up on a real X display: from starting the process to the main window's
// first paint, for Quotano and for an empty Qt window of the same size
// (bench/EmptyWindow.cpp), started alternately. Each program is started with
// QUOTANO_STARTMARKE set and prints the steady clock and its CPU time at its
// first paint (app/Startmarke.h); the benchmark subtracts the time it started
// the process and then ends it. Quotano runs on fresh settings, once more with
// the "Rechenweg" window remembered open from the last run.
//
// Usage: quotano_start_bench QUOTANO EMPTY_WINDOW [--starts N]

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double Goal = 1.3;
constexpr int WarmUpStarts = 2;
constexpr int TimeoutMs = 20000;

struct Start {
    double wallNs;
    double cpuNs;
};

struct Program {
    std::string label;
    std::string path;
    std::string configHome;  // XDG_CONFIG_HOME, where Qt keeps the settings
    std::vector<Start> starts;
};

// Starts `program`, waits for its line and ends it.
std::optional<Start> StartOnce(const Program& program) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    setenv("XDG_CONFIG_HOME", program.configHome.c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.path.c_str()), nullptr};

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawnError =
        posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.path.c_str(),
                     std::strerror(spawnError));
        return std::nullopt;
    }

    std::string line;
    pollfd readable{pipeEnds[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&readable, 1, TimeoutMs) > 0) {
        char buffer[128];
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);

    long long paintedNs = 0;
    double cpuNs = 0;
    if (std::sscanf(line.c_str(), "%lld %lf", &paintedNs, &cpuNs) != 2) {
        std::fprintf(stderr, "%s (%s) reported no first paint; it ended with %s %d\n",
                     program.label.c_str(), program.path.c_str(),
                     WIFSIGNALED(status) ? "signal" : "exit code",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        return std::nullopt;
    }
    const long long startedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
    return Start{static_cast<double>(paintedNs - startedNs), cpuNs};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MedianOf(const Program& program, double Start::*figure) {
    std::vector<double> values;
    for (const Start& start : program.starts) values.push_back(start.*figure);
    return Median(values);
}

}  // namespace

int main(int argc, char** argv) {
    int starts = 15;
    if (argc == 5 && std::string(argv[3]) == "--starts") starts = std::atoi(argv[4]);
    if ((argc != 3 && argc != 5) || starts < 1) {
        std::fprintf(stderr, "usage: %s QUOTANO EMPTY_WINDOW [--starts N]\n", argv[0]);
        return 2;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "%s needs an X display; run it under xvfb-run -a\n", argv[0]);
        return 2;
    }
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");
    setenv("QUOTANO_STARTMARKE", "1", 1);

    namespace fs = std::filesystem;
    char folderTemplate[] = "/tmp/quotano-start-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) return 2;
    const fs::path folder(folderTemplate);
    fs::create_directories(folder / "fresh");
    fs::create_directories(folder / "rechenweg" / "Quotano");
    std::ofstream(folder / "rechenweg" / "Quotano" / "Quotano.conf") << "[Rechenweg]\noffen=true\n";

    std::vector<Program> programs{
        {"empty Qt window", argv[2], (folder / "fresh").string(), {}},
        {"Quotano", argv[1], (folder / "fresh").string(), {}},
        {"Quotano, Rechenweg remembered open", argv[1], (folder / "rechenweg").string(), {}},
    };
    bool failed = false;
    for (int round = 0; round < WarmUpStarts + starts && !failed; ++round) {
        // Every other round in the opposite order.
        for (std::size_t k = 0; k < programs.size() && !failed; ++k) {
            Program& program = programs[round % 2 == 0 ? k : programs.size() - 1 - k];
            const std::optional<Start> start = StartOnce(program);
            if (!start) {
                failed = true;
            } else if (round >= WarmUpStarts) {
                program.starts.push_back(*start);
            }
        }
    }
    fs::remove_all(folder);
    if (failed) return 1;

    std::printf(
        "Start-up to the main window's first paint, %d alternating starts each "
        "(medians):\n",
        starts);
    std::printf("  %-36s %12s %12s\n", "", "wall clock", "CPU");
    for (const Program& program : programs) {
        std::printf("  %-36s %9.1f ms %9.1f ms\n", program.label.c_str(),
                    MedianOf(program, &Start::wallNs) / 1e6,
                    MedianOf(program, &Start::cpuNs) / 1e6);
    }
    const double ratio =
        MedianOf(programs[1], &Start::wallNs) / MedianOf(programs[0], &Start::wallNs);
    const double cpuRatio =
        MedianOf(programs[1], &Start::cpuNs) / MedianOf(programs[0], &Start::cpuNs);
    // Both programs wait about as long for the X server as they compute, which
    // pulls the wall-clock ratio towards 1; the goal holds only in CPU time too.
    const bool met = ratio <= Goal && cpuRatio <= Goal;
    std::printf("Quotano / empty Qt window: %.2f (CPU %.2f), goal at most %.1f on both: %s\n",
                ratio, cpuRatio, Goal, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
