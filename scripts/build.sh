#!/usr/bin/env bash
# Configures and builds everything into build/ (or $QUIRLBAX_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${QUIRLBAX_BUILD_DIR:-build}"
launcher=()
# ccache, when present, spares rebuilding what did not change across build trees.
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" > /dev/null
cmake --build "$build_dir"
