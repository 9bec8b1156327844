#!/usr/bin/env bash
# Retakes the README's pictures (docs/*.png) from the real programs, drawn
# offscreen. Run from anywhere; builds what it needs in a folder of its own,
# build-screenshots/, and leaves build/ as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build-screenshots
cmake -S . -B "$build" -DBUILD_TESTING=OFF -DSCALEMODELS_SCREENSHOTS=ON
cmake --build "$build" -j"$(nproc)" --target screenshots
mkdir -p docs
docs="$PWD/docs"
screenshots="$PWD/$build/tools/screenshots/screenshots"
# From the folder where the build lays out voran's button icons; at the 96 DPI
# of a standard screen, for which the forms were laid out (the offscreen
# screen claims 100).
cd "$(cat "$build/voran/run-directory")"
QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 "$screenshots" "$docs"
