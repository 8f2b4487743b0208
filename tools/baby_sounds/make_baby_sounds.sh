#!/usr/bin/env bash
# Synthesises the baby's voice into assets/audio/baby_*.wav with espeak-ng and sox (Debian
# packages espeak-ng and sox): a high, soft voice, mono, 16-bit, 22050 Hz like the other
# sounds. Run from the source root: tools/baby_sounds/make_baby_sounds.sh
set -euo pipefail
out=assets/audio
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# voice NAME "TEXT" PITCH_CENTS SPEED [extra sox effects...]
voice() {
  local name=$1 text=$2 pitch=$3 speed=$4
  shift 4
  espeak-ng -v en+f5 -p 99 -s "$speed" -w "$work/$name.raw.wav" "$text"
  sox "$work/$name.raw.wav" -r 22050 -c 1 -b 16 "$out/$name.wav" \
    pitch "$pitch" "$@" lowpass 5000 fade 0.02 0 0.12 norm -8
}

voice baby_laugh "hee hee hee, ha ha" 500 150 tempo 1.1
voice baby_fun_1 "ba ba ba!" 450 160
voice baby_fun_2 "wee hee!" 500 150
voice baby_fun_3 "goo goo, gah!" 450 150
voice baby_eat "mm, mm, mm" 350 110 tremolo 6 40 pad 0 0.3
voice baby_crying "wah, waah, waaah" 400 90 tremolo 5 30 pad 0 0.4
voice baby_bathroom "wee! splish splash!" 450 140 pad 0 0.5

# Sleep: slow soft breaths, in and out, twice.
sox -n -r 22050 -c 1 -b 16 "$work/breath.wav" synth 1.4 pinknoise lowpass 900 fade q 0.6 1.4 0.7 vol 0.25
sox "$work/breath.wav" "$work/breath.wav" -r 22050 -c 1 -b 16 "$out/baby_sleeping.wav" pad 0 0.6 norm -20
