#!/usr/bin/env python3
"""Writes the pictures of the quick-preset save and delete buttons (16 x 16
PNG) with the encoder and palette of make_glyphs.py. Run by hand after
changing a map; the PNG files are committed."""
from make_glyphs import PALETTE, write_glyphs

PALETTE.setdefault("r", (200, 50, 40, 255))

GLYPHS = {
    "save.png": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbbkwwwwwwkbbk.",
        ".kbbkwwwwwwkbbk.",
        ".kbbkwwwwwwkbbk.",
        ".kbbkwwwwwwkbbk.",
        ".kbbbkkkkkkbbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbksssskkkbbk.",
        ".kbbksssskkkbbk.",
        ".kbbksssskkkbbk.",
        ".kbbksssskkkbbk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ],
    "delete.png": [
        "................",
        "................",
        "..rr........rr..",
        "..rrr......rrr..",
        "...rrr....rrr...",
        "....rrr..rrr....",
        ".....rrrrrr.....",
        "......rrrr......",
        "......rrrr......",
        ".....rrrrrr.....",
        "....rrr..rrr....",
        "...rrr....rrr...",
        "..rrr......rrr..",
        "..rr........rr..",
        "................",
        "................",
    ],
}

if __name__ == "__main__":
    write_glyphs(GLYPHS)
