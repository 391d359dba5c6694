#!/usr/bin/env bash
# Builds the program as scripts/build.sh does and runs the stress program
# (tests/stress) with ITERATIONS per worker (default 50), offscreen, on
# settings and data folders of its own; prints its figures.
# Usage: scripts/stress.sh [ITERATIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
iterations="${1:-50}"
scripts/build.sh
build_dir="${QUIRLBAX_BUILD_DIR:-build}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 QUIRLBAX_SETTINGS="$scratch/settings.ini" \
  QUIRLBAX_USER_DATA_DIR="$scratch/user-data" "$build_dir/bin/quirlbax-stress" "$iterations"
