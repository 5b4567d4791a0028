#pragma once

#include <functional>

namespace QuotanoBench {

// Runs `run` inside the Qt application of a window benchmark: offscreen
// unless another platform is asked for, settings in test mode, the
// benchmark's repetitions set from the command line. Returns 2 for bad
// arguments, else what `run` returns.
int RunInQtApplication(int argc, char** argv, const std::function<int()>& run);

}  // namespace QuotanoBench
