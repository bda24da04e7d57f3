#!/usr/bin/env bash
# Runs every benchmark program of a build folder (default build/bench), each once, and fails when
# one fails. Only the programs: CMake leaves folders named bench_*_autogen beside them.
#   scripts/bench.sh [FOLDER] [ARGUMENTS FOR EACH PROGRAM...]
set -uo pipefail
ORDNER=${1:-build/bench}
shift || true
GEFUNDEN=0
FEHLER=()
for b in "$ORDNER"/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  GEFUNDEN=$((GEFUNDEN + 1))
  echo "== $(basename "$b")"
  "$b" "$@"
  Status=$?
  [ "$Status" -eq 0 ] || FEHLER+=("$(basename "$b") (exit $Status)")
done
if [ "$GEFUNDEN" -eq 0 ]; then
  echo "No benchmark program in $ORDNER: build first (make build)." >&2
  exit 1
fi
if [ ${#FEHLER[@]} -gt 0 ]; then
  echo "Benchmarks that failed: ${FEHLER[*]}" >&2
  exit 1
fi
echo "All $GEFUNDEN benchmark programs ran."
