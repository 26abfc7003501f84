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
    rows = []
    for y in range(n - 1, -1, -1):    # bottom-up
        rows.append(b"".join(bytes(pixel(x, y, n)) for x in range(n)))
    xor = b"".join(rows)
    mask_row = ((n + 31) // 32) * 4
    mask = b"\0" * (mask_row * n)
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


sizes = [16, 32, 48]
images = [image(n) for n in sizes]
out = struct.pack("<HHH", 0, 1, len(sizes))
offset = 6 + 16 * len(sizes)
for n, img in zip(sizes, images):
    out += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(img), offset)
    offset += len(img)
out += b"".join(images)
open(sys.argv[1] if len(sys.argv) > 1 else "app/tomelo.ico", "wb").write(out)
