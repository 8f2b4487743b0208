#!/usr/bin/env python3
"""Synthesises the basketball sounds into assets/audio: the ball's bounce as it is
launched, the swish of a ball through the net and the soft buzzer at the end of a game.
Mono, 16-bit, 22050 Hz, like the other sounds."""
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "sound_common"))
from wav_synth import RATE, write  # noqa: E402


def bounce():
    # A rubbery thud: a pitch falling from 180 to 70 Hz with a quick decay.
    n = int(RATE * 0.25)
    out, phase = [], 0.0
    for i in range(n):
        f = 70 + 110 * math.exp(-12 * i / n)
        phase += 2 * math.pi * f / RATE
        out.append(0.6 * math.sin(phase) * math.exp(-9 * i / n))
    return out


def swish():
    # Soft noise that swells and fades, smoothed into a breathy "shhh".
    rng = random.Random(3)
    n = int(RATE * 0.45)
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    out, low = [], 0.0
    for i, s in enumerate(noise):
        low += 0.35 * (s - low)
        t = i / n
        envelope = math.sin(math.pi * t) ** 2
        out.append(0.5 * (s - low) * envelope)
    return out


def buzzer():
    # Two gentle horn notes, falling, with a few harmonics and soft edges.
    out = []
    for freq, seconds in ((392, 0.35), (262, 0.6)):
        n = int(RATE * seconds)
        for i in range(n):
            t = i / RATE
            edge = min(1, i / 400, (n - i) / 1200)
            s = sum(math.sin(2 * math.pi * freq * k * t) / k for k in (1, 2, 3))
            out.append(0.25 * s * edge)
    return out


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "audio"
    write(root / "basketball_bounce.wav", bounce())
    write(root / "basketball_swish.wav", swish())
    write(root / "basketball_buzzer.wav", buzzer())


if __name__ == "__main__":
    main()
