#!/usr/bin/env bash
# Installs a Quirlbax package on this machine, runs a search with the
# installed command line, opens the installed window offscreen, checks the
# installed files and removes the package again.
#
#   scripts/test-package.sh build-package/quirlbax_*.deb
set -euo pipefail
package=$(realpath "$1")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
step() { printf '\n== %s\n' "$*"; }

step "install $package"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$package" > /dev/null
dpkg-query -W -f='${Package} ${Version} ${Status}\n' quirlbax

step "installed files"
for file in /usr/bin/quirlbax /usr/bin/quirlbax-cli /usr/bin/quirlbax-wordlist \
            /usr/share/quirlbax/wordlist.dat /usr/share/quirlbax/README.txt /usr/share/quirlbax/Anleitung.txt \
            /usr/share/applications/org.example.quirlbax.desktop /usr/share/metainfo/org.example.quirlbax.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/quirlbax.svg /usr/share/man/man1/quirlbax-cli.1.gz; do
  test -e "$file" || { echo "missing: $file"; exit 1; }
  echo "ok $file"
done
desktop-file-validate /usr/share/applications/org.example.quirlbax.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.example.quirlbax.metainfo.xml

# A scratch home, so nothing of this machine's user settings is touched.
export HOME
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT

step "search with the installed quirlbax-cli"
result=$(cd / && quirlbax-cli search Ampel)
echo "$result"
grep -qx LAMPE <<< "$result"

step "the installed window opens offscreen and keeps running"
status=0
(cd / && QT_QPA_PLATFORM=offscreen timeout 5 quirlbax) || status=$?
[ "$status" -eq 124 ] || { echo "quirlbax ended with status $status before its time"; exit 1; }
echo "ok: still running after 5 s"

step "remove"
DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq quirlbax > /dev/null
for file in /usr/bin/quirlbax /usr/share/quirlbax; do
  test ! -e "$file" || { echo "left behind: $file"; exit 1; }
done
echo "removed cleanly"
