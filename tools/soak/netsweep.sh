#!/usr/bin/env bash
# The network failure sweep, outside the suite: every endpoint the game calls, each held, dropped (the
# request never arrives), lost (it arrives, its reply does not), refused and garbled. For each endpoint the
# shortest play script that reaches it is played again with the fault on that endpoint from the launch; the
# player stops the script at the game's first post there, lifts the fault after 30 s, closes every dialog
# with its button, and says how the game came out of it (boutique-play --sweep, see src/app/play.h). A
# control run with no fault tells which of the record's differences between game and server are the
# script's own.
# Usage: tools/soak/netsweep.sh [PLAY [JOBS [ENDPOINT...]]]
#   PLAY defaults to build/sanitize/boutique-play when it is built, else build/boutique-play.
# Writes build/netsweep/{reach.txt,results.txt,table.txt}; exits 1 when any run ends in FAULT.
set -euo pipefail
cd "$(dirname "$0")/../.."
play=${1:-}
if [ -z "$play" ]; then
  play=build/sanitize/boutique-play
  [ -x "$play" ] || play=build/boutique-play
fi
jobs=${2:-3}
shift 2 2>/dev/null || shift $# 2>/dev/null || true
out=build/netsweep
mkdir -p "$out/logs"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export play out

# 1. Which plays reach which endpoints: every Korean play once, traced, smallest first; a play that sets
# faults of its own is no control run.
if [ ! -s "$out/reach.txt" ]; then
  grep -L '^ *net ' $(ls -S -r tests/plays/*.play | grep -v '_en\.play$') | xargs -P "$jobs" -I{} sh -c '
    "$play" --trace "$1" 2>&1 | sed -n "s/^> \([A-Za-z_0-9]*\) .*/\1/p" | sort -u |
      while read -r ep; do echo "$ep $(wc -l <"$1") $1"; done' _ {} >"$out/reach.all"
  sort -k1,1 -k2,2n "$out/reach.all" | awk '!seen[$1]++ {print $1, $3}' >"$out/reach.txt"
fi
endpoints=("$@")
[ ${#endpoints[@]} -gt 0 ] || mapfile -t endpoints < <(cut -d' ' -f1 "$out/reach.txt")

# 2. Each endpoint under each fault, and once without.
for ep in "${endpoints[@]}"; do
  script=$(awk -v e="$ep" '$1 == e {print $2}' "$out/reach.txt")
  [ -n "$script" ] || { echo "no play reaches $ep" >&2; continue; }
  for fault in normal hold drop lose refuse garble; do echo "$ep $fault $script"; done
done | xargs -P "$jobs" -L 1 sh -c '
  log="$out/logs/$0-$1.log"
  if timeout 900 "$play" --sweep "$0" --fault "$1" "$2" >"$log" 2>&1; then :; else
    echo "SWEEP $0 $1 FAULT exit $? (crash, sanitizer or time-out) | at $2 | differs:" >>"$log"; fi
  grep "^SWEEP" "$log" | tail -1' | tee "$out/results.txt"

# 3. The table: a difference the control run does not have is a loss.
awk -F' [|] ' '
  { split($1, h, " "); ep = h[2]; fault = h[3]; res = substr($1, length(h[1] h[2] h[3]) + 4)
    d = $3; sub(/^differs:/, "", d); if (d ~ /^ \(/) d = ""  # a note of the check itself, no key
    eps[ep] = 1; r[ep, fault] = res; diff[ep, fault] = d }
  END {
    printf "%-12s %-26s %-26s %-26s %-26s %-26s\n", "endpoint", "hold", "drop", "lose", "refuse", "garble"
    n = split("hold drop lose refuse garble", fs, " ")
    for (ep in eps) {
      line = sprintf("%-12s", ep)
      split(diff[ep, "normal"], base, " "); delete known; for (i in base) known[base[i]] = 1
      for (i = 1; i <= n; ++i) {
        res = r[ep, fs[i]]; split(diff[ep, fs[i]], ks, " "); lost = ""
        for (k in ks) if (!(ks[k] in known)) lost = lost "," ks[k]
        if (lost != "" && res !~ /^FAULT/) res = "FAULT lost" lost
        line = line sprintf(" %-26s", substr(res, 1, 26))
      }
      print line
    }
  }' "$out/results.txt" | sort >"$out/table.txt"
cat "$out/table.txt"
! grep -q FAULT "$out/table.txt"
