#!/usr/bin/env bash
# Pictures the four pages of "Optionen" with fresh default settings and saves
# them as docs/options-*.png (or into the folder given). Needs no display.
#
#   scripts/screenshot-options.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
folder="${1:-docs}"
QT_QPA_PLATFORM=offscreen "${QUIRLBAX_BUILD_DIR:-build}/bin/quirlbax-options-screenshot" "$folder"
