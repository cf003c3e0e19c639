#!/usr/bin/env bash
# Makes the README's pictures (docs/*.png) from the play scripts that take them: each play below runs once on
# the built game, and the shot it takes is copied to its picture. A play that fails, or a shot it did not
# take in this run, stops the script with docs/ as it was.
# Usage: tools/docs.sh [BUILD]   (BUILD defaults to build/release, built with boutique-play)
set -euo pipefail
cd "$(dirname "$0")/.."
play=${1:-build/release}/boutique-play
[ -x "$play" ] || { echo "no $play: build the game first" >&2; exit 1; }

# picture          play (tests/plays/)             shot (build/shots/)
pictures=(
  "title           title                           title-ko"
  "intro           intro_en                        intro-6-en"
  "map             map                             map-page1"
  "day             day                             day-floor-later"
  "atelier         atelier_manager                 atelier-manager-working"
  "first-day       first_day_en                    first-day-en-00"
  "warehouse       warehouse_truck_en              warehouse-truck-order-en"
  "decoration      deco_lay_en                     deco-lay-confirm-en"
  "staff           staff_en                        staff-line2-en"
  "draw            draw_en                         draw-board_en"
  "collection      rewards_en                      rewards-theme-en"
  "delivery        delivery_express_done_refused_en delivery-express-done-en"
  "visit           visit                           visit"
  "mailbox         mailbox                         mailbox-list-ko"
  "workshop        workshop_match                  workshop-match-level7-ko"
  "magazine        magazine                        magazine-page1-ko"
  "mystery         mystery_en                      mystery-play-en"
)

declare -A played=()
for row in "${pictures[@]}"; do
  read -r _ script shot <<<"$row"
  rm -f "build/shots/$shot.png"
  played[$script]=1
done
for script in "${!played[@]}"; do
  echo "playing $script"
  "$play" "tests/plays/$script.play" >/dev/null
done
for row in "${pictures[@]}"; do
  read -r _ _ shot <<<"$row"
  [ -f "build/shots/$shot.png" ] || { echo "no shot build/shots/$shot.png" >&2; exit 1; }
done
for row in "${pictures[@]}"; do
  read -r picture _ shot <<<"$row"
  cp "build/shots/$shot.png" "docs/$picture.png"
done
echo "${#pictures[@]} pictures in docs/"
