#!/usr/bin/env python3
"""Draws the ribbon's image strips (one cell per command) as small PNG files beside this script.

Run it after changing a drawing; the PNG files it writes are kept with the sources. Each strip is
named after its bitmap resource id and holds cells of 16 or 32 pixels from left to right. Shapes
are drawn on a 1 x 1 square at four times the cell size and averaged down, so edges are smooth.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SCALE = 4

BLUE = (43, 87, 154)
DARK = (64, 64, 64)
GREY = (128, 128, 128)
LIGHT = (236, 240, 245)
WHITE = (255, 255, 255)
GREEN = (33, 115, 70)
RED = (196, 43, 28)
ORANGE = (224, 130, 20)
YELLOW = (250, 200, 40)
PAPER = (250, 250, 250)
# Clears what is under it.
CLEAR = None


class Canvas:
    def __init__(self, size):
        self.n = size * SCALE
        self.px = [[None] * self.n for _ in range(self.n)]

    def _set(self, x, y, colour):
        if 0 <= x < self.n and 0 <= y < self.n:
            self.px[y][x] = colour

    def polygon(self, points, colour):
        pts = [(x * self.n, y * self.n) for x, y in points]
        for row in range(self.n):
            cy = row + 0.5
            xs = []
            for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
                if (y1 <= cy < y2) or (y2 <= cy < y1):
                    xs.append(x1 + (cy - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for col in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self._set(col, row, colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def frame(self, x0, y0, x1, y1, width, colour):
        self.rect(x0, y0, x1, y0 + width, colour)
        self.rect(x0, y1 - width, x1, y1, colour)
        self.rect(x0, y0, x0 + width, y1, colour)
        self.rect(x1 - width, y0, x1, y1, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)
        self.disc(x0, y0, width / 2, colour)
        self.disc(x1, y1, width / 2, colour)

    def disc(self, cx, cy, r, colour):
        for row in range(self.n):
            for col in range(self.n):
                if math.hypot((col + 0.5) / self.n - cx, (row + 0.5) / self.n - cy) <= r:
                    self._set(col, row, colour)

    def ring(self, cx, cy, r, width, colour, start=0.0, end=360.0):
        for row in range(self.n):
            for col in range(self.n):
                x, y = (col + 0.5) / self.n - cx, (row + 0.5) / self.n - cy
                d = math.hypot(x, y)
                angle = math.degrees(math.atan2(y, x)) % 360
                inside = start <= angle <= end if start <= end else (angle >= start or angle <= end)
                if abs(d - r) <= width / 2 and inside:
                    self._set(col, row, colour)

    def pixels(self):
        """The cell averaged down, row by row, as RGBA bytes."""
        size = self.n // SCALE
        out = []
        for y in range(size):
            row = []
            for x in range(size):
                r = g = b = a = 0
                for sy in range(SCALE):
                    for sx in range(SCALE):
                        c = self.px[y * SCALE + sy][x * SCALE + sx]
                        if c:
                            r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
                alpha = a * 255 // (SCALE * SCALE)
                row.append((r // a, g // a, b // a, alpha) if a else (0, 0, 0, 0))
            out.append(row)
        return out


# One drawing per command.

def page(c, colour=PAPER):
    c.polygon([(0.2, 0.08), (0.66, 0.08), (0.82, 0.24), (0.82, 0.92), (0.2, 0.92)], GREY)
    c.polygon([(0.25, 0.13), (0.63, 0.13), (0.77, 0.27), (0.77, 0.87), (0.25, 0.87)], colour)


def lines(c, top=0.35, count=4):
    for i in range(count):
        c.rect(0.32, top + i * 0.12, 0.7, top + i * 0.12 + 0.05, GREY)


def hand(c):
    for x, top in ((0.3, 0.3), (0.42, 0.14), (0.54, 0.12), (0.66, 0.22)):
        c.line(x, top, x, 0.6, 0.1, DARK)
    c.line(0.18, 0.5, 0.34, 0.7, 0.1, DARK)
    c.polygon([(0.26, 0.55), (0.72, 0.5), (0.7, 0.78), (0.58, 0.92), (0.38, 0.92), (0.26, 0.72)], DARK)


def magnifier(c, sign):
    c.line(0.6, 0.6, 0.88, 0.88, 0.14, DARK)
    c.disc(0.4, 0.4, 0.3, BLUE)
    c.disc(0.4, 0.4, 0.22, WHITE)
    c.line(0.28, 0.4, 0.52, 0.4, 0.07, BLUE)
    if sign == '+':
        c.line(0.4, 0.28, 0.4, 0.52, 0.07, BLUE)


def fit_width(c):
    page(c)
    c.line(0.14, 0.5, 0.86, 0.5, 0.07, BLUE)
    c.polygon([(0.06, 0.5), (0.2, 0.38), (0.2, 0.62)], BLUE)
    c.polygon([(0.94, 0.5), (0.8, 0.38), (0.8, 0.62)], BLUE)


def fit_page(c):
    page(c)
    for x, y, dx, dy in ((0.32, 0.24, 1, 1), (0.7, 0.24, -1, 1), (0.32, 0.76, 1, -1), (0.7, 0.76, -1, -1)):
        c.line(x, y, x + dx * 0.12, y, 0.06, BLUE)
        c.line(x, y, x, y + dy * 0.12, 0.06, BLUE)


def actual_size(c):
    page(c)
    c.line(0.36, 0.34, 0.36, 0.7, 0.07, BLUE)
    c.disc(0.5, 0.43, 0.04, BLUE)
    c.disc(0.5, 0.6, 0.04, BLUE)
    c.line(0.64, 0.34, 0.64, 0.7, 0.07, BLUE)


def rotate(c):
    c.ring(0.5, 0.52, 0.3, 0.1, BLUE, 200, 160)
    c.polygon([(0.62, 0.1), (0.9, 0.22), (0.64, 0.38)], BLUE)


def select(c):
    c.polygon([(0.22, 0.1), (0.22, 0.78), (0.38, 0.62), (0.5, 0.88), (0.6, 0.84), (0.48, 0.58), (0.7, 0.58)], DARK)
    c.polygon([(0.27, 0.22), (0.27, 0.65), (0.39, 0.53), (0.51, 0.78), (0.54, 0.76), (0.43, 0.52), (0.59, 0.52)], WHITE)


def snapshot(c):
    c.rect(0.1, 0.3, 0.9, 0.82, DARK)
    c.rect(0.34, 0.2, 0.62, 0.32, DARK)
    c.disc(0.5, 0.56, 0.19, WHITE)
    c.disc(0.5, 0.56, 0.12, BLUE)


def curved_arrow(c, left):
    """An arc over the page with its head on the left (undo) or on the right (redo)."""
    if left:
        c.ring(0.5, 0.6, 0.28, 0.11, BLUE, 180, 20)
        c.polygon([(0.08, 0.6), (0.36, 0.6), (0.22, 0.36)], BLUE)
    else:
        c.ring(0.5, 0.6, 0.28, 0.11, BLUE, 160, 0)
        c.polygon([(0.92, 0.6), (0.64, 0.6), (0.78, 0.36)], BLUE)


def new_page(c):
    page(c)
    c.line(0.6, 0.5, 0.6, 0.8, 0.1, GREEN)
    c.line(0.45, 0.65, 0.75, 0.65, 0.1, GREEN)


def folder(c):
    c.polygon([(0.08, 0.22), (0.4, 0.22), (0.48, 0.3), (0.9, 0.3), (0.9, 0.82), (0.08, 0.82)], ORANGE)
    c.polygon([(0.08, 0.4), (0.92, 0.4), (0.86, 0.82), (0.08, 0.82)], YELLOW)


def disk(c, pen=False):
    c.polygon([(0.12, 0.12), (0.78, 0.12), (0.88, 0.22), (0.88, 0.88), (0.12, 0.88)], BLUE)
    c.rect(0.3, 0.12, 0.66, 0.36, WHITE)
    c.rect(0.52, 0.16, 0.6, 0.32, BLUE)
    c.rect(0.24, 0.52, 0.76, 0.8, LIGHT)
    if pen:
        c.line(0.5, 0.95, 0.95, 0.5, 0.14, ORANGE)


def properties(c):
    page(c)
    lines(c)


def info(c):
    c.disc(0.5, 0.5, 0.42, BLUE)
    c.disc(0.5, 0.3, 0.07, WHITE)
    c.rect(0.44, 0.42, 0.56, 0.76, WHITE)


def printer(c):
    c.rect(0.28, 0.1, 0.72, 0.4, PAPER)
    c.frame(0.28, 0.1, 0.72, 0.4, 0.05, GREY)
    c.rect(0.08, 0.36, 0.92, 0.72, DARK)
    c.rect(0.28, 0.6, 0.72, 0.9, PAPER)
    c.frame(0.28, 0.6, 0.72, 0.9, 0.05, GREY)
    c.disc(0.8, 0.46, 0.04, GREEN)


def close_page(c):
    page(c)
    c.line(0.36, 0.4, 0.66, 0.7, 0.1, RED)
    c.line(0.66, 0.4, 0.36, 0.7, 0.1, RED)


def share(c):
    for x, y in ((0.25, 0.5), (0.72, 0.22), (0.72, 0.78)):
        c.disc(x, y, 0.14, BLUE)
    c.line(0.25, 0.5, 0.72, 0.22, 0.07, BLUE)
    c.line(0.25, 0.5, 0.72, 0.78, 0.07, BLUE)


def exit_door(c):
    c.rect(0.2, 0.1, 0.6, 0.9, DARK)
    c.rect(0.26, 0.16, 0.54, 0.84, LIGHT)
    c.line(0.45, 0.5, 0.9, 0.5, 0.1, RED)
    c.polygon([(0.95, 0.5), (0.76, 0.34), (0.76, 0.66)], RED)


def gear(c):
    for i in range(8):
        a = math.radians(i * 45)
        c.line(0.5 + 0.26 * math.cos(a), 0.5 + 0.26 * math.sin(a), 0.5 + 0.4 * math.cos(a), 0.5 + 0.4 * math.sin(a),
               0.14, DARK)
    c.disc(0.5, 0.5, 0.3, DARK)
    c.disc(0.5, 0.5, 0.12, WHITE)


def book(c, mark=None):
    c.rect(0.16, 0.1, 0.84, 0.9, BLUE)
    c.rect(0.24, 0.16, 0.78, 0.84, PAPER)
    c.rect(0.16, 0.1, 0.28, 0.9, BLUE)
    if mark == '?':
        c.ring(0.53, 0.38, 0.13, 0.07, BLUE, 180, 90)
        c.line(0.53, 0.51, 0.53, 0.6, 0.07, BLUE)
        c.disc(0.53, 0.72, 0.045, BLUE)
    else:
        for i in range(4):
            c.rect(0.36, 0.3 + i * 0.13, 0.7, 0.35 + i * 0.13, GREY)


def cap(c):
    c.polygon([(0.5, 0.18), (0.95, 0.38), (0.5, 0.58), (0.05, 0.38)], DARK)
    c.polygon([(0.24, 0.48), (0.76, 0.48), (0.76, 0.72), (0.5, 0.82), (0.24, 0.72)], DARK)
    c.line(0.86, 0.42, 0.86, 0.74, 0.05, YELLOW)


def bulb(c):
    c.disc(0.5, 0.4, 0.3, YELLOW)
    c.rect(0.38, 0.62, 0.62, 0.8, GREY)
    c.rect(0.42, 0.8, 0.58, 0.88, DARK)


def warning(c):
    c.polygon([(0.5, 0.08), (0.94, 0.88), (0.06, 0.88)], ORANGE)
    c.line(0.5, 0.34, 0.5, 0.6, 0.1, WHITE)
    c.disc(0.5, 0.74, 0.06, WHITE)


def update(c):
    c.ring(0.5, 0.5, 0.34, 0.1, GREEN, 300, 240)
    c.polygon([(0.64, 0.08), (0.88, 0.2), (0.66, 0.36)], GREEN)
    c.line(0.5, 0.32, 0.5, 0.62, 0.1, GREEN)
    c.polygon([(0.36, 0.56), (0.64, 0.56), (0.5, 0.74)], GREEN)


def wrench(c):
    c.line(0.28, 0.72, 0.66, 0.34, 0.16, DARK)
    c.disc(0.7, 0.3, 0.2, DARK)
    c.polygon([(0.74, 0.1), (0.92, 0.28), (0.8, 0.4), (0.62, 0.22)], CLEAR)


def question(c):
    c.polygon([(0.08, 0.12), (0.92, 0.12), (0.92, 0.7), (0.42, 0.7), (0.22, 0.9), (0.26, 0.7), (0.08, 0.7)], BLUE)
    c.ring(0.5, 0.32, 0.11, 0.07, WHITE, 180, 90)
    c.line(0.5, 0.43, 0.5, 0.5, 0.07, WHITE)
    c.disc(0.5, 0.6, 0.04, WHITE)


def grid(c):
    c.rect(0.1, 0.1, 0.9, 0.9, WHITE)
    for i in range(5):
        v = 0.1 + i * 0.2
        c.line(v, 0.1, v, 0.9, 0.05, GREY)
        c.line(0.1, v, 0.9, v, 0.05, GREY)


def command(c):
    c.rect(0.16, 0.16, 0.84, 0.84, BLUE)
    c.rect(0.3, 0.3, 0.7, 0.7, LIGHT)


def blank(c):
    pass


def triangle(c, left, bar=False):
    tip, base = (0.2, 0.72) if left else (0.8, 0.28)
    c.polygon([(tip, 0.5), (base, 0.2), (base, 0.8)], BLUE)
    if bar:
        edge = 0.14 if left else 0.78
        c.rect(edge, 0.2, edge + 0.08, 0.8, BLUE)


def view_arrow(c, left):
    c.line(0.2, 0.5, 0.8, 0.5, 0.12, GREEN)
    tip, base = (0.08, 0.4) if left else (0.92, 0.6)
    c.polygon([(tip, 0.5), (base, 0.26), (base, 0.74)], GREEN)


def layout(c, columns, rows, screen=False):
    if screen:
        c.rect(0.04, 0.1, 0.96, 0.9, DARK)
    width = 0.8 / columns
    height = 0.76 / rows
    for col in range(columns):
        for row in range(rows):
            x, y = 0.12 + col * width, 0.14 + row * height
            c.rect(x, y, x + width - 0.06, y + height - 0.06, PAPER if screen else BLUE)


def window(c, bars=False):
    c.rect(0.08, 0.14, 0.92, 0.86, DARK)
    c.rect(0.12, 0.26, 0.88, 0.82, WHITE)
    c.rect(0.72, 0.18, 0.86, 0.23, WHITE)
    if bars:
        c.rect(0.12, 0.26, 0.88, 0.34, LIGHT)
        for x in (0.16, 0.3, 0.44):
            c.rect(x, 0.37, x + 0.1, 0.45, BLUE)


def find_arrow(c, up):
    tip, base = (0.24, 0.64) if up else (0.76, 0.36)
    c.polygon([(0.5, tip), (0.2, base), (0.8, base)], BLUE)


def magnifier_plain(c):
    c.ring(0.42, 0.42, 0.26, 0.09, DARK)
    c.line(0.6, 0.6, 0.88, 0.88, 0.12, DARK)


def eraser(c):
    c.polygon([(0.1, 0.62), (0.5, 0.2), (0.9, 0.56), (0.56, 0.92), (0.34, 0.92)], RED)
    c.polygon([(0.1, 0.62), (0.3, 0.41), (0.68, 0.78), (0.56, 0.92), (0.34, 0.92)], LIGHT)
    c.line(0.34, 0.92, 0.92, 0.92, 0.05, DARK)


def computer(c, arrow=False):
    c.rect(0.08, 0.12, 0.92, 0.7, DARK)
    c.rect(0.13, 0.17, 0.87, 0.65, BLUE)
    c.rect(0.42, 0.7, 0.58, 0.82, GREY)
    c.rect(0.26, 0.82, 0.74, 0.88, DARK)
    if arrow:
        c.line(0.5, 0.26, 0.5, 0.52, 0.08, WHITE)
        c.polygon([(0.5, 0.6), (0.36, 0.44), (0.64, 0.44)], WHITE)


def recent(c):
    page(c)
    lines(c, 0.3, 2)
    c.disc(0.62, 0.66, 0.3, BLUE)
    c.disc(0.62, 0.66, 0.24, WHITE)
    c.line(0.62, 0.66, 0.62, 0.5, 0.06, DARK)
    c.line(0.62, 0.66, 0.74, 0.72, 0.06, DARK)


def envelope(c):
    c.rect(0.08, 0.22, 0.92, 0.78, DARK)
    c.rect(0.12, 0.26, 0.88, 0.74, PAPER)
    c.line(0.14, 0.28, 0.5, 0.56, 0.05, DARK)
    c.line(0.86, 0.28, 0.5, 0.56, 0.05, DARK)


def note(c):
    c.polygon([(0.1, 0.1), (0.9, 0.1), (0.9, 0.66), (0.66, 0.9), (0.1, 0.9)], ORANGE)
    c.polygon([(0.15, 0.15), (0.85, 0.15), (0.85, 0.62), (0.62, 0.85), (0.15, 0.85)], YELLOW)
    c.polygon([(0.66, 0.9), (0.66, 0.66), (0.9, 0.66)], ORANGE)
    for i in range(3):
        c.rect(0.26, 0.3 + i * 0.14, 0.74 - (0.16 if i == 2 else 0), 0.35 + i * 0.14, DARK)


def text_line(c, y, x0=0.12, x1=0.88):
    """A line of text as a row of letter blocks, 0.24 high, standing on y."""
    x = x0
    while x + 0.14 <= x1:
        c.rect(x, y - 0.24, x + 0.14, y, DARK)
        x += 0.19


def highlight(c):
    c.rect(0.06, 0.28, 0.94, 0.66, YELLOW)
    text_line(c, 0.59)


def strike_out(c):
    text_line(c, 0.59)
    c.line(0.06, 0.47, 0.94, 0.47, 0.08, RED)


def underline(c):
    text_line(c, 0.55)
    c.line(0.08, 0.72, 0.92, 0.72, 0.08, BLUE)


def replace_text(c):
    text_line(c, 0.42)
    c.line(0.06, 0.3, 0.94, 0.3, 0.08, RED)
    c.polygon([(0.5, 0.56), (0.3, 0.9), (0.42, 0.9), (0.5, 0.74), (0.58, 0.9), (0.7, 0.9)], BLUE)


def custom_fields(c):
    page(c)
    for y in (0.32, 0.5, 0.68):
        c.rect(0.3, y - 0.03, 0.46, y + 0.03, GREY)
        c.rect(0.52, y - 0.03, 0.72, y + 0.03, BLUE)
    c.polygon([(0.56, 0.78), (0.9, 0.78), (0.96, 0.86), (0.9, 0.94), (0.56, 0.94)], ORANGE)
    c.disc(0.63, 0.86, 0.025, WHITE)


def output(c):
    """A console window: a title bar over a dark screen with a prompt."""
    c.rect(0.08, 0.15, 0.92, 0.85, GREY)
    c.rect(0.14, 0.3, 0.86, 0.79, DARK)
    c.line(0.24, 0.42, 0.36, 0.52, 0.06, WHITE)
    c.line(0.36, 0.52, 0.24, 0.62, 0.06, WHITE)
    c.rect(0.44, 0.62, 0.66, 0.68, WHITE)


def settings(c):
    for y, knob in ((0.25, 0.35), (0.5, 0.68), (0.75, 0.45)):
        c.line(0.12, y, 0.88, y, 0.06, GREY)
        c.disc(knob, y, 0.1, BLUE)
        c.disc(knob, y, 0.05, WHITE)

def padlock(c):
    c.ring(0.5, 0.4, 0.17, 0.08, GREY, 180, 360)
    c.line(0.33, 0.4, 0.33, 0.5, 0.08, GREY)
    c.line(0.67, 0.4, 0.67, 0.5, 0.08, GREY)
    c.rect(0.2, 0.48, 0.8, 0.9, YELLOW)
    c.disc(0.5, 0.63, 0.06, DARK)
    c.rect(0.47, 0.63, 0.53, 0.78, DARK)


def seal(c, cx=0.5, cy=0.42, r=0.28):
    c.polygon([(cx - r * 0.5, cy + r * 0.5), (cx - r * 0.75, cy + r * 1.85), (cx - r * 0.25, cy + r * 1.55),
               (cx, cy + r * 1.9), (cx + r * 0.05, cy + r * 0.6)], RED)
    c.polygon([(cx + r * 0.5, cy + r * 0.5), (cx + r * 0.75, cy + r * 1.85), (cx + r * 0.25, cy + r * 1.55),
               (cx, cy + r * 1.9), (cx - r * 0.05, cy + r * 0.6)], RED)
    c.disc(cx, cy, r, RED)
    c.ring(cx, cy, r * 0.7, r * 0.15, WHITE)


def protected_page(c):
    page(c)
    lines(c, 0.25, 2)
    c.ring(0.56, 0.58, 0.1, 0.05, GREY, 180, 360)
    c.rect(0.4, 0.6, 0.72, 0.88, YELLOW)


def text_page(c, flattened=False):
    page(c)
    lines(c, 0.3, 4 if not flattened else 2)
    if flattened:
        c.rect(0.32, 0.58, 0.7, 0.78, BLUE)


def certificate(c):
    page(c)
    lines(c, 0.25, 3)
    seal(c, 0.62, 0.66, 0.14)


def font_page(c, mark):
    """A page with the mark of a font kind: "1" (Type 1), "TT" (TrueType), "3" (Type 3), none (other)."""
    page(c)
    if mark == '1':
        c.line(0.42, 0.38, 0.52, 0.3, 0.1, RED)
        c.rect(0.47, 0.3, 0.57, 0.76, RED)
        c.rect(0.39, 0.7, 0.65, 0.78, RED)
    elif mark == 'TT':
        for x, colour in ((0.3, GREY), (0.46, BLUE)):
            c.rect(x, 0.3, x + 0.26, 0.38, colour)
            c.rect(x + 0.09, 0.3, x + 0.17, 0.78, colour)
    elif mark == '3':
        c.ring(0.5, 0.41, 0.12, 0.09, GREEN, 180, 90)
        c.ring(0.5, 0.64, 0.13, 0.09, GREEN, 270, 180)
    else:
        lines(c)


VIEW = [hand, lambda c: magnifier(c, '+'), lambda c: magnifier(c, '-'), fit_width, fit_page, actual_size, rotate]
FIND = [lambda c: find_arrow(c, True), lambda c: find_arrow(c, False), gear, magnifier_plain]
PAGES = [lambda c: triangle(c, True, True), lambda c: triangle(c, True), blank, lambda c: triangle(c, False),
         lambda c: triangle(c, False, True), lambda c: view_arrow(c, True), lambda c: view_arrow(c, False)]
# The status bar's page display buttons take cells 8 to 13 of the small view strip.
LAYOUTS = [lambda c: layout(c, 1, 1), lambda c: layout(c, 1, 2), lambda c: layout(c, 2, 1),
           lambda c: layout(c, 2, 2), lambda c: layout(c, 1, 1, True), lambda c: layout(c, 2, 1, True)]
SELECT = [select, snapshot]
UNDO = [lambda c: curved_arrow(c, True), lambda c: curved_arrow(c, False)]
MAIN = [new_page, folder, disk, lambda c: disk(c, True), properties, info, printer, close_page, share,
        blank, blank, blank, exit_door, blank, blank, blank, blank, blank, gear]
HELP = [book, cap, lambda c: book(c, '?'), blank, blank, warning, bulb, update, blank, blank, info, blank, wrench,
        blank, question]
GUIDES = [blank] * 18 + [grid]
# The tools' context menus: a note, then text markup (highlight, strike-out, underline) and, last, replacing text.
MARKUP = [note, highlight, strike_out, underline] + [blank] * 14 + [replace_text]
# The dialogs' header pictures: custom document fields (2) and the preferences (3).
HEADERS = [blank, blank, custom_fields, settings]

STRIPS = {
    693: (HELP, 16), 731: (HELP, 32),
    695: (MAIN, 32), 730: (MAIN, 16),
    720: ([command], 32), 721: ([command], 16),
    740: (VIEW + [blank] + LAYOUTS, 16), 741: (VIEW, 32),
    742: (UNDO, 16),
    745: (FIND, 16), 746: (PAGES, 16),
    743: (SELECT, 16), 744: (SELECT, 32),
    756: (GUIDES, 16),
    747: (MARKUP, 16),
    726: ([eraser], 16),
    727: ([output], 16),
    749: ([info], 20),
    # The document information pages: password security (1), certificate security (2), certification (3).
    490: ([blank, padlock, certificate, seal], 32),
    # The Info page's buttons: the initial view (782) and protecting the document (787).
    782: ([lambda c: layout(c, 2, 1, True)], 32), 787: ([protected_page], 32),
    # The File pages' own pictures: Computer (789), Browse (781), the e-mail page (804) and its send button (798).
    789: ([computer], 32), 781: ([folder], 32), 804: ([share], 16), 798: ([envelope], 32),
    # The Save As formats: standard (0) and flattened (1) PDF.
    788: ([text_page, lambda c: text_page(c, True)], 32),
    792: (HEADERS, 32),
    # The document properties' initial view: layout and magnification (326), window options (327),
    # user interface options (328).
    326: ([lambda c: layout(c, 2, 1)], 32), 327: ([window], 32), 328: ([lambda c: window(c, True)], 32),
    # The Fonts page's font kinds: Type 1, TrueType, Type 3 and any other.
    366: ([lambda c, m=m: font_page(c, m) for m in ('1', 'TT', '3', None)], 16),
    806: ([computer], 32), 807: ([recent], 32),
    808: ([lambda c: computer(c, True)], 32), 809: ([envelope], 32),
}


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n')
        out.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        out.write(chunk(b'IEND', b''))


def write_strips(strips, folder):
    """Each entry id: (drawings, cell size) becomes <id>.png in the folder, the cells side by side."""
    for resource, (drawings, size) in strips.items():
        rows = [[] for _ in range(size)]
        for draw in drawings:
            canvas = Canvas(size)
            draw(canvas)
            for y, row in enumerate(canvas.pixels()):
                rows[y].extend(row)
        write_png(os.path.join(folder, '%d.png' % resource), rows)


def logo(c):
    """The backstage logo's mark: a white page with a folded corner and a tick."""
    c.polygon([(0.2, 0.05), (0.62, 0.05), (0.8, 0.23), (0.8, 0.95), (0.2, 0.95)], WHITE)
    c.polygon([(0.62, 0.05), (0.62, 0.23), (0.8, 0.23)], LIGHT)
    c.line(0.32, 0.56, 0.46, 0.72, 0.08, RED)
    c.line(0.46, 0.72, 0.7, 0.38, 0.08, RED)


def write_logo(folder):
    """The backstage logo, 797.png: the mark centred in 101 by 41 pixels."""
    canvas = Canvas(41)
    logo(canvas)
    pad = [(0, 0, 0, 0)] * 30
    write_png(os.path.join(folder, '797.png'), [pad + row + pad for row in canvas.pixels()])


def write_about_picture(folder):
    """The About box's picture, 724.png: the mark on the accent colour, 120 by 320 pixels."""
    band = (240, 71, 28)
    canvas = Canvas(80)
    logo(canvas)
    rows = [[band + (255,)] * 120 for _ in range(320)]
    for y, row in enumerate(canvas.pixels()):
        for x, (r, g, b, a) in enumerate(row):
            mixed = [(c * a + back * (255 - a)) // 255 for c, back in zip((r, g, b), band)]
            rows[40 + y][20 + x] = tuple(mixed) + (255,)
    write_png(os.path.join(folder, '724.png'), rows)


def main():
    write_strips(STRIPS, HERE)
    write_logo(HERE)
    write_about_picture(HERE)


if __name__ == '__main__':
    main()
