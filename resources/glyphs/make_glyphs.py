#!/usr/bin/env python3
"""Writes the button pictures (16 x 16 PNG) from the pixel maps
below. Run by hand after changing a map; the PNG files are committed."""
import os
import struct
import zlib

PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (40, 40, 40, 255),      # outline
    "y": (240, 200, 80, 255),    # folder
    "o": (200, 150, 40, 255),    # folder shade
    "w": (250, 250, 250, 255),   # window body
    "b": (50, 100, 190, 255),    # title bar
    "g": (40, 160, 60, 255),     # run arrow
    "s": (150, 150, 160, 255),   # steel
}

GLYPHS = {
    # The file commands: a new page, a page saved under another name.
    "new.png": [
        "................",
        "..kkkkkkkk......",
        "..kwwwwwwkk.....",
        "..kwwwwwwkwk....",
        "..kwwwwwwkkkk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kkkkkkkkkkk...",
        "................",
    ],
    "saveas.png": [
        "................",
        ".kkkkkkkkkkkk...",
        ".kbkwwwwwwkbk...",
        ".kbkwwwwwwkbk...",
        ".kbkwwwwwwkbk...",
        ".kbkkkkkkkkbk...",
        ".kbbbbbbbbbbk...",
        ".kbbkkkkkkbbk...",
        ".kbbkssksskbk...",
        ".kbbkssksskbk..g",
        ".kkkkkkkkkkkk.gg",
        "............ggg.",
        "...........ggg..",
        "..........ggg...",
        ".........gg.....",
        "................",
    ],
    # The template editor's line buttons.
    "lineup.png": [
        "................",
        ".......kk.......",
        "......kbbk......",
        ".....kbbbbk.....",
        "....kbbbbbbk....",
        "...kbbbbbbbbk...",
        "..kkkkbbbbkkkk..",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        ".....kkkkkk.....",
        "................",
        "................",
    ],
    "linedown.png": [
        "................",
        "................",
        ".....kkkkkk.....",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        ".....kbbbbk.....",
        "..kkkkbbbbkkkk..",
        "...kbbbbbbbbk...",
        "....kbbbbbbk....",
        ".....kbbbbk.....",
        "......kbbk......",
        ".......kk.......",
        "................",
    ],
    "linedel.png": [
        "................",
        "................",
        "..kk........kk..",
        "..kok......kok..",
        "...kok....kok...",
        "....kok..kok....",
        ".....kokkok.....",
        "......kook......",
        "......kook......",
        ".....kokkok.....",
        "....kok..kok....",
        "...kok....kok...",
        "..kok......kok..",
        "..kk........kk..",
        "................",
        "................",
    ],
    "lineadd.png": [
        "................",
        "................",
        "......kkkk......",
        "......kggk......",
        "......kggk......",
        "......kggk......",
        "..kkkkkggkkkkk..",
        "..kggggggggggk..",
        "..kggggggggggk..",
        "..kkkkkggkkkkk..",
        "......kggk......",
        "......kggk......",
        "......kggk......",
        "......kkkk......",
        "................",
        "................",
    ],
    "lineedit.png": [
        "................",
        "...........kk...",
        "..........kssk..",
        ".........kyyssk.",
        "........kyyykk..",
        ".......kyyyk....",
        "......kyyyk.....",
        ".....kyyyk......",
        "....kyyyk.......",
        "...kyyyk........",
        "..kooyk.........",
        "..kkook.........",
        "..kkkk..........",
        "................",
        "kkkkkkkkkkkkkkkk",
        "................",
    ],
    "tool.png": [
        "................",
        "......kkkk......",
        "......ksskk.....",
        "...kk.ksssk.kk..",
        "..kssk.ksk.kssk.",
        "..ksssksssksssk.",
        "...ksssssssssk..",
        "..kksss....sskk.",
        ".kssss......sssk",
        ".kssss......sssk",
        "..kksss....sskk.",
        "...ksssssssssk..",
        "..ksssksssksssk.",
        "..kssk.ksk.kssk.",
        "...kk.ksssk.kk..",
        "......kkkkk.....",
    ],
    "running.png": [
        "................",
        "......kkkk......",
        "......kggkk.....",
        "...kk.kgggk.kk..",
        "..kggk.kgk.kggk.",
        "..kgggkgggkgggk.",
        "...kgggggggggk..",
        "..kkggg....ggkk.",
        ".kgggg......gggk",
        ".kgggg......gggk",
        "..kkggg....ggkk.",
        "...kgggggggggk..",
        "..kgggkgggkgggk.",
        "..kggk.kgk.kggk.",
        "...kk.kgggk.kk..",
        "......kkkkk.....",
    ],
    "pause.png": [
        "................",
        "................",
        "...kkkk..kkkk...",
        "...kbbk..kbbk...",
        "...kbbk..kbbk...",
        "...kbbk..kbbk...",
        "...kbbk..kbbk...",
        "...kbbk..kbbk...",
        "...kbbk..kbbk...",
        "...kbbk..kbbk...",
        "...kbbk..kbbk...",
        "...kbbk..kbbk...",
        "...kbbk..kbbk...",
        "...kkkk..kkkk...",
        "................",
        "................",
    ],
    "open.png": [
        "................",
        "................",
        "..kkkk..........",
        ".koooook........",
        ".kooooookkkkkk..",
        ".kooooooooooook.",
        ".kookkkkkkkkkkkk",
        ".kokyyyyyyyyyyyk",
        ".kokyyyyyyyyyyk.",
        ".kkyyyyyyyyyyyk.",
        ".kkyyyyyyyyyyk..",
        ".kyyyyyyyyyyyk..",
        ".kkkkkkkkkkkk...",
        "................",
        "................",
        "................",
    ],
    "runshell.png": [
        "................",
        ".kkkkkkkkkkkk...",
        ".kbbbbbbbbbbk...",
        ".kkkkkkkkkkkk...",
        ".kwwwwwwwwwwk...",
        ".kwwwwwwwwwwk...",
        ".kwwwwwwwwwwk...",
        ".kwwwwwwg...k...",
        ".kwwwwwwgg......",
        ".kwwwwwwggg.....",
        ".kwwwwwwgggg....",
        ".kkkkkkkggggg...",
        "........gggg....",
        "........ggg.....",
        "........gg......",
        "........g.......",
    ],
    "totray.png": [
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "...kkkkkkkkkk...",
        "...kbbbbbbbbk...",
        "...kkkkkkkkkk...",
        "................",
        "................",
        "................",
    ],
}


def png(rows):
    raw = b"".join(b"\0" + b"".join(bytes(PALETTE[c]) for c in row) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    head = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_glyphs(glyphs):
    """Writes each map of glyphs beside this script under its name."""
    here = os.path.dirname(os.path.abspath(__file__))
    for name, rows in glyphs.items():
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), name
        with open(os.path.join(here, name), "wb") as f:
            f.write(png(rows))


if __name__ == "__main__":
    write_glyphs(GLYPHS)
