#!/usr/bin/env python3
"""Writes the pictures of the main window's lock and help buttons (16 x 16
PNG) with the encoder and palette of make_glyphs.py. Run by hand after
changing a map; the PNG files are committed."""
from make_glyphs import PALETTE, write_glyphs

PALETTE.setdefault("y", (240, 200, 80, 255))

GLYPHS = {
    "lock.png": [
        "................",
        ".....kkkkkk.....",
        "....kssssssk....",
        "...kss....ssk...",
        "...ks......sk...",
        "...ks......sk...",
        "...ks......sk...",
        "..kkkkkkkkkkkk..",
        "..kyyyyyyyyyyk..",
        "..kyyyykkyyyyk..",
        "..kyyyykkyyyyk..",
        "..kyyyyykyyyyk..",
        "..kyyyyykyyyyk..",
        "..kyyyyyyyyyyk..",
        "..kkkkkkkkkkkk..",
        "................",
    ],
    "help.png": [
        "................",
        ".....kkkkkk.....",
        "...kkbbbbbbkk...",
        "..kbbbwwwwbbbk..",
        "..kbbwwbbwwbbk..",
        ".kbbbbbbbwwbbbk.",
        ".kbbbbbbwwbbbbk.",
        ".kbbbbbwwbbbbbk.",
        ".kbbbbbwwbbbbbk.",
        ".kbbbbbbbbbbbbk.",
        "..kbbbbwwbbbbk..",
        "..kbbbbwwbbbbk..",
        "...kkbbbbbbkk...",
        ".....kkkkkk.....",
        "................",
        "................",
    ],
}

if __name__ == "__main__":
    write_glyphs(GLYPHS)
