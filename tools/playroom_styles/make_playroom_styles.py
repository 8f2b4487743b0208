#!/usr/bin/env python3
"""Writes the kids room's wall and floor styles: a small patterned texture and a material
for each, under assets/textures and assets/materials (PlayroomWalls/, PlayroomFloors/).
Each style gets its own pair of colours and pattern, so no two look alike.
Run by hand from the repository root; the output is committed."""
import json
import os
import struct
import zlib

SIZE = 64
FLOORS = ["Animals", "China", "Clouds", "Dreams_Blue", "Dreams_Pink", "Egypt", "Hearts", "Kinder_Balloons",
          "Kinder_Bee", "Kinder_Hearts", "Kinder_Panda", "Kinder_Unicorn", "Monkeys", "Radio", "Random_Animals",
          "Soccer", "Square_Clouds", "Sweet_Unicorn", "Toys", "Vector_Black"]
# Base and pattern colours per style word; the pattern cycles so neighbours differ.
COLOURS = {
    "Animals": ((250, 220, 170), (200, 140, 80)), "China": ((240, 90, 80), (250, 210, 90)),
    "Clouds": ((160, 210, 250), (255, 255, 255)), "Dreams_Blue": ((120, 160, 230), (230, 240, 255)),
    "Dreams_Pink": ((250, 180, 210), (255, 240, 250)), "Egypt": ((230, 200, 130), (160, 110, 60)),
    "Hearts": ((255, 220, 230), (230, 70, 110)), "Kinder_Balloons": ((200, 240, 250), (250, 90, 90)),
    "Kinder_Bee": ((255, 230, 90), (60, 50, 40)), "Kinder_Hearts": ((250, 240, 200), (240, 120, 150)),
    "Kinder_Panda": ((235, 245, 235), (40, 40, 40)), "Kinder_Unicorn": ((230, 210, 250), (250, 170, 220)),
    "Monkeys": ((190, 230, 160), (140, 90, 50)), "Radio": ((250, 170, 90), (90, 70, 140)),
    "Random_Animals": ((210, 250, 210), (90, 160, 220)), "Soccer": ((110, 190, 90), (255, 255, 255)),
    "Square_Clouds": ((200, 225, 255), (120, 150, 210)), "Sweet_Unicorn": ((255, 230, 245), (160, 200, 250)),
    "Toys": ((255, 245, 210), (90, 180, 120)), "Vector_Black": ((60, 60, 70), (230, 230, 240)),
    "Default": ((240, 230, 215), (225, 212, 195)),
}


def pattern(kind, x, y):
    """True where the pattern colour shows."""
    if kind == 0:  # stripes
        return (x // 8) % 2 == 0
    if kind == 1:  # dots
        return (x % 16 - 8) ** 2 + (y % 16 - 8) ** 2 < 20
    if kind == 2:  # checks
        return ((x // 16) + (y // 16)) % 2 == 0
    if kind == 3:  # diagonal stripes
        return ((x + y) // 8) % 2 == 0
    if kind == 4:  # waves
        return abs((y % 16) - 8 - 4 * ((x // 8) % 2 * 2 - 1)) < 3
    if kind == 5:  # hearts
        u, v = (x % 32 - 16) / 8.0, (16 - y % 32) / 8.0
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 < 0
    return (x % 32 < 4) or (y % 32 < 4)  # grid


def png(path, base, ink, kind):
    rows = b""
    for y in range(SIZE):
        rows += b"\0" + b"".join(bytes(ink if pattern(kind, x, y) else base) for x in range(SIZE))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def write(folder, prefix, word, kind):
    name = prefix + word
    os.makedirs(f"assets/textures/{folder}", exist_ok=True)
    os.makedirs(f"assets/materials/{folder}", exist_ok=True)
    base, ink = COLOURS[word]
    png(f"assets/textures/{folder}/{name}.png", base, ink, kind)
    material = {"shader": "Standard", "color": [1, 1, 1, 1], "mainTexture": f"textures/{folder}/{name}"}
    with open(f"assets/materials/{folder}/{name}.json", "w") as f:
        json.dump(material, f)
        f.write("\n")


def main():
    for i, word in enumerate(FLOORS + ["Default"]):
        write("PlayroomWalls", "Pl_Wall_", word, i % 7)
        write("PlayroomFloors", "Pl_Floor_", word, (i + 3) % 7)


if __name__ == "__main__":
    main()
