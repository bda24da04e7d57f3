#!/usr/bin/env bash
# scripts/bench.sh over a made-up build folder: it runs the programs only, all of them, and its
# status says whether one failed.
set -uo pipefail
SKRIPT=$1
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

programm() {  # NAME STATUS: a program that notes its run and ends with STATUS
  printf '#!/bin/sh\necho "$0 $*" >> "%s/gelaufen"\nexit %s\n' "$ORDNER" "$2" > "$ORDNER/bench/$1"
  chmod +x "$ORDNER/bench/$1"
}

mkdir -p "$ORDNER/bench/bench_a_autogen" "$ORDNER/bench/CMakeFiles"
programm bench_a 0
programm bench_b 3
programm bench_c 0
printf 'kein Programm\n' > "$ORDNER/bench/bench_notiz.txt"

Ausgabe=$("$SKRIPT" "$ORDNER/bench" --benchmark_min_time=0 2>&1)
Status=$?
[ "$Status" -ne 0 ] || fehler "a failing benchmark was reported as success: $Ausgabe"
echo "$Ausgabe" | grep -q "bench_b (exit 3)" || fehler "the failing benchmark is not named: $Ausgabe"
[ "$(wc -l < "$ORDNER/gelaufen")" -eq 3 ] || fehler "not every program ran once: $(cat "$ORDNER/gelaufen")"
grep -q "bench_c --benchmark_min_time=0" "$ORDNER/gelaufen" || fehler "the program after the failure did not run with the arguments"

rm "$ORDNER/gelaufen"
programm bench_b 0
"$SKRIPT" "$ORDNER/bench" > /dev/null 2>&1 || fehler "all benchmarks passed, but the script failed"

"$SKRIPT" "$ORDNER/leer" > /dev/null 2>&1 && fehler "a folder without benchmarks counts as success"
echo "bench.sh: ok"
