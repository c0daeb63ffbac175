#!/usr/bin/env python3
"""Draws the program's own cursors (32 x 32, with their hot spots) as .cur files beside this script.

Run it after changing a drawing; the files it writes are kept with the sources. Each file is named
after its cursor resource id. A drawing is a list of shapes painted in order, each a white area
with a black edge, so that the cursor shows on light and dark pages alike.
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 32
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)


class Canvas:
    def __init__(self):
        self.px = [[None] * SIZE for _ in range(SIZE)]

    def shape(self, inside):
        """A white area with a one-pixel black edge; inside(x, y) tests a pixel's centre."""
        cells = {(x, y) for y in range(SIZE) for x in range(SIZE) if inside(x + 0.5, y + 0.5)}
        for (x, y) in cells:
            edge = any((x + dx, y + dy) not in cells for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            self.px[y][x] = BLACK if edge else WHITE

    def ink(self, inside):
        """Black pixels, no edge."""
        for y in range(SIZE):
            for x in range(SIZE):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = BLACK


def polygon(points):
    def inside(x, y):
        hit = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit
    return inside


def rect(left, top, right, bottom):
    return lambda x, y: left <= x <= right and top <= y <= bottom


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def bar(x1, y1, x2, y2, width):
    """A thick line from (x1, y1) to (x2, y2)."""
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    def inside(x, y):
        along = (x - x1) * ux + (y - y1) * uy
        across = abs(-(x - x1) * uy + (y - y1) * ux)
        return 0 <= along <= length and across <= width / 2
    return inside


ARROW = [(0, 0), (0, 17), (4.5, 13), (7.5, 19.5), (10, 18.5), (7.2, 12), (12.5, 12)]


def arrow(c):
    c.shape(polygon(ARROW))


def selection_arrow(c):
    arrow(c)
    c.shape(rect(12, 15, 22, 23))
    c.ink(lambda x, y: 14 <= x <= 20 and y in (17.5, 20.5) and int(x) % 2 == 0)


def union(*parts):
    return lambda x, y: any(part(x, y) for part in parts)


def crosshair(c):
    c.shape(union(rect(14, 3, 18, 29), rect(3, 14, 29, 18)))


def hand(c, closed):
    """Four fingers over the palm, the thumb at the left; closed, only the knuckles show."""
    top = (12, 11, 11, 12) if closed else (6, 4, 4, 6)
    fingers = [rect(8 + 4 * i, top[i], 12 + 4 * i, 18) for i in range(4)]
    thumb = bar(10, 21, 5, 15, 4) if not closed else rect(6, 16, 9, 22)
    c.shape(union(*fingers, thumb, rect(8, 16, 24, 27)))
    for i in range(1, 4):
        c.ink(rect(8 + 4 * i, max(top[i - 1], top[i]) + 1, 8 + 4 * i + 0.9, 16))


def magnifier(c, sign):
    c.shape(union(bar(16, 16, 27, 27, 5), disc(11, 11, 10)))
    c.ink(lambda x, y: 7.5 <= math.hypot(x - 11, y - 11) <= 9)
    if sign in "+-":
        c.ink(rect(7, 10, 15, 12))
    if sign == "+":
        c.ink(rect(10, 7, 12, 15))


# Resource id: (drawing, hot spot).
CURSORS = {
    215: (arrow, (0, 0)),                               # the Select tool over nothing
    457: (arrow, (0, 0)),                               # full screen
    250: (selection_arrow, (0, 0)),                     # over the current selection
    722: (crosshair, (16, 16)),                         # over an image
    232: (lambda c: hand(c, False), (16, 16)),          # hand, button up
    225: (lambda c: hand(c, True), (16, 18)),           # hand, button down
    260: (lambda c: magnifier(c, "+"), (11, 11)),       # zoom in
    212: (lambda c: magnifier(c, "-"), (11, 11)),       # zoom out
    261: (lambda c: magnifier(c, ""), (11, 11)),        # no further zoom step
}


def cur_bytes(canvas, hotspot):
    """A one-image .cur file: 32-bit BGRA colours with alpha, and the AND mask."""
    colours = bytearray()
    mask = bytearray()
    for row in reversed(canvas.px):
        bits = 0
        for x, pixel in enumerate(row):
            r, g, b, a = pixel or (0, 0, 0, 0)
            colours += bytes((b, g, r, a))
            if pixel is None:
                bits |= 1 << (31 - x)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    image = header + bytes(colours) + bytes(mask)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


def main():
    for cursor_id, (draw, hotspot) in sorted(CURSORS.items()):
        canvas = Canvas()
        draw(canvas)
        with open(os.path.join(HERE, "%d.cur" % cursor_id), "wb") as out:
            out.write(cur_bytes(canvas, hotspot))


if __name__ == "__main__":
    main()
