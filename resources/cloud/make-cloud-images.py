#!/usr/bin/env python3
"""Draws the cloud plug-in's pictures as PNG files beside this script, named after their resource ids.

Run it after changing a drawing; the PNG files it writes are kept with the sources. The canvas, the
colours and the shared drawings are those of the program's ribbon images.
"""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    'ribbon_images', os.path.join(HERE, '..', 'program', 'ribbon', 'make-ribbon-images.py'))
ribbon = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ribbon)

BLUE, DARK, GREY, WHITE = ribbon.BLUE, ribbon.DARK, ribbon.GREY, ribbon.WHITE
GREEN, ORANGE, PAPER, YELLOW = ribbon.GREEN, ribbon.ORANGE, ribbon.PAPER, ribbon.YELLOW
SKY = (20, 154, 205)
TITLE = (208, 69, 37)


def cloud(c, colour=SKY, top=0.0, scale=1.0):
    """The service's cloud: three lobes over a flat base, in the upper part of the cell by default."""
    def at(x, y):
        return 0.5 + (x - 0.5) * scale, top + y * scale
    for x, y, r in ((0.3, 0.5, 0.17), (0.52, 0.38, 0.23), (0.74, 0.52, 0.15)):
        cx, cy = at(x, y)
        c.disc(cx, cy, r * scale, colour)
    x0, y0 = at(0.13, 0.5)
    x1, y1 = at(0.89, 0.67)
    c.rect(x0 + 0.04 * scale, y0, x1 - 0.04 * scale, y1, colour)
    c.disc(x0 + 0.17 * scale, y1 - 0.17 * scale, 0.17 * scale, colour)


def person(c, x, y, size, colour):
    c.disc(x, y, size * 0.32, colour)
    c.polygon([(x - size * 0.6, y + size * 1.2), (x - size * 0.45, y + size * 0.55), (x + size * 0.45, y + size * 0.55),
               (x + size * 0.6, y + size * 1.2)], colour)


def collaborate(c):
    person(c, 0.32, 0.3, 0.42, BLUE)
    person(c, 0.68, 0.3, 0.42, SKY)


def request_signature(c):
    c.rect(0.1, 0.78, 0.9, 0.84, DARK)
    c.line(0.18, 0.66, 0.3, 0.56, 0.05, BLUE)
    c.line(0.3, 0.56, 0.38, 0.68, 0.05, BLUE)
    c.line(0.38, 0.68, 0.5, 0.58, 0.05, BLUE)
    c.line(0.52, 0.62, 0.84, 0.14, 0.13, ORANGE)
    c.polygon([(0.45, 0.72), (0.47, 0.6), (0.56, 0.66)], DARK)


def share(c):
    cloud(c, SKY, -0.05, 0.9)
    c.line(0.5, 0.42, 0.5, 0.92, 0.1, BLUE)
    c.polygon([(0.5, 0.3), (0.3, 0.52), (0.7, 0.52)], BLUE)


def documents(c):
    c.polygon([(0.3, 0.06), (0.78, 0.06), (0.78, 0.7), (0.3, 0.7)], GREY)
    c.polygon([(0.34, 0.1), (0.74, 0.1), (0.74, 0.66), (0.34, 0.66)], PAPER)
    ribbon.page(c)
    ribbon.lines(c, 0.35, 2)
    cloud(c, SKY, 0.52, 0.45)


def manage_account(c):
    person(c, 0.36, 0.22, 0.5, BLUE)
    for i in range(6):
        a = math.radians(i * 60)
        c.line(0.72 + 0.12 * math.cos(a), 0.72 + 0.12 * math.sin(a), 0.72 + 0.2 * math.cos(a),
               0.72 + 0.2 * math.sin(a), 0.09, DARK)
    c.disc(0.72, 0.72, 0.15, DARK)
    c.disc(0.72, 0.72, 0.06, WHITE)


def upgrade(c):
    c.polygon([(0.5, 0.06), (0.88, 0.46), (0.66, 0.46), (0.66, 0.92), (0.34, 0.92), (0.34, 0.46), (0.12, 0.46)], GREEN)


def learn_more(c):
    ribbon.bulb(c)


def faq(c):
    ribbon.question(c)


def save_to_cloud(c):
    cloud(c, SKY, 0.0, 1.0)
    c.line(0.5, 0.42, 0.5, 0.64, 0.1, WHITE)
    c.polygon([(0.5, 0.32), (0.36, 0.48), (0.64, 0.48)], WHITE)


def share_page(c):
    cloud(c, SKY, 0.0, 1.0)
    for x, y in ((0.36, 0.5), (0.62, 0.38), (0.62, 0.6)):
        c.disc(x, y, 0.06, WHITE)
    c.line(0.36, 0.5, 0.62, 0.38, 0.04, WHITE)
    c.line(0.36, 0.5, 0.62, 0.6, 0.04, WHITE)


def service(c):
    cloud(c, SKY, 0.08, 1.0)
    c.disc(0.52, 0.48, 0.1, WHITE)
    c.polygon([(0.34, 0.7), (0.4, 0.58), (0.64, 0.58), (0.7, 0.7)], WHITE)


def unverified(c):
    service(c)
    c.disc(0.76, 0.76, 0.2, ORANGE)
    c.line(0.76, 0.66, 0.76, 0.78, 0.07, WHITE)
    c.disc(0.76, 0.87, 0.04, WHITE)


def confirm_mail(c):
    c.rect(0.08, 0.2, 0.92, 0.8, SKY)
    c.rect(0.12, 0.24, 0.88, 0.76, PAPER)
    c.line(0.12, 0.26, 0.5, 0.54, 0.05, SKY)
    c.line(0.88, 0.26, 0.5, 0.54, 0.05, SKY)
    c.disc(0.76, 0.74, 0.2, GREEN)
    c.line(0.66, 0.74, 0.74, 0.82, 0.06, WHITE)
    c.line(0.74, 0.82, 0.88, 0.64, 0.06, WHITE)


def bullet(c):
    c.rect(0.2, 0.2, 0.8, 0.8, TITLE)


def wordmark(c):
    cloud(c, GREY, 0.1, 0.8)


def waiting(step, frames):
    """One frame of the wait animation: a ring of dots with a bright head turning clockwise."""
    def draw(c):
        for i in range(frames):
            a = math.radians(i * 360 / frames - 90)
            age = (step - i) % frames
            shade = tuple(int(v + (235 - v) * min(age, 6) / 6) for v in SKY)
            c.disc(0.5 + 0.36 * math.cos(a), 0.5 + 0.36 * math.sin(a), 0.09 - 0.005 * min(age, 6), shade)
    return draw


def unlimited(c):
    c.ring(0.3, 0.5, 0.17, 0.08, SKY)
    c.ring(0.7, 0.5, 0.17, 0.08, SKY)


def workflows_dial(c):
    """The dial behind the count of this month's workflows: a pale face in a ring, the number on top."""
    c.disc(0.5, 0.5, 0.46, ribbon.LIGHT)
    c.ring(0.5, 0.5, 0.46, 0.035, SKY)


WORKFLOW_AND_PAGES = [collaborate, request_signature, share, documents, manage_account, upgrade, learn_more, faq]
FRAMES = 12

PICTURES = {
    1004: (WORKFLOW_AND_PAGES, 16), 1005: (WORKFLOW_AND_PAGES, 32),
    1102: ([unverified], 64), 1103: ([service], 64), 2013: ([confirm_mail], 64),
    2024: ([save_to_cloud], 32), 2025: ([share_page], 32),
    795: ([save_to_cloud], 32), 2023: ([share], 32), 2019: ([request_signature], 32), 2018: ([collaborate], 32),
    804: ([bullet], 8), 2006: ([wordmark], 24),
    1143: ([unlimited], 48), 1145: ([workflows_dial], 112), 2017: ([waiting(step, FRAMES) for step in range(FRAMES)], 48),
}


def main():
    ribbon.write_strips(PICTURES, HERE)


if __name__ == '__main__':
    main()
