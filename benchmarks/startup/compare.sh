#!/usr/bin/env bash
# Prints the start-up table: each program beside its form floors, in
# instructions (callgrind, the median of 5 runs: they vary by some 0.5% with
# the heap's history), wall time (hyperfine, the median of 100 runs) and peak
# memory (/usr/bin/time, the median of 11 runs).
#   benchmarks/startup/compare.sh [build folder]      (build by default)
# Needs: apt-get install hyperfine time valgrind, and a build configured with
# -DSCALEMODELS_BENCHMARKS=ON.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
bin=$build/benchmarks/startup
# At the 96 DPI of a standard screen: the offscreen screen claims 100, which
# the programs would scale their windows to and the floors would not.
export QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96
launchers=(floor floor_text form_voran fonts_voran voran form_talvo fonts_talvo talvo
    form_kelu fonts_kelu kelu)
# voran's form reads its button pictures relative to the working directory.
cd "$(cat "$build/voran/run-directory")"

instructions() {
    for _ in $(seq 5); do
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin/startup_$1" 2>&1 |
            sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
    done | sort -n | sed -n 3p
}

peak_memory() {
    for _ in $(seq 11); do
        /usr/bin/time -f %M "$bin/startup_$1" 2>&1 >/dev/null | tail -1
    done | sort -n | sed -n 6p
}

times=$(mktemp)
trap 'rm -f "$times"' EXIT
commands=()
for launcher in "${launchers[@]}"; do
    commands+=("$bin/startup_$launcher")
done
hyperfine -N --style none --warmup 10 --runs 100 --export-csv "$times" "${commands[@]}" >/dev/null 2>&1

declare -A count time memory
for launcher in "${launchers[@]}"; do
    count[$launcher]=$(instructions "$launcher")
    memory[$launcher]=$(peak_memory "$launcher")
    time[$launcher]=$(awk -F, -v c="$bin/startup_$launcher" '$1 == c { print $4 * 1000 }' "$times")
done

echo "| launcher | instructions | ratio to form floor | ratio to form floor in the programs' fonts | time | ratio to form floor | peak memory | ratio to form floor |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|"
for launcher in "${launchers[@]}"; do
    program=${launcher#*_}
    floor=form_$program
    fonts=fonts_$program
    awk -v name="$launcher" -v i="${count[$launcher]}" -v fi="${count[$floor]:-}" \
        -v si="${count[$fonts]:-}" -v t="${time[$launcher]}" -v ft="${time[$floor]:-}" \
        -v m="${memory[$launcher]}" -v fm="${memory[$floor]:-}" 'BEGIN {
        ri = "–"; rs = "–"; rt = "–"; rm = "–"
        if (fi != "") {
            ri = sprintf("%.3f", i / fi); rt = sprintf("%.2f", t / ft); rm = sprintf("%.2f", m / fm)
        }
        if (si != "" && name !~ /^form_/) rs = sprintf("%.3f", i / si)
        printf "| %s | %.1f M | %s | %s | %.1f ms | %s | %.1f MiB | %s |\n", name, i / 1e6, ri, rs, t, rt, m / 1024, rm
    }'
done
