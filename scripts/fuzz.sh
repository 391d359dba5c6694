#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer with ASan and UBSan) into
# build-fuzz/ (or $QUIRLBAX_FUZZ_BUILD_DIR) and runs each for SECONDS
# (default 60), one after the other, starting from the committed seeds in
# tests/fuzz/corpus/. Fails when any target finds a crash, a leak, undefined
# behaviour, a broken check or a hang; the input is kept in
# <build>/findings/<target>/. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(FuzzArchive FuzzOwnList FuzzNormalize FuzzWildcard FuzzSettings FuzzVersionLine)

scripts/install-deps.sh --fuzz
build_dir="${QUIRLBAX_FUZZ_BUILD_DIR:-build-fuzz}"
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUIRLBAX_FUZZ=ON -DQUIRLBAX_BUILD_GUI=OFF -DQUIRLBAX_BUILD_TESTS=OFF -DQUIRLBAX_BUILD_BENCH=OFF \
  -DQUIRLBAX_BUILD_WORDLIST=OFF "${launcher[@]}" > /dev/null
cmake --build "$build_dir" --target "${targets[@]}"

failed=()
summary=()
for target in "${targets[@]}"; do
  # The corpus grows in the build tree; the committed seeds stay as they are.
  corpus="$build_dir/corpus/$target"
  findings="$build_dir/findings/$target"
  log="$build_dir/logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  echo "== $target: $seconds s"
  status=0
  started=$SECONDS
  "$build_dir/bin/$target" "$corpus" "tests/fuzz/corpus/$target" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" > "$log" 2>&1 || status=$?
  elapsed=$((SECONDS - started))
  # The figures of libFuzzer's last status line and its final statistics.
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | tr -dc 0-9 || true)
  features=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | tr -dc 0-9 || true)
  line="$target: ${runs:-?} inputs, $elapsed s, coverage ${cov:-?} edges, ${features:-?} features, corpus $(ls "$corpus" | wc -l) files"
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    line="$line -- FINDING (exit $status), see $log and $findings/"
    grep -E 'ERROR|finding:|runtime error|SUMMARY' "$log" | head -5 || true
  fi
  summary+=("$line")
  echo "$line"
done

echo
echo "Summary ($seconds s per target):"
printf '  %s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]}"
  exit 1
fi
