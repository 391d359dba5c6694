#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh             the normal build in build/ and the whole suite
#   scripts/test.sh --sanitize  the whole suite under AddressSanitizer and
#                               UndefinedBehaviorSanitizer (build-asan/), then
#                               the threaded tests under ThreadSanitizer (build-tsan/)
#   scripts/test.sh --asan      only the first of the two (what CI runs)
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"
scripts/install-deps.sh

if [ -z "$mode" ]; then
  scripts/build.sh
  cd "${QUIRLBAX_BUILD_DIR:-build}"
  exec ctest --output-on-failure --timeout 600 -j2
fi

supp="$PWD/tests/sanitizers"
# The leak checker stops the program's threads the way a debugger does; some
# containers forbid that, and every test would then fail for it alone.
leak_checker_works() {
  local probe status=0
  probe=$(mktemp -d)
  echo 'int main(void) { return 0; }' > "$probe/probe.c"
  gcc -fsanitize=address "$probe/probe.c" -o "$probe/probe" &&
    ASAN_OPTIONS=detect_leaks=1 "$probe/probe" > /dev/null 2>&1 || status=1
  rm -rf "$probe"
  return $status
}
# Both passes leave the benchmarks out: they measure nothing under a sanitizer.
asan_pass() {
  echo "== AddressSanitizer + UndefinedBehaviorSanitizer: whole suite (build-asan)"
  QUIRLBAX_BUILD_DIR=build-asan scripts/build.sh -DQUIRLBAX_SANITIZE=address,undefined -DQUIRLBAX_BUILD_BENCH=OFF
  local leaks=1
  leak_checker_works || { leaks=0; echo "The leak checker cannot run on this machine: this pass checks no leaks."; }
  (cd build-asan &&
    ASAN_OPTIONS="detect_leaks=$leaks:strict_string_checks=1" \
    LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1" \
    ctest --output-on-failure --timeout 1200 -j2)
}
# The tests whose code runs on more than one thread carry the label "tsan".
tsan_pass() {
  echo "== ThreadSanitizer: threaded tests (build-tsan)"
  # The programs of the tests labelled tsan (tests/*/CMakeLists.txt), and only those.
  local targets=(core_tests update_core_tests UpdateDialogTest SearchRunTest ToolWorkerTest ResultSearchTest
    ToolDialogsTest KitWindowTest HangmanTest SilbenjagdTest quirlbax-stress)
  local launcher=()
  command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIRLBAX_SANITIZE=thread \
    -DQUIRLBAX_BUILD_BENCH=OFF -DQUIRLBAX_BUILD_WORDLIST=OFF "${launcher[@]}" > /dev/null
  cmake --build build-tsan --target "${targets[@]}"
  (cd build-tsan &&
    TSAN_OPTIONS="suppressions=$supp/tsan.supp:second_deadlock_stack=1" \
    ctest --output-on-failure --timeout 1200 -j2 -L tsan)
}

case "$mode" in
  --sanitize) asan_pass; tsan_pass ;;
  --asan) asan_pass ;;
  --tsan) tsan_pass ;;
  *) echo "usage: scripts/test.sh [--sanitize|--asan|--tsan]" >&2; exit 2 ;;
esac
