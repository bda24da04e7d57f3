#!/usr/bin/env bash
# Kills a program that saves a large diary over and over with SIGKILL at
# random moments, and after every kill checks that the diary on disk is
# whole (one of the two versions, byte for byte) and counts the temporary
# files left beside it. A second round saves as the program does, each save
# with its backup (tests/core/dauersichern): every backup in "Sicherungen"
# must be whole too (an earlier version byte for byte, and it loads as a
# diary), and the next save leaves ten at most. Not part of
# `make test`; it runs for several minutes.
#   scripts/kill-speichern.sh [KILLS] [TAGE]     (build first: make build)
set -uo pipefail
cd "$(dirname "$0")/.."
KILLS=${1:-300}
TAGE=${2:-100000}
BIN=${BIN:-build/bench/bench_daten}
SICHERN=${SICHERN:-build/tests/core/dauersichern}

# runde PROGRAMM "VORSPANN" LETZTE: the saving program, what it takes before the diary's name,
# and the number of saves that stand for the user's next Ctrl+S after the kills.
runde() {
  local programm=$1 vorspann=$2 letzte=$3
  local Ordner Datei Sicherungen beschaedigt=0 reste=0 halbe=0 i pid n s
  Ordner=$(mktemp -d)
  Datei=$Ordner/Tagebuch.MRV
  Sicherungen=$Ordner/Sicherungen
  for ((i = 1; i <= KILLS; i++)); do
    rm -f "$Datei.bereit"
    # shellcheck disable=SC2086
    "$programm" $vorspann "$Datei" "$TAGE" &
    pid=$!
    until [ -e "$Datei.bereit" ]; do
      kill -0 $pid 2>/dev/null || { echo "the saving program ended early" >&2; exit 1; }
      sleep 0.01
    done
    # Anywhere in the next one to four saves.
    sleep "$(awk -v r=$RANDOM -v t="$TAGE" 'BEGIN { printf "%.3f", (r / 32768) * t * 0.000013 }')"
    kill -9 $pid
    wait $pid 2>/dev/null
    if ! cmp -s "$Datei" "$Datei.a" && ! cmp -s "$Datei" "$Datei.b"; then
      beschaedigt=$((beschaedigt + 1))
      echo "kill $i: the diary is damaged ($(stat -c %s "$Datei" 2>/dev/null || echo missing) bytes)"
    fi
    for s in "$Sicherungen"/Tagebuch\ *.MRV; do
      [ -e "$s" ] || continue
      if ! cmp -s "$s" "$Datei.a" && ! cmp -s "$s" "$Datei.b"; then
        halbe=$((halbe + 1))
        echo "kill $i: the backup $(basename "$s") is damaged ($(stat -c %s "$s") bytes)"
      elif ! "$SICHERN" --laden "$s"; then
        halbe=$((halbe + 1))
        echo "kill $i: the backup $(basename "$s") does not load"
      fi
    done
    n=$(find "$Ordner" -maxdepth 2 -name '.Tagebuch*.merovan-*' | wc -l)
    reste=$((reste + n))
  done
  # shellcheck disable=SC2086
  "$programm" $vorspann "$Datei" "$TAGE" "$letzte" || echo "the last save failed"
  danach=$(find "$Ordner" -maxdepth 2 -name '.Tagebuch*.merovan-*' | wc -l)
  echo "$KILLS kills during saves of a $(stat -c %s "$Datei.a")-byte diary by $(basename "$programm"):" \
       "$beschaedigt damaged, $reste temporary files seen right after a kill, $danach left after the next save"
  if [ -d "$Sicherungen" ]; then
    echo "  backups: $halbe damaged ones seen after the kills;" \
         "$(find "$Sicherungen" -maxdepth 1 -name 'Tagebuch *.MRV' | wc -l) kept after the next save (at most 10)"
  fi
  rm -rf "$Ordner"
}

runde "$BIN" --dauerspeichern 0
runde "$SICHERN" "" 1
