#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program.
# Without a display it shows the engine at work in the terminal instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
bin="${QUIRLBAX_BUILD_DIR:-build}/bin"
if [ -x "$bin/quirlbax" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$bin/quirlbax" "$@"
fi
echo "No display: running a search in the terminal (quirlbax-cli search --stats Anagramm Generator)."
exec "$bin/quirlbax-cli" search --stats "${@:-Anagramm Generator}"
