#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need,
# when they are missing. Safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n qt6-svg-dev qt6-multimedia-dev
  libgl-dev fonts-dejavu-core
  libboost-regex-dev libcurl4-openssl-dev
  googletest libgtest-dev libbenchmark-dev
  wngerman
  python3-pyftpdlib
)
case "${1:-}" in
  --bench) packages+=(wordplay an time python3) ;;
  --package) packages+=(help2man dpkg-dev file lintian desktop-file-utils appstream) ;;
  # libFuzzer comes with clang's run-time libraries; llvm gives readable reports.
  --fuzz) packages+=(clang libclang-rt-14-dev llvm) ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
