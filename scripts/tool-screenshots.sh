#!/usr/bin/env bash
# Pictures the four search and lookup windows after real searches on the
# standard word list and saves them into docs/. Needs no display.
#
#   scripts/tool-screenshots.sh [OUTPUT-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen "${QUIRLBAX_BUILD_DIR:-build}/bin/quirlbax-tool-screenshots" "${1:-docs}"
