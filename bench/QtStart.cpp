/*
 * Prepares the process for window benchmarks and runs the caller's function while the QApplication
 * is alive.
 */
#include "bench/QtStart.h"

#include <QApplication>
#include <QStandardPaths>

#include "bench/MedianReporter.h"

namespace QuotanoBench {

int RunInQtApplication(int argc, char** argv, const std::function<int()>& run) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Reads the platform set above and removes Qt's own arguments before the benchmark parser
    // could reject them.
    QApplication application(argc, argv);
    if (!InitializeWithRepetitions(argc, argv)) return 2;
    return run();
}

}  // namespace QuotanoBench
