#!/usr/bin/env bash
# Builds the Debian package quirlbax_VERSION_ARCH.deb into build-package/.
#
#   scripts/package.sh          make the package
#   scripts/package.sh --test   also install it, use it and remove it again
#                               (needs root or sudo; changes this machine)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
build_dir=build-package
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUIRLBAX_BUILD_TESTS=OFF -DQUIRLBAX_BUILD_BENCH=OFF "${launcher[@]}" > /dev/null
cmake --build "$build_dir"
(cd "$build_dir" && cpack -G DEB > /dev/null)
package=$(ls "$build_dir"/quirlbax_*.deb)
echo "Made $package"
echo "lintian:"
lintian --fail-on error "$package"
[ "${1:-}" = "--test" ] && exec scripts/test-package.sh "$package"
exit 0
