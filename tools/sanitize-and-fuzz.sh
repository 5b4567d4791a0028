#!/usr/bin/env bash
# Runs the whole test suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), then fuzzes the term engine, the
# evaluators, the worked solutions, the reader of quantities with the
# solutions of parts of quantities, the reader of school notation, the
# line-by-line check of a pupil's path and the reader of sheet files for a
# bounded time (build-fuzz/) and
# reports the slowest input, seed or found, in an ordinary build (flagged
# when above 10 ms). Inputs that the fuzzer finds stay
# in build-fuzz/corpus/; crashing inputs land in build-fuzz/artifacts/.
#
#   QUOTANO_FUZZ_SECONDS  total fuzzing time, split between the targets (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-deps.sh
quotano_ensure_deps "${quotano_packages[@]}"

fuzz_seconds=${QUOTANO_FUZZ_SECONDS:-60}
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Bounds checks inside std::array and std::span: an index past CodeBuf would
# otherwise land in the neighbouring fields of the engine state, where
# AddressSanitizer cannot see it. The fuzz targets set the same checks.
checks="-D_GLIBCXX_ASSERTIONS"

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

echo "== Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOTANO_BUILD_GUI=ON -DQUOTANO_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="$sanitize $checks" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan -j2
ctest --test-dir build-asan -j2 --output-on-failure

echo "== Fuzzing for ${fuzz_seconds} s"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOTANO_BUILD_GUI=OFF -DQUOTANO_BUILD_TESTS=OFF -DQUOTANO_BUILD_FUZZERS=ON >/dev/null
cmake --build build-fuzz -j2

fuzz_dir=build-fuzz/tests/fuzz
mkdir -p build-fuzz/artifacts
targets=(term code rechenweg groessen schreibweise zeilenpruefung blatt)
for target in "${targets[@]}"; do
  seeds=tests/fuzz/corpus/$target
  found=build-fuzz/corpus/$target
  log=build-fuzz/$target-fuzz.log
  options=(-max_len=32767 -timeout=2 -max_total_time=$((fuzz_seconds / ${#targets[@]}))
           -artifact_prefix=build-fuzz/artifacts/$target- -print_final_stats=1)
  [ -f "tests/fuzz/$target.dict" ] && options+=(-dict="tests/fuzz/$target.dict")
  mkdir -p "$found"
  if ! "$fuzz_dir/quotano_${target}_fuzzer" "${options[@]}" "$found" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz target '$target' failed; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$log" |
    sed "s/^/$target: /"
  # Speed is a benchmark goal, not a pass/fail test: the slowest input is
  # reported, and one above 10 ms is flagged without failing the run.
  "$fuzz_dir/quotano_${target}_timing" --limit-ms=10 "$seeds" "$found" ||
    echo "warning: a $target input took longer than 10 ms (see above)" >&2
done
