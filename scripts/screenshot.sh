#!/usr/bin/env bash
# Pictures the main window after a real search on the standard word list and
# saves it (default docs/main-window.png). Needs no display: the window is
# drawn offscreen, with fresh default settings.
#
#   scripts/screenshot.sh [OUTPUT.png] [START STRING] [--depth N] [--candidates]
#   scripts/screenshot.sh docs/construction-kit.png --kit Ostern Eier --add OSTERN
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
output="${1:-docs/main-window.png}"
[ $# -gt 0 ] && shift
[ $# -eq 0 ] && set -- Ostern Eier
QT_QPA_PLATFORM=offscreen "${QUIRLBAX_BUILD_DIR:-build}/bin/quirlbax-screenshot" "$output" "$@"
