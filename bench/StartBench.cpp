// Start-up on a real X display: from starting the process to its main window
// on screen, for Quotano and for an empty Qt window of the same size
// (bench/EmptyWindow.cpp), started alternately. Seen from outside, by a
// connection of the benchmark's own to the X server (bench/WindowWatch.h):
// when the process's first top-level window becomes viewable and when it is
// first drawn into. Reported by the program itself, with QUOTANO_STARTMARKE
// set (app/Startmarke.h): the steady clock and its CPU time at its first
// paint. The benchmark ends each process once it has all three. Quotano runs
// on fresh settings, once more with the "Rechenweg" window remembered open
// from the last run.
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

#include "bench/WindowWatch.h"

extern char** environ;

namespace {

constexpr double Goal = 1.3;
constexpr int WarmUpStarts = 2;
constexpr auto Timeout = std::chrono::seconds(20);

using Clock = WindowWatch::Clock;

// Milliseconds from starting the process.
struct Start {
    double viewable;
    double drawn;
    double reported;
    double cpu;
};

struct Program {
    std::string label;
    std::string path;
    std::string configHome;  // XDG_CONFIG_HOME, where Qt keeps the settings
    std::vector<Start> starts;
};

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Starts `program`, waits until its window has been seen drawn and it has
// reported its first paint, and ends it.
std::optional<Start> StartOnce(const Program& program, WindowWatch& watch) {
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

    const auto started = Clock::now();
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
    watch.follow(pid);

    std::string line;
    const auto deadline = started + Timeout;
    while ((line.find('\n') == std::string::npos || !watch.drawn()) && Clock::now() < deadline) {
        pollfd readable[2] = {{watch.fileDescriptor(), POLLIN, 0}, {pipeEnds[0], POLLIN, 0}};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(readable, 2, static_cast<int>(left.count())) <= 0) break;
        watch.readEvents();
        if (readable[1].revents != 0) {
            char buffer[128];
            const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
            if (n <= 0) break;  // the program has ended
            line.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(pipeEnds[0]);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);

    long long paintedNs = 0;
    double cpuNs = 0;
    if (!watch.viewable() || !watch.drawn() ||
        std::sscanf(line.c_str(), "%lld %lf", &paintedNs, &cpuNs) != 2) {
        std::fprintf(stderr, "%s (%s): window %s, %s, first paint %s; it ended with %s %d\n",
                     program.label.c_str(), program.path.c_str(),
                     watch.viewable() ? "viewable" : "never viewable",
                     watch.drawn() ? "drawn" : "never drawn",
                     line.empty() ? "not reported" : "reported",
                     WIFSIGNALED(status) ? "signal" : "exit code",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        return std::nullopt;
    }
    const Clock::time_point painted{std::chrono::nanoseconds(paintedNs)};
    return Start{MillisecondsBetween(started, *watch.viewable()),
                 MillisecondsBetween(started, *watch.drawn()),
                 MillisecondsBetween(started, painted), cpuNs / 1e6};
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

double Ratio(const std::vector<Program>& programs, double Start::*figure) {
    return MedianOf(programs[1], figure) / MedianOf(programs[0], figure);
}

}  // namespace

int main(int argc, char** argv) {
    int starts = 15;
    if (argc == 5 && std::string(argv[3]) == "--starts") starts = std::atoi(argv[4]);
    if ((argc != 3 && argc != 5) || starts < 1) {
        std::fprintf(stderr, "usage: %s QUOTANO EMPTY_WINDOW [--starts N]\n", argv[0]);
        return 2;
    }
    WindowWatch watch;
    if (std::getenv("DISPLAY") == nullptr || !watch.connected()) {
        std::fprintf(stderr,
                     "%s needs an X display with the DAMAGE extension; run it under xvfb-run -a\n",
                     argv[0]);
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
            const std::optional<Start> start = StartOnce(program, watch);
            if (!start) {
                failed = true;
            } else if (round >= WarmUpStarts) {
                program.starts.push_back(*start);
            }
        }
    }
    fs::remove_all(folder);
    if (failed) return 1;

    std::printf("Start-up, %d alternating starts each (medians, ms from starting the process):\n",
                starts);
    std::printf("  %-36s %10s %12s %14s %8s\n", "", "viewable", "first frame", "own 1st paint",
                "CPU");
    for (const Program& program : programs) {
        std::printf("  %-36s %10.1f %12.1f %14.1f %8.1f\n", program.label.c_str(),
                    MedianOf(program, &Start::viewable), MedianOf(program, &Start::drawn),
                    MedianOf(program, &Start::reported), MedianOf(program, &Start::cpu));
    }
    // The goal as stated: the window on screen, seen from outside.
    const double viewable = Ratio(programs, &Start::viewable);
    const double drawn = Ratio(programs, &Start::drawn);
    const bool met = viewable <= Goal && drawn <= Goal;
    std::printf(
        "Quotano / empty Qt window, seen from outside: viewable %.2f, first frame %.2f; "
        "goal at most %.1f: %s\n",
        viewable, drawn, Goal, met ? "met" : "MISSED");
    std::printf("  for information, as the programs report it: first paint %.2f, CPU %.2f\n",
                Ratio(programs, &Start::reported), Ratio(programs, &Start::cpu));
    return met ? 0 : 1;
}
