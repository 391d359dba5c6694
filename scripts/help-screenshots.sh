#!/usr/bin/env bash
# Pictures the file viewer with both help texts, the About box and the splash
# into docs/ (file-viewer.png, file-viewer-manual.png, about.png, splash.png).
# Needs no display: the windows are drawn offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen "${QUIRLBAX_BUILD_DIR:-build}/bin/quirlbax-help-screenshots" docs
