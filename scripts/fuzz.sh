#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer with ASan/UBSan) and runs each from its seeds with the
# README's limits: inputs up to 128 KiB, 2 GiB in all, 1 GiB per allocation. fuzz_laden reads any
# bytes as a diary file (seeds fuzz/korpus); fuzz_auswertung runs both evaluations over a diary
# made from the bytes (seeds fuzz/korpus-auswertung), where an input that takes longer than
# 10 s counts as a hang; fuzz_import reads any bytes as an export (seeds fuzz/korpus-import), with
# the same limit for a hang. A crash, a leak, a hang or a limit passed fails the script; the input that
# did it is kept in $BUILD_FUZZ/fund/<target>/. SEKUNDEN sets the length of each target's run (60).
set -euo pipefail
cd "$(dirname "$0")/.."

# The whole project is configured, so Qt's development packages are needed as for the build.
PAKETE=(cmake make pkg-config clang libclang-rt-14-dev
        qt6-base-dev qt6-base-private-dev qt6-multimedia-dev libgl-dev)

. scripts/pakete.sh
pakete_installieren "${PAKETE[@]}"

BUILD=${BUILD_FUZZ:-build-fuzz}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DMEROVAN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DMEROVAN_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo ${MEROVAN_CMAKE_ARGS:-}
fi
cmake --build "$BUILD" -j"${JOBS:-2}" --target fuzz_laden fuzz_auswertung fuzz_import

# Each target with its seeds and the options of its own: target, seed folder, options.
lauf() {
  local ziel=$1 saat=$2
  shift 2
  # New inputs go to a folder of the build, so the committed seeds stay as they are.
  mkdir -p "$BUILD/korpus/$ziel" "$BUILD/fund/$ziel"
  if ! "$BUILD/fuzz/$ziel" "$BUILD/korpus/$ziel" "$saat" -max_len=131072 -len_control=0 \
      -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_total_time="${SEKUNDEN:-60}" \
      -artifact_prefix="$BUILD/fund/$ziel/" -print_final_stats=1 "$@"; then
    echo "Fuzzer $ziel: failed; the input is in $BUILD/fund/$ziel/:" >&2
    ls -l "$BUILD/fund/$ziel/" >&2
    return 1
  fi
}

fehler=0
lauf fuzz_laden fuzz/korpus || fehler=1
lauf fuzz_auswertung fuzz/korpus-auswertung -timeout=10 || fehler=1
lauf fuzz_import fuzz/korpus-import -timeout=10 || fehler=1
exit $fehler
