#!/usr/bin/env bash
# Builds the diary reader's fuzzer (clang, libFuzzer with ASan/UBSan) and runs it from the seeds in
# fuzz/korpus with the README's limits: inputs up to 128 KiB, 2 GiB in all, 1 GiB per allocation.
# A crash, a leak or a limit passed fails the script; the input that did it is kept in
# $BUILD_FUZZ/fund/. SEKUNDEN sets the length of the run (60).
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
cmake --build "$BUILD" -j"${JOBS:-2}" --target fuzz_laden

# New inputs go to a folder of the build, so the committed seeds stay as they are.
mkdir -p "$BUILD/korpus" "$BUILD/fund"
if ! "$BUILD/fuzz/fuzz_laden" "$BUILD/korpus" fuzz/korpus -max_len=131072 -len_control=0 \
    -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_total_time="${SEKUNDEN:-60}" \
    -artifact_prefix="$BUILD/fund/" -print_final_stats=1; then
  echo "Fuzzer: failed; the input is in $BUILD/fund/:" >&2
  ls -l "$BUILD/fund/" >&2
  exit 1
fi
