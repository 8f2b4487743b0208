#!/usr/bin/env python3
"""Synthesises the racing sounds into assets/audio: a soft music loop, the gold chime,
the crash and the reward tick. Mono, 16-bit, 22050 Hz, like the other sounds."""
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "sound_common"))
from wav_synth import RATE, mix, write  # noqa: E402


def tone(freq, seconds, volume=0.4, decay=6.0):
    n = int(RATE * seconds)
    return [volume * math.sin(2 * math.pi * freq * i / RATE) * math.exp(-decay * i / n) for i in range(n)]


def music():
    # Eight bars of a bouncy major tune over a plucked bass, 120 beats a minute.
    beat = 0.25
    melody = [72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 71] * 2
    bass = [48, 48, 53, 53, 55, 55, 48, 48]
    out = []
    for i, note in enumerate(melody):
        f = 440 * 2 ** ((note - 69) / 12)
        part = tone(f, beat, 0.22, 3.0)
        b = bass[(i // 4) % len(bass)]
        if i % 2 == 0:
            part = mix(part, tone(440 * 2 ** ((b - 69) / 12), beat, 0.25, 4.0))
        out += part
    return out


def gold():
    return mix(tone(1318.5, 0.35, 0.35, 5), [0] * int(RATE * 0.06) + tone(1760, 0.3, 0.3, 5))


def crash():
    rng = random.Random(7)
    n = int(RATE * 0.6)
    noise = [rng.uniform(-1, 1) * 0.5 * math.exp(-5 * i / n) for i in range(n)]
    smooth = [sum(noise[max(0, i - 3):i + 1]) / 4 for i in range(n)]
    return mix(smooth, tone(90, 0.6, 0.4, 4))


def tick():
    return tone(2000, 0.05, 0.3, 8)


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "audio"
    write(root / "racing_music.wav", music())
    write(root / "racing_gold.wav", gold())
    write(root / "racing_crash.wav", crash())
    write(root / "racing_tick.wav", tick())


if __name__ == "__main__":
    main()
