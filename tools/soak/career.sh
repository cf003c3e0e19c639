#!/usr/bin/env bash
# The long career, outside the suite: from an empty device to the move into area 2 by taps alone, in
# Korean and in English (the same business days; the intro's name prompts differ). Prints each one's wall
# time. Usage: tools/soak/career.sh [BUILD]   (BUILD is a build folder with boutique-play, build/release
# unless told)
set -euo pipefail
cd "$(dirname "$0")/../.."
play=${1:-build/release}/boutique-play
for script in tests/plays/long/career_area2.play tests/plays/long/career_area2_en.play; do
  start=$(date +%s)
  "$play" "$script"
  echo "$script: $(($(date +%s) - start)) s"
done
