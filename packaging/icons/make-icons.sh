#!/usr/bin/env bash
# Renders the program icon (src/ui/pictures/quirlbax.svg) into the PNG sizes a
# desktop looks for. Run again after changing the picture; needs rsvg-convert
# (Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" ../../src/ui/pictures/quirlbax.svg -o "quirlbax-$size.png"
done
