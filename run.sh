#!/usr/bin/env bash
# Installs what is missing, builds one program and starts it.
#   ./run.sh [voran|talvo|kelu] [arguments...]   (voran by default)
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-voran}
[ $# -gt 0 ] && shift
case "$program" in
voran | talvo | kelu) ;;
*)
    echo "usage: $0 [voran|talvo|kelu] [arguments...]" >&2
    exit 2
    ;;
esac

tools/install-deps.sh
cmake -S . -B build
cmake --build build -j"$(nproc)" --target "$program"

binary="$PWD/build/$program/$program"
if [ "$program" = voran ]; then
    # From the folder where the build lays out voran's button icons.
    cd "$(cat build/voran/run-directory)"
fi
exec "$binary" "$@"
