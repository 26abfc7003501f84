#!/usr/bin/env python3
"""Draws app/tomelo.ico: a sheet with a folded corner and a red date band,
at 16, 32 and 48 pixels. Run it again only to change the icon."""
import struct
import sys


def pixel(x, y, n):
    s = n / 32.0
    fx, fy = x / s, y / s
    fold = 9
    if fx < 6 or fx > 26 or fy < 3 or fy > 29:
        return (0, 0, 0, 0)
    if fx + (29 - fy) > 26 + 29 - 3 - fold and fy < 3 + fold:    # cut corner
        return (0, 0, 0, 0)
    edge = fx < 7 or fx > 25 or fy < 4 or fy > 28
    if 9 <= fy <= 14 and 8 <= fx <= 24:
        return (0x20, 0x30, 0xD0, 255)                            # the date band
    if fy >= 17 and int(fy) % 4 == 1 and 9 <= fx <= 23:
        return (0x90, 0x90, 0x90, 255)                            # lines of text
    return (0x40, 0x40, 0x40, 255) if edge else (0xFF, 0xFF, 0xFF, 255)


def image(n):
    # Every pixel is either clear or solid, so a palette of the few colours
    # and the one-bit mask draw it exactly, at a sixth of 32-bit's bytes.
    pixels = [[pixel(x, y, n) for x in range(n)] for y in range(n - 1, -1, -1)]    # bottom-up
    colours = sorted({p[:3] for row in pixels for p in row if p[3]})
    assert len(colours) < 16 and all(p[3] in (0, 255) for row in pixels for p in row)
    palette = [(0, 0, 0)] + colours + [(0, 0, 0)] * (15 - len(colours))
    index = {c: i + 1 for i, c in enumerate(colours)}

    def packed(row, bits):    # each row a whole number of 32-bit words
        width = ((n * bits + 31) // 32) * 4
        out = bytearray(width)
        for x, value in enumerate(row):
            out[x * bits // 8] |= value << (8 - bits - x * bits % 8)
        return bytes(out)

    xor = b"".join(packed([index[p[:3]] if p[3] else 0 for p in row], 4) for row in pixels)
    mask = b"".join(packed([0 if p[3] else 1 for p in row], 1) for row in pixels)
    # The tuples are already in the bitmap's blue, green, red order.
    colour_table = b"".join(bytes(c) + b"\0" for c in palette)
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    return header + colour_table + xor + mask


sizes = [16, 32, 48]
images = [image(n) for n in sizes]
out = struct.pack("<HHH", 0, 1, len(sizes))
offset = 6 + 16 * len(sizes)
for n, img in zip(sizes, images):
    out += struct.pack("<BBBBHHII", n, n, 16, 0, 1, 4, len(img), offset)
    offset += len(img)
out += b"".join(images)
open(sys.argv[1] if len(sys.argv) > 1 else "app/tomelo.ico", "wb").write(out)
