#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (build-bench/) and runs
# them: worst-case reduction against the trial-division search, compile and
# evaluation of the largest terms, the picture data of a step, ordering six
# fractions with their Rechenweg, the judgement
# of a pupil's answer, reading a worked path in school notation and checking
# it line by line, the sheet (generated, checked, saved and opened), one
# keystroke on the real window, in "Weitere Aufgaben" and in the field
# "Mein Rechenweg" and the
# worksheet PDF (offscreen), recording
# an answer in the Lernstand file, "Alle prüfen" with the window "Lernstand"
# open over 100 000 answers; then the start of the program against an
# empty Qt window on an X display of its own (xvfb-run), its window watched
# from outside until it is viewable and drawn. Prints medians,
# ratios and whether each goal is met; fails when one is missed.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-deps.sh
quotano_ensure_deps "${quotano_packages[@]}"

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOTANO_BUILD_TESTS=OFF -DQUOTANO_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j2

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; load: $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
build-bench/bench/quotano_engine_bench || status=1
build-bench/bench/quotano_rechenweg_bench || status=1
build-bench/bench/quotano_vergleich_bench || status=1
build-bench/bench/quotano_bewertung_bench || status=1
build-bench/bench/quotano_schreibweise_bench || status=1
build-bench/bench/quotano_wegpruefung_bench || status=1
build-bench/bench/quotano_blatt_bench || status=1
QT_QPA_PLATFORM=offscreen build-bench/bench/quotano_window_bench || status=1
QT_QPA_PLATFORM=offscreen build-bench/bench/quotano_weitere_bench || status=1
QT_QPA_PLATFORM=offscreen build-bench/bench/quotano_mein_rechenweg_bench || status=1
QT_QPA_PLATFORM=offscreen build-bench/bench/quotano_arbeitsblatt_bench || status=1
QT_QPA_PLATFORM=offscreen build-bench/bench/quotano_lernspeicher_bench || status=1
QT_QPA_PLATFORM=offscreen build-bench/bench/quotano_alle_pruefen_bench || status=1
xvfb-run -a -s "-screen 0 1920x1080x24" build-bench/bench/quotano_start_bench \
  build-bench/app/quotano build-bench/bench/quotano_empty_window || status=1
exit $status
