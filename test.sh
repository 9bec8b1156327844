#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh             the normal build, with the benchmarks built
#   ./test.sh --sanitize  the same tests under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

if [ "${1:-}" = "--sanitize" ]; then
    build=build-asan
    flags=(-DCMAKE_BUILD_TYPE=Debug -DSCALEMODELS_SANITIZE=ON)
else
    build=build
    flags=(-DSCALEMODELS_BENCHMARKS=ON)
fi

cmake -S . -B "$build" "${flags[@]}"
cmake --build "$build" -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
