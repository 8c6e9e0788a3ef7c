#!/usr/bin/env python3
"""Writes the about window's pictures (PNG): the splash, the header and the
side picture of the credits page. Plain colour work with a block-letter
title; run by hand after a change, the PNG files are committed."""
import os
import struct
import zlib

# 5 x 7 block letters of the title.
LETTERS = {
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "V": ["X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "T": ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
    "S": [".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."],
    "H": ["X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "L": ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    "P": ["XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}

DARK = (33, 105, 90)
LIGHT = (150, 200, 170)
GOLD = (240, 200, 80)
WHITE = (250, 250, 250)


def blend(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def canvas(width, height, top, bottom):
    return [[blend(top, bottom, y / max(1, height - 1)) for _ in range(width)] for y in range(height)]


def stripes(pixels, colour, step):
    height, width = len(pixels), len(pixels[0])
    for y in range(height):
        for x in range(width):
            if (x + y) % step == 0:
                pixels[y][x] = blend(pixels[y][x], colour, 0.25)


def title(pixels, text, scale, top, colour, shadow, within=None):
    width = len(pixels[0])
    text_width = (len(text) * 6 - 1) * scale
    left = ((within or width) - text_width) // 2
    for offset, paint in ((max(1, scale // 3), shadow), (0, colour)):
        for i, letter in enumerate(text):
            rows = LETTERS[letter]
            for ry, row in enumerate(rows):
                for rx, cell in enumerate(row):
                    if cell != "X":
                        continue
                    for dy in range(scale):
                        for dx in range(scale):
                            y = top + ry * scale + dy + offset
                            x = left + (i * 6 + rx) * scale + dx + offset
                            if 0 <= y < len(pixels) and 0 <= x < width:
                                pixels[y][x] = paint


def png(pixels):
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    head = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def splash():
    pixels = canvas(395, 296, DARK, LIGHT)
    stripes(pixels, WHITE, 9)
    title(pixels, "KVRT", 12, 60, GOLD, (20, 60, 50))
    title(pixels, "SHELL PRO", 5, 170, WHITE, (20, 60, 50))
    return pixels


def header():
    pixels = canvas(489, 68, LIGHT, DARK)
    # The page shows only the picture's left part.
    title(pixels, "KVRT SHELL PRO", 3, 24, WHITE, (20, 60, 50), within=395)
    return pixels


def side():
    pixels = canvas(197, 229, DARK, (20, 60, 50))
    stripes(pixels, WHITE, 7)
    return pixels


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, make in (("splash.png", splash), ("header.png", header), ("side.png", side)):
        with open(os.path.join(here, name), "wb") as f:
            f.write(png(make()))
