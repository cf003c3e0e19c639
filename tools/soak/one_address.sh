#!/usr/bin/env bash
# Several households behind one router: GAMES career plays at once, each on its own device and with its own
# boutique name, against one real boutique-server on 127.0.0.1, and how many reach the end.
#   tools/soak/one_address.sh [GAMES [BUILD [SERVER]]]   (defaults: 10, build/release, BUILD/boutique-server)
# The plays run faster than real time, so the server's call rates are raised out of their way; every other
# limit is the server's default, and so one address makes at most fifty new boutiques an hour
# (`accountsPerAddressHour`): past fifty games, the others are told to try later on the naming page.
set -u
cd "$(dirname "$0")/../.."
games=${1:-10}
build=${2:-build/release}
server=${3:-$build/boutique-server}
dir=$(mktemp -d)
trap 'kill "$serverPid" 2>/dev/null; rm -rf "$dir"' EXIT
echo '{"limits": {"callsPerAccountSecond": 1000000, "callsPerAddressSecond": 1000000}}' >"$dir/settings.json"
"$server" --settings "$dir/settings.json" --db "$dir/boutique.db" --port 0 --bind 127.0.0.1 >"$dir/server.log" 2>&1 &
serverPid=$!
port=
for _ in $(seq 100); do
  port=$(grep -m1 -oE 'listening on .*:[0-9]+' "$dir/server.log" | grep -oE '[0-9]+$')
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the server did not start"; cat "$dir/server.log"; exit 1; }
# The intro's name field takes at most 14 characters (a longer name typed at once is not taken): a name
# here is at most six letters, " Shop " and a number below 100.
names=(Rose Lily Iris Fern Daisy Tulip Poppy Holly Sage Olive Hazel Violet Myrtle Laurel Willow Aster)
pids=()
for i in $(seq 0 $((games - 1))); do
  name="${names[$((i % ${#names[@]}))]} Shop $((i / ${#names[@]} + 1))"
  sed "s/\"Mint Ribbon\"/\"$name\"/" tests/plays/steps/new_player_ko.steps >"$dir/new$i.steps"
  printf 'include %s\ninclude tests/plays/steps/career.steps\n' "$dir/new$i.steps" >"$dir/game$i.play"
  timeout 900 "$build/boutique-play" --sign-in "household-$i" --server "http://127.0.0.1:$port/" \
    "$dir/game$i.play" >"$dir/game$i.log" 2>&1 &
  pids+=($!)
done
ended=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then ended=$((ended + 1)); else echo "game $i: $(grep -m1 ':[0-9]*: ' "$dir/game$i.log")"; fi
done
echo "$ended of $games games reached the end"
[ "$ended" -eq "$games" ]
