#!/usr/bin/env python3
"""Synthesises the runner's sounds into assets/audio: the soft bump of a ball on a block,
the little rising gulp of food and the game-over tune. Built on the racing generator's
helpers, so every sound has the same form."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "racing_sounds"))
from make_racing_sounds import RATE, mix, tone, write  # noqa: E402


def glide(start, end, seconds, volume=0.35, decay=5.0):
    n = int(RATE * seconds)
    phase, out = 0.0, []
    for i in range(n):
        phase += 2 * math.pi * (start + (end - start) * i / n) / RATE
        out.append(volume * math.sin(phase) * math.exp(-decay * i / n))
    return out


def bump():
    return mix(glide(440, 260, 0.09, 0.4, 6), tone(880, 0.04, 0.08, 8))


def food():
    return mix(glide(500, 900, 0.12, 0.3, 3), [0] * int(RATE * 0.08) + tone(1175, 0.18, 0.25, 5))


def game_over():
    notes = [784, 659, 523]
    out = []
    for i, f in enumerate(notes):
        out += tone(f, 0.22 if i < 2 else 0.5, 0.3, 4)
    return out


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "audio"
    write(root / "runner_bump.wav", bump())
    write(root / "runner_food.wav", food())
    write(root / "runner_game_over.wav", game_over())


if __name__ == "__main__":
    main()
