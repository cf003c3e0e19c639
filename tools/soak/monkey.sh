#!/usr/bin/env bash
# Long random play under the sanitizers, outside the suite: INPUTS monkey inputs shared between a new record,
# a middle one and a top-level one, in CHUNK-input runs of seeds of their own, JOBS side by side. Each run
# fails on a crash, a sanitizer report, a stage error or a dead end; one whose record's set-up is refused
# before any input is told apart, and both fail the soak; the logs of the failed ones are kept.
# Usage: tools/soak/monkey.sh [INPUTS [CHUNK [JOBS]]]   (after `cmake --build --preset sanitize --target
# boutique-play`)
set -euo pipefail
cd "$(dirname "$0")/../.."
inputs=${1:-1000000}
chunk=${2:-25000}
jobs=${3:-4}
play=build/sanitize/boutique-play
logs=build/soak
rm -rf "$logs"
mkdir -p "$logs"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
runs=$(((inputs + chunk - 1) / chunk))
for ((k = 0; k < runs; ++k)); do
  records=(new middle top)
  record=${records[k % 3]}
  { cat "tools/soak/$record.play"; echo "monkey $chunk"; } >"$logs/$record-$k.play"
  echo "$record $k"
done | xargs -P "$jobs" -L 1 sh -c '
  log='"$logs"'/$0-$1.log
  start=$(date +%s)
  if '"$play"' --seed $((1000 + $1)) '"$logs"'/$0-$1.play >"$log" 2>&1; then
    echo "$0 seed $((1000 + $1)): passed in $(($(date +%s) - start)) s"; rm -f "$log"
  else
    # A failure on a line of the record'"'"'s own set-up is no fault of the monkey'"'"'s inputs.
    line=$(sed -n "s|^'"$logs"'/$0-$1\.play:\([0-9]*\):.*|\1|p" "$log" | head -n 1)
    if [ -n "$line" ] && [ "$line" -le "$(wc -l <tools/soak/$0.play)" ]; then
      echo "$0 seed $((1000 + $1)): SET-UP REFUSED at line $line, see $log"
    else
      echo "$0 seed $((1000 + $1)): FAILED in $(($(date +%s) - start)) s, see $log"
    fi
  fi' | tee "$logs/summary.txt"
# Per record: its runs, the inputs of those that passed, and the runs that failed or never started.
awk -v chunk="$chunk" '
  { r = $1; runs[r]++ }
  / passed in / { passed[r]++ }
  / FAILED / { failed[r]++ }
  / SET-UP REFUSED / { refused[r]++ }
  END { for (r in runs) printf "%s: %d runs, %d inputs passed, %d failed, %d set-ups refused\n",
          r, runs[r], passed[r] * chunk, failed[r], refused[r] }' "$logs/summary.txt" | sort
passed=$(grep -c ": passed" "$logs/summary.txt" || true)
failed=$(grep -c ": FAILED" "$logs/summary.txt" || true)
refused=$(grep -c ": SET-UP REFUSED" "$logs/summary.txt" || true)
echo "$((passed * chunk)) inputs in $passed runs passed; $failed runs failed; $refused set-ups refused"
[ "$failed" -eq 0 ] && [ "$refused" -eq 0 ]
