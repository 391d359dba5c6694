#!/usr/bin/env bash
# Pictures the update dialog in its phases (docs/update-*.png) against an FTP
# server on 127.0.0.1 that serves a newer version and sends its list slowly,
# so the download can be caught half-way. Needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
root=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2> /dev/null && wait "$server" 2> /dev/null
  rm -rf "$root"
}
trap cleanup EXIT
mkdir -p "$root/files/quirlbax/progs"
echo "2.10" > "$root/files/quirlbax/progs/Version.txt"
head -c 300000 /dev/zero > "$root/files/quirlbax/progs/wordlist.dat"
/usr/bin/python3 tests/update/ftp_test_server.py "$root/files" --user bilder --password zeigen --fault slow \
  > "$root/port" &
server=$!
for _ in $(seq 100); do
  grep -q PORT "$root/port" && break
  sleep 0.1
done
port=$(sed -n 's/^PORT //p' "$root/port")
[ -n "$port" ] || { echo "the FTP server did not start" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen "${QUIRLBAX_BUILD_DIR:-build}/bin/quirlbax-update-screenshot" docs \
  "ftp://127.0.0.1:$port" bilder zeigen
