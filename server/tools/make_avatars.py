#!/usr/bin/env python3
"""Draws the server's avatar pictures: coloured discs with a light silhouette, and a grey disc
with a question mark for a player not known yet. Writes PNG files into the folder given
(content/server/avatars). Only the standard library is used."""

import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 256
SAMPLES = 4  # per axis, for smooth edges

DISCS = [
    ("a1", (63, 143, 216)),   # blue
    ("a2", (224, 102, 58)),   # orange
    ("a3", (58, 167, 109)),   # green
    ("a4", (122, 91, 199)),   # purple
    ("a5", (26, 165, 165)),   # teal
    ("a6", (217, 87, 139)),   # pink
    ("a7", (227, 169, 43)),   # gold
    ("a8", (217, 73, 63)),    # red
]
FIGURE = (246, 236, 228)
SOMEONE = (110, 103, 150)


def inside_disc(x, y):
    c = SIZE / 2
    return (x - c) ** 2 + (y - c) ** 2 <= (c - 1) ** 2


def silhouette(x, y):
    head = (x - 128) ** 2 + (y - 100) ** 2 <= 46 ** 2
    shoulders = ((x - 128) / 88) ** 2 + ((y - 236) / 78) ** 2 <= 1
    return head or shoulders


def question_mark(x, y):
    dx, dy = x - 128, y - 100
    r = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(dy, dx))  # 0 to the right, 90 downwards
    arc = 28 <= r <= 50 and not (90 < angle <= 160)  # open at the lower left
    stem = 117 <= x <= 139 and 128 <= y <= 170
    dot = (x - 128) ** 2 + (y - 196) ** 2 <= 14 ** 2
    return arc or stem or dot


def draw(disc_colour, figure):
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # filter type: none
        for px in range(SIZE):
            disc = fig = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    if inside_disc(x, y):
                        disc += 1
                        if figure(x, y):
                            fig += 1
            if disc == 0:
                row += bytes(4)
                continue
            t = fig / disc
            colour = [round(disc_colour[i] * (1 - t) + FIGURE[i] * t) for i in range(3)]
            row += bytes(colour + [round(255 * disc / n)])
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    out.mkdir(parents=True, exist_ok=True)
    for name, colour in DISCS:
        (out / f"{name}.png").write_bytes(png(draw(colour, silhouette)))
    (out / "someone.png").write_bytes(png(draw(SOMEONE, question_mark)))


if __name__ == "__main__":
    main()
