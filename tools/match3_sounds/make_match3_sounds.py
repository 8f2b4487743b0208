#!/usr/bin/env python3
"""Synthesises the match-3 music and screen sounds into assets/audio: a soft map loop,
two level loops, and the click, swish, cash, star, game-over, alert and time-out sounds.
Mono, 16-bit, 22050 Hz, like the other sounds."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "sound_common"))
from wav_synth import RATE, mix, write  # noqa: E402


def hz(note):
    return 440 * 2 ** ((note - 69) / 12)


def tone(freq, seconds, volume=0.3, decay=5.0, glide=0.0):
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq * (1 + glide * i / n)
        phase += 2 * math.pi * f / RATE
        # A soft attack keeps the notes from clicking.
        attack = min(1.0, i / (0.01 * RATE))
        out.append(volume * attack * (math.sin(phase) + 0.2 * math.sin(2 * phase)) * math.exp(-decay * i / n))
    return out


def after(seconds, part):
    return [0.0] * int(RATE * seconds) + part


def loop(melody, bass, beat):
    """A tune over a gentle bass; its length is a whole number of beats so it loops."""
    out = []
    for i, note in enumerate(melody):
        part = tone(hz(note), beat, 0.16, 3.0) if note else [0.0] * int(RATE * beat)
        if i % 2 == 0:
            part = mix(part, tone(hz(bass[(i // 4) % len(bass)]), beat * 2, 0.14, 2.5))[: int(RATE * beat)]
        out += part
    return out


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "audio"
    write(root / "m3_music_map.wav",
          loop([72, 74, 76, 79, 76, 74, 72, 0, 74, 76, 77, 81, 79, 77, 76, 0] * 2, [48, 53, 55, 48], 0.3))
    write(root / "m3_music_level_1.wav",
          loop([76, 79, 81, 79, 76, 74, 72, 74, 76, 76, 79, 84, 83, 81, 79, 0] * 2, [48, 45, 53, 55], 0.25))
    write(root / "m3_music_level_2.wav",
          loop([67, 71, 74, 71, 72, 76, 79, 76, 74, 77, 81, 77, 79, 74, 71, 0] * 2, [43, 48, 50, 43], 0.25))
    write(root / "m3_click.wav", tone(1400, 0.05, 0.25, 8))
    write(root / "m3_swish_0.wav", tone(500, 0.2, 0.15, 4, glide=1.0))
    write(root / "m3_swish_1.wav", tone(700, 0.25, 0.15, 4, glide=0.8))
    write(root / "m3_cash.wav", mix(tone(hz(84), 0.2, 0.25), after(0.08, tone(hz(88), 0.3, 0.25))))
    for i, note in enumerate([72, 76, 79]):
        write(root / f"m3_star_{i}.wav", mix(tone(hz(note), 0.4, 0.25), tone(hz(note + 12), 0.4, 0.1)))
    write(root / "m3_game_over_0.wav", mix(tone(hz(67), 0.3, 0.22), after(0.25, tone(hz(64), 0.5, 0.22))))
    write(root / "m3_game_over_1.wav",
          mix(tone(hz(72), 0.25, 0.2), after(0.22, tone(hz(67), 0.25, 0.2)), after(0.44, tone(hz(64), 0.5, 0.2))))
    write(root / "m3_alert.wav", mix(tone(hz(81), 0.15, 0.2), after(0.18, tone(hz(81), 0.15, 0.2))))
    write(root / "m3_time_out.wav", tone(hz(69), 0.5, 0.22, 3, glide=-0.2))
    write(root / "m3_complete_0.wav", mix(tone(hz(72), 0.3), after(0.15, tone(hz(76), 0.3)), after(0.3, tone(hz(79), 0.5))))
    write(root / "m3_complete_1.wav",
          mix(tone(hz(72), 0.3), after(0.15, tone(hz(76), 0.3)), after(0.3, tone(hz(79), 0.3)),
              after(0.45, tone(hz(84), 0.7))))


if __name__ == "__main__":
    main()
