#!/usr/bin/env bash
# Opens the game in a real window on a private X display, with SDL's software renderer and no sound card:
# the title is drawn (not a blank window), a click reaches the game and changes what it shows, and the
# close request that a window's close button sends ends the game cleanly.
# Usage: title_window.sh PATH/TO/boutique [SHOT_DIR]
set -euo pipefail
game=$1
shots=${2:-}
work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "title window: $*" >&2
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}

# A display of our own, whichever number is free.
Xvfb -displayfd 3 -screen 0 1280x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

XDG_DATA_HOME="$work/data" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 \
  "$game" >"$work/game.log" 2>&1 &
pid=$!

# Colours in a grab of the whole display: an empty screen or a blank window has one or two.
shot() { import -window root "$work/$1.png" 2>/dev/null && identify -format %k "$work/$1.png"; }
# The colour at x,y of a grab, as r,g,b.
pixel() { identify -format "%[pixel:p{$2,$3}]" "$work/$1.png" | tr -dc '0-9,'; }
# True when every channel of colour $1 is within 12 of r=$2 g=$3 b=$4.
near() {
  local r g b
  IFS=, read -r r g b <<<"$1"
  [ $((r - $2)) -lt 12 ] && [ $(($2 - r)) -lt 12 ] && [ $((g - $3)) -lt 12 ] && [ $(($3 - g)) -lt 12 ] &&
    [ $((b - $4)) -lt 12 ] && [ $(($4 - b)) -lt 12 ]
}
# Grabs the display until the pixel at x,y is near r,g,b in two grabs in a row (what moves in has come to
# rest); fails with WHAT after 30 s.
waitPixel() {
  local what=$1 x=$2 y=$3 c="" seen=0
  shift 3
  for _ in $(seq 60); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for $what"
    shot now >/dev/null
    c=$(pixel now "$x" "$y")
    if near "$c" "$@"; then
      seen=$((seen + 1))
      [ "$seen" -ge 2 ] && return 0
    else
      seen=0
    fi
    sleep 0.5
  done
  fail "waited for $what: the colour at $x,$y stays $c"
}
changed() { { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; } | cut -d" " -f1; }

window=""
for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened"
  window=$(xdotool search --name "My Little Boutique" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window called My Little Boutique"

# The title draws its art: wait until the picture is full.
colours=0
for _ in $(seq 60); do
  kill -0 "$pid" 2>/dev/null || fail "the game ended on its title"
  colours=$(shot title)
  [ "$colours" -gt 200 ] && break
  sleep 0.5
done
[ "$colours" -gt 200 ] || fail "the window stays blank ($colours colours)"
[ -n "$shots" ] && mkdir -p "$shots" && cp "$work/title.png" "$shots/window-title.png"

# A new device goes on from the title to the intro's language choice (the card's cream between its two
# buttons, where the title shows white), and a click on Korean reaches the game: the yellow confirm button
# takes that place.
waitPixel "the intro's language choice" 640 430 255 248 238
cp "$work/now.png" "$work/intro.png"
xdotool mousemove --window "$window" 480 430 click 1
waitPixel "the language's confirm button" 640 430 244 193 82
cp "$work/now.png" "$work/clicked.png"
[ -n "$shots" ] && cp "$work/intro.png" "$work/clicked.png" "$shots/"
diff=$(changed intro clicked)

# SDL turns the terminate signal into the same quit event as the window's close button.
kill -TERM "$pid"
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the game did not end when its window was closed"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -qi "error\|runtime" "$work/game.log" && fail "the game reported a fault"
echo "title window: drawn ($colours colours), a click answered ($diff pixels changed), closed cleanly"
