#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
#   tools/install-deps.sh [package...]          also the packages named
#   tools/install-deps.sh --list [package...]   prints them instead
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qtbase5-dev qtbase5-dev-tools
    libbenchmark-dev libclang-rt-14-dev
    fonts-dejavu-core fonts-liberation2
    python3
    xvfb
)

list=false
if [ "${1:-}" = "--list" ]; then
    list=true
    shift
fi
packages+=("$@")
if $list; then
    echo "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
