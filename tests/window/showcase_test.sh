#!/usr/bin/env bash
# Renders the showcase in a real window under Xvfb and checks the picture.
set -euo pipefail
bimbly=$1 check=$2 out=$3
rm -f "$out"
# Window-system libraries keep a few allocations to the end; sound has no device here.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 800x1400x24" "$bimbly" --showcase --window 720x1280 --frames 60 --screenshot "$out"
"$check" "$out"
