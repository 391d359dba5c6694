#!/usr/bin/env bash
# Pictures both games after a few moves on the standard word list, at 100 %
# and at 200 % scale, into docs/ (hangman.png, hangman@2x.png, silbenjagd.png,
# silbenjagd@2x.png). Needs no display: the windows are drawn offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
tool="${QUIRLBAX_BUILD_DIR:-build}/bin/quirlbax-game-screenshot"
for game in hangman silbenjagd; do
  QT_QPA_PLATFORM=offscreen "$tool" "$game" "docs/$game.png"
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$tool" "$game" "docs/$game@2x.png"
done
