#!/usr/bin/env python3
"""Writes the programs' icons (PNG with transparency) at the desktop's usual
sizes: the shell's (a teal tile with a gold "K", as on the splash), the
agent's (a gold disc with a teal "A") and the shell's compile tray icon (the
shell's tile with a green run arrow). The shapes are laid out on a 16-unit
grid and their edges snapped to whole pixels at each size, so that the small
sizes stay sharp. Run by hand after a change; the PNG files are committed."""
import os
import struct
import zlib

SIZES = (16, 22, 24, 32, 48, 64, 128)

TEAL_TOP = (64, 150, 126)
TEAL = (33, 105, 90)
TEAL_DARK = (18, 58, 48)
GOLD_TOP = (252, 222, 120)
GOLD = (240, 200, 80)
GOLD_DARK = (120, 78, 16)
GREEN_TOP = (120, 220, 110)
GREEN = (40, 160, 60)


def blend(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


class Canvas:
    def __init__(self, size):
        self.size = size
        self.unit = size / 16.0
        self.rgba = [[(0.0, 0.0, 0.0, 0.0) for _ in range(size)] for _ in range(size)]
        self.samples = 8 if size <= 32 else 4

    def px(self, v):
        """A grid coordinate in whole pixels at this size."""
        return round(v * self.unit)

    def line(self):
        """The outline's width in pixels."""
        return max(1, round(self.size / 24))

    def paint(self, inside, colour, box=None):
        """Covers the pixels whose samples fall inside with colour (a
        function of the pixel's height, 0 at the top, 1 at the bottom)."""
        n = self.samples
        x0, y0, x1, y1 = box or (0, 0, self.size, self.size)
        for y in range(max(0, int(y0)), min(self.size, int(y1) + 1)):
            for x in range(max(0, int(x0)), min(self.size, int(x1) + 1)):
                hits = 0
                for sy in range(n):
                    for sx in range(n):
                        if inside(x + (sx + 0.5) / n, y + (sy + 0.5) / n):
                            hits += 1
                if not hits:
                    continue
                cover = hits / (n * n)
                c = colour(y / max(1, self.size - 1))
                r, g, b, a = self.rgba[y][x]
                out_a = cover + a * (1 - cover)
                mix = tuple((c[i] * cover + (r, g, b)[i] * a * (1 - cover)) / out_a for i in range(3))
                self.rgba[y][x] = (*mix, out_a)

    def png(self):
        rows = []
        for row in self.rgba:
            line = bytearray(b"\0")
            for r, g, b, a in row:
                line += bytes((round(r), round(g), round(b), round(a * 255)))
            rows.append(bytes(line))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        head = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
                chunk(b"IEND", b""))


def gradient(top, bottom):
    return lambda t: blend(top, bottom, t)


def solid(colour):
    return lambda t: colour


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i in range(len(points)):
            (xi, yi), (xj, yj) = points[i], points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def any_of(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def stroke(p, q, width):
    """A straight stroke of that width between two points (square ends)."""
    (ax, ay), (bx, by) = p, q
    dx, dy = bx - ax, by - ay
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return polygon([(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)])


def shifted(shape, d):
    return lambda x, y: shape(x - d, y - d)


def tile(c):
    """The shell's tile: teal, darker rim."""
    lo, hi = c.px(1), c.px(15)
    rim = c.line()
    c.paint(rounded_rect(lo, lo, hi, hi, c.px(2.5)), solid(TEAL_DARK))
    c.paint(rounded_rect(lo + rim, lo + rim, hi - rim, hi - rim, max(0.5, c.px(2.5) - rim)),
            gradient(TEAL_TOP, TEAL))


def letter_k(c):
    w = c.unit * 2.3
    left, top, bottom = c.px(4), c.px(3.5), c.px(12.5)
    bar = polygon([(left, top), (left + c.px(2.5), top), (left + c.px(2.5), bottom), (left, bottom)])
    joint = (left + c.px(2.2), c.px(8.6))
    arms = any_of(stroke(joint, (c.px(12.3), top - c.unit * 0.2), w),
                  stroke((left + c.px(3.6), c.px(7.4)), (c.px(12.3), bottom + c.unit * 0.3), w))
    return lambda x, y: (bar(x, y) or arms(x, y)) and top <= y <= bottom


def shell(size):
    c = Canvas(size)
    tile(c)
    k = letter_k(c)
    c.paint(shifted(k, c.line()), solid(TEAL_DARK))
    c.paint(k, gradient(GOLD_TOP, GOLD))
    return c


def agent(size):
    c = Canvas(size)
    middle = c.size / 2
    c.paint(disc(middle, middle, c.px(7.2)), solid(GOLD_DARK))
    c.paint(disc(middle, middle, c.px(7.2) - c.line()), gradient(GOLD_TOP, GOLD))
    w = c.unit * 2.2
    top, bottom = c.px(3.2), c.px(12.6)
    legs = any_of(stroke((middle, top - c.unit), (c.px(4.0), bottom + c.unit), w),
                  stroke((middle, top - c.unit), (c.px(12.0), bottom + c.unit), w))
    bar = polygon([(c.px(5.5), c.px(9)), (c.px(10.5), c.px(9)), (c.px(10.5), c.px(10.6)), (c.px(5.5), c.px(10.6))])
    a = lambda x, y: (legs(x, y) or bar(x, y)) and top <= y <= bottom and disc(middle, middle, c.px(6.4))(x, y)
    c.paint(a, solid(TEAL_DARK))
    return c


def traycompile(size):
    c = Canvas(size)
    tile(c)
    arrow = polygon([(c.px(5), c.px(3.5)), (c.px(12.5), c.px(8)), (c.px(5), c.px(12.5))])
    c.paint(shifted(arrow, c.line()), solid(TEAL_DARK))
    c.paint(arrow, gradient(GREEN_TOP, GREEN))
    return c


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, make in (("shell", shell), ("agent", agent), ("traycompile", traycompile)):
        for size in SIZES:
            with open(os.path.join(here, "%s-%d.png" % (name, size)), "wb") as f:
                f.write(make(size).png())
