#!/usr/bin/env python3
"""Draws the Evernote plug-in's pictures as PNG files beside this script, named after their resource ids.

Run it after changing a drawing; the PNG files it writes are kept with the sources. The canvas, the
colours and the page are those of the program's ribbon images.
"""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    'ribbon_images', os.path.join(HERE, '..', 'program', 'ribbon', 'make-ribbon-images.py'))
ribbon = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ribbon)

Canvas, write_png = ribbon.Canvas, ribbon.write_png
GREEN, WHITE = ribbon.GREEN, ribbon.WHITE


def note(c):
    """A written note with a green clip at its top and a green arrow leaving it: a note sent away."""
    ribbon.page(c)
    ribbon.lines(c, 0.4, 3)
    c.rect(0.36, 0.04, 0.62, 0.2, GREEN)
    c.disc(0.72, 0.72, 0.24, GREEN)
    c.line(0.6, 0.72, 0.8, 0.72, 0.08, WHITE)
    c.polygon([(0.86, 0.72), (0.74, 0.6), (0.74, 0.84)], WHITE)


# 1040 is the plug-in manager's picture of the plug-in, 1041 the File button's.
PICTURES = {1040: 32, 1041: 16}


def main():
    for resource, size in PICTURES.items():
        canvas = Canvas(size)
        note(canvas)
        write_png(os.path.join(HERE, '%d.png' % resource), canvas.pixels())


if __name__ == '__main__':
    main()
