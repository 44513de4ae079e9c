#!/usr/bin/env python3
"""Draws the interface's pictures from simple vector shapes into one sprite atlas.

Writes <out>/atlas.png (RGBA) and <out>/atlas.json (each sprite's name, rectangle in the atlas and
nine-slice border). Only the standard library is used: shapes are signed distance functions,
covered with a one-pixel soft edge, and the PNG is written with zlib. The output depends on nothing
but this file, so running it again gives the same pictures.

    python3 scripts/make_ui_pictures.py [--out data/ui]
"""

import argparse
import json
import math
import os
import struct
import sys
import zlib

import pictures_rewards

ICON = 96  # side of an icon's cell, in pixels
GAP = 2  # empty pixels around each cell, so linear filtering never bleeds a neighbour in
COLUMNS = 10

# ---------------------------------------------------------------------------------------------------
# Signed distances in the unit square of a cell (x to the right, y down); negative inside.


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return d


def segment(ax, ay, bx, by, width):
    def d(x, y):
        px, py = x - ax, y - ay
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - width * 0.5

    return d


def polygon(points):
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy = bx - ax, by - ay
            px, py = x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return -best if inside else best

    return d


def ring(cx, cy, r, width):
    c = circle(cx, cy, r)
    return lambda x, y: abs(c(x, y)) - width * 0.5


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def grow(shape, amount):
    return lambda x, y: shape(x, y) - amount


# ---------------------------------------------------------------------------------------------------
# Colours, straight RGBA in [0, 1].

INK = (0.10, 0.12, 0.18, 1.0)
WHITE = (1.0, 1.0, 1.0, 1.0)
GOLD = (0.98, 0.76, 0.18, 1.0)
GOLD_DARK = (0.80, 0.52, 0.08, 1.0)
GOLD_LIGHT = (1.0, 0.90, 0.52, 1.0)
CYAN = (0.25, 0.85, 0.95, 1.0)
CYAN_DARK = (0.10, 0.55, 0.80, 1.0)
CYAN_LIGHT = (0.75, 0.97, 1.0, 1.0)
WOOD = (0.72, 0.48, 0.26, 1.0)
WOOD_DARK = (0.50, 0.31, 0.15, 1.0)
STONE = (0.62, 0.66, 0.72, 1.0)
STONE_DARK = (0.40, 0.44, 0.52, 1.0)
RED = (0.90, 0.25, 0.22, 1.0)
GREEN = (0.30, 0.80, 0.35, 1.0)
BLUE = (0.25, 0.55, 0.95, 1.0)
BLUE_DARK = (0.12, 0.32, 0.70, 1.0)
GREY = (0.55, 0.58, 0.64, 1.0)
CANVAS = (0.90, 0.85, 0.68, 1.0)
PURPLE = (0.62, 0.36, 0.85, 1.0)

OUTLINE = 0.035  # the dark edge every icon carries, so it reads on any background


class Cell:
    """One sprite's pixels, painted layer over layer."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [(0.0, 0.0, 0.0, 0.0)] * (width * height)

    def paint(self, shape, color, softness=1.0):
        """Covers `shape` (distances in units of the cell's side) with `color`, edge `softness` px."""
        side = float(max(self.width, self.height))
        for j in range(self.height):
            y = (j + 0.5) / side
            for i in range(self.width):
                x = (i + 0.5) / side
                coverage = max(0.0, min(1.0, 0.5 - shape(x, y) * side / softness))
                if coverage > 0.0:
                    self.blend(j * self.width + i, color, coverage)

    def blend(self, index, color, coverage):
        sr, sg, sb, sa = color
        sa *= coverage
        dr, dg, db, da = self.pixels[index]
        a = sa + da * (1.0 - sa)
        if a <= 0.0:
            return
        mix = lambda s, d: (s * sa + d * da * (1.0 - sa)) / a  # noqa: E731
        self.pixels[index] = (mix(sr, dr), mix(sg, dg), mix(sb, db), a)

    def icon(self, layers):
        """An icon: the dark outline of the first layer's shape grown, then the layers in order."""
        outline = union(*[shape for shape, _ in layers if shape is not None])
        self.paint(grow(outline, OUTLINE), INK)
        for shape, color in layers:
            self.paint(shape, color)


# ---------------------------------------------------------------------------------------------------
# The icons, each a list of (shape, colour) layers in the unit square.


def coin():
    return [
        (circle(0.5, 0.5, 0.40), GOLD_DARK),
        (circle(0.5, 0.5, 0.32), GOLD),
        (box(0.5, 0.5, 0.06, 0.18, 0.04), GOLD_LIGHT),
        (circle(0.38, 0.36, 0.05), GOLD_LIGHT),
    ]


def gem():
    outer = [(0.28, 0.22), (0.72, 0.22), (0.90, 0.42), (0.5, 0.88), (0.10, 0.42)]
    return [
        (polygon(outer), CYAN_DARK),
        (polygon([(0.30, 0.27), (0.70, 0.27), (0.83, 0.42), (0.17, 0.42)]), CYAN_LIGHT),
        (polygon([(0.17, 0.45), (0.83, 0.45), (0.5, 0.82)]), CYAN),
    ]


def towers():
    # A hand of cards, the tower cards' icon.
    back = polygon([(0.18, 0.30), (0.52, 0.18), (0.66, 0.70), (0.32, 0.82)])
    front = box(0.58, 0.50, 0.20, 0.30, 0.05)
    return [
        (back, BLUE_DARK),
        (front, BLUE),
        (polygon([(0.58, 0.32), (0.66, 0.50), (0.58, 0.68), (0.50, 0.50)]), GOLD),
    ]


def tower():
    body = polygon([(0.34, 0.36), (0.66, 0.36), (0.70, 0.86), (0.30, 0.86)])
    top = union(box(0.5, 0.30, 0.24, 0.08), box(0.30, 0.18, 0.05, 0.06), box(0.5, 0.18, 0.05, 0.06),
                box(0.70, 0.18, 0.05, 0.06))
    return [
        (body, STONE),
        (top, STONE_DARK),
        (box(0.5, 0.58, 0.06, 0.10, 0.05), INK),
    ]


def tent():
    return [
        (polygon([(0.5, 0.14), (0.90, 0.84), (0.10, 0.84)]), GREEN),
        (polygon([(0.5, 0.40), (0.64, 0.84), (0.36, 0.84)]), INK),
        (circle(0.5, 0.70, 0.09), RED),
        (box(0.5, 0.70, 0.02, 0.06), WHITE),
        (box(0.5, 0.70, 0.06, 0.02), WHITE),
    ]


def armoury():
    blade = polygon([(0.70, 0.14), (0.82, 0.18), (0.40, 0.62), (0.34, 0.56)])
    blade2 = polygon([(0.30, 0.14), (0.18, 0.18), (0.60, 0.62), (0.66, 0.56)])
    return [
        (blade, STONE),
        (blade2, STONE),
        (segment(0.28, 0.52, 0.46, 0.70, 0.07), WOOD_DARK),
        (segment(0.72, 0.52, 0.54, 0.70, 0.07), WOOD_DARK),
        (box(0.5, 0.74, 0.22, 0.12, 0.06), BLUE),
    ]


def vent():
    return [
        (circle(0.5, 0.5, 0.38), STONE_DARK),
        (circle(0.5, 0.5, 0.30), STONE),
        (polygon([(0.5, 0.5), (0.46, 0.20), (0.62, 0.26)]), WHITE),
        (polygon([(0.5, 0.5), (0.80, 0.46), (0.74, 0.62)]), WHITE),
        (polygon([(0.5, 0.5), (0.54, 0.80), (0.38, 0.74)]), WHITE),
        (polygon([(0.5, 0.5), (0.20, 0.54), (0.26, 0.38)]), WHITE),
        (circle(0.5, 0.5, 0.07), STONE_DARK),
    ]


def magnet():
    arch = cut(circle(0.5, 0.46, 0.32), union(circle(0.5, 0.46, 0.14), box(0.5, 0.80, 0.5, 0.34)))
    return [
        (union(arch, box(0.27, 0.56, 0.09, 0.10), box(0.73, 0.56, 0.09, 0.10)), RED),
        (box(0.27, 0.72, 0.09, 0.08), WHITE),
        (box(0.73, 0.72, 0.09, 0.08), WHITE),
    ]


def barracks():
    return [
        (box(0.5, 0.62, 0.36, 0.22, 0.03), WOOD),
        (polygon([(0.10, 0.44), (0.5, 0.16), (0.90, 0.44)]), RED),
        (box(0.5, 0.72, 0.08, 0.12, 0.02), WOOD_DARK),
        (box(0.27, 0.60, 0.06, 0.06), CYAN_LIGHT),
        (box(0.73, 0.60, 0.06, 0.06), CYAN_LIGHT),
    ]


def turret():
    return [
        (segment(0.5, 0.5, 0.86, 0.22, 0.12), STONE_DARK),
        (circle(0.5, 0.56, 0.22), STONE),
        (box(0.5, 0.80, 0.32, 0.07, 0.03), STONE_DARK),
        (circle(0.5, 0.56, 0.08), RED),
    ]


def aircraft():
    body = union(segment(0.5, 0.14, 0.5, 0.84, 0.12),
                 polygon([(0.5, 0.36), (0.92, 0.56), (0.92, 0.62), (0.5, 0.54), (0.08, 0.62),
                          (0.08, 0.56)]),
                 polygon([(0.5, 0.72), (0.70, 0.84), (0.30, 0.84)]))
    return [
        (body, GREY),
        (segment(0.5, 0.22, 0.5, 0.32, 0.06), CYAN_LIGHT),
    ]


def paint():
    drop = union(circle(0.5, 0.62, 0.24), polygon([(0.5, 0.12), (0.71, 0.50), (0.29, 0.50)]))
    return [
        (drop, PURPLE),
        (circle(0.42, 0.62, 0.07), (0.85, 0.72, 1.0, 1.0)),
    ]


def hat():
    return [
        (box(0.5, 0.72, 0.40, 0.06, 0.05), INK),
        (box(0.5, 0.50, 0.22, 0.22, 0.06), (0.25, 0.22, 0.30, 1.0)),
        (box(0.5, 0.64, 0.22, 0.05), RED),
    ]


def stage_done():
    return [
        (circle(0.5, 0.5, 0.38), GREEN),
        (union(segment(0.32, 0.52, 0.45, 0.65, 0.10), segment(0.45, 0.65, 0.70, 0.36, 0.10)), WHITE),
    ]


def stage_current():
    return [
        (circle(0.5, 0.5, 0.38), GOLD),
        (circle(0.5, 0.5, 0.24), WHITE),
        (circle(0.5, 0.5, 0.14), GOLD_DARK),
    ]


def stage_locked():
    return [
        (circle(0.5, 0.5, 0.38), GREY),
    ] + lock_layers(0.5, 0.52, 0.6, WHITE)


def lock_layers(cx, cy, scale, color):
    shackle = ring(cx, cy - 0.16 * scale, 0.16 * scale, 0.08 * scale)
    shackle = cut(shackle, box(cx, cy + 0.04 * scale, 0.3 * scale, 0.14 * scale))
    return [
        (union(shackle, segment(cx - 0.16 * scale, cy - 0.16 * scale, cx - 0.16 * scale, cy, 0.08 * scale),
               segment(cx + 0.16 * scale, cy - 0.16 * scale, cx + 0.16 * scale, cy, 0.08 * scale)), color),
        (box(cx, cy + 0.14 * scale, 0.26 * scale, 0.2 * scale, 0.05 * scale), color),
    ]


def lock():
    layers = lock_layers(0.5, 0.5, 1.0, GOLD)
    layers.append((box(0.5, 0.66, 0.04, 0.07, 0.03), GOLD_DARK))
    return layers


def video():
    return [
        (box(0.5, 0.5, 0.38, 0.28, 0.08), RED),
        (polygon([(0.40, 0.34), (0.66, 0.50), (0.40, 0.66)]), WHITE),
    ]


def gear():
    teeth = [box(0.5 + 0.30 * math.cos(a), 0.5 + 0.30 * math.sin(a), 0.08, 0.08)
             for a in (k * math.pi / 4.0 for k in range(8))]
    body = cut(union(circle(0.5, 0.5, 0.28), *teeth), circle(0.5, 0.5, 0.11))
    return [(body, GREY)]


def speaker():
    return [
        (union(box(0.25, 0.5, 0.08, 0.11), polygon([(0.25, 0.5), (0.48, 0.22), (0.48, 0.78)])), WHITE),
    ]


def sound_on():
    waves = union(cut(ring(0.50, 0.5, 0.14, 0.06), box(0.34, 0.5, 0.16, 0.5)),
                  cut(ring(0.50, 0.5, 0.28, 0.06), box(0.34, 0.5, 0.16, 0.5)))
    return speaker() + [(waves, WHITE)]


def sound_off():
    cross = union(segment(0.60, 0.38, 0.84, 0.62, 0.07), segment(0.84, 0.38, 0.60, 0.62, 0.07))
    return speaker() + [(cross, RED)]


def vibration():
    phone = box(0.5, 0.5, 0.16, 0.30, 0.05)
    lines = union(segment(0.20, 0.36, 0.20, 0.64, 0.05), segment(0.80, 0.36, 0.80, 0.64, 0.05),
                  segment(0.10, 0.42, 0.10, 0.58, 0.05), segment(0.90, 0.42, 0.90, 0.58, 0.05))
    return [
        (phone, WHITE),
        (box(0.5, 0.48, 0.11, 0.21, 0.02), BLUE),
        (lines, WHITE),
    ]


def water():
    drop = union(circle(0.5, 0.60, 0.26), polygon([(0.5, 0.10), (0.73, 0.47), (0.27, 0.47)]))
    return [
        (drop, BLUE),
        (cut(ring(0.5, 0.60, 0.16, 0.05), box(0.62, 0.50, 0.14, 0.3)), CYAN_LIGHT),
    ]


def close():
    return [
        (circle(0.5, 0.5, 0.38), RED),
        (union(segment(0.36, 0.36, 0.64, 0.64, 0.09), segment(0.64, 0.36, 0.36, 0.64, 0.09)), WHITE),
    ]


def back():
    arrow = union(polygon([(0.14, 0.5), (0.46, 0.20), (0.46, 0.80)]), box(0.60, 0.5, 0.26, 0.10, 0.03))
    return [(arrow, WHITE)]


ICONS = [
    ("coin", coin), ("gem", gem), ("towers", towers), ("tent", tent), ("armoury", armoury),
    ("vent", vent), ("magnet", magnet), ("barracks", barracks), ("turret", turret), ("tower", tower),
    ("aircraft", aircraft), ("paint", paint), ("hat", hat), ("stage_done", stage_done),
    ("stage_current", stage_current), ("stage_locked", stage_locked), ("video", video), ("lock", lock),
    ("gear", gear), ("sound_on", sound_on), ("sound_off", sound_off), ("vibration", vibration),
    ("water", water), ("close", close), ("back", back),
]
ICONS += pictures_rewards.icons(sys.modules[__name__])
import pictures_skins  # noqa: E402  (draws with the shapes above)
ICONS += [(name, lambda layers=layers: layers) for name, layers in pictures_skins.icons(globals())]

# ---------------------------------------------------------------------------------------------------
# Nine-slice backgrounds: white, so the widget's colour tints them; the corners keep their rounding.

PANEL = 96
PANEL_RADIUS = 30
PANEL_BORDER = 40


def panel_cell():
    """A rounded panel with a soft edge: a faint shadow ring, then the face with a lighter rim."""
    cell = Cell(PANEL, PANEL)
    h = 0.5
    r = PANEL_RADIUS / PANEL
    cell.paint(box(h, h, h - 0.01, h - 0.01, r), (0.0, 0.0, 0.0, 0.35), softness=6.0)
    cell.paint(box(h, h, h - 0.05, h - 0.05, r - 0.04), (0.86, 0.86, 0.86, 1.0), softness=1.5)
    cell.paint(box(h, h, h - 0.08, h - 0.08, r - 0.07), WHITE, softness=2.0)
    return cell


def button_cell():
    """A rounded button: a darker lip along the bottom under a white face."""
    cell = Cell(PANEL, PANEL)
    h = 0.5
    r = PANEL_RADIUS / PANEL
    cell.paint(box(h, h + 0.01, h - 0.02, h - 0.03, r), (0.62, 0.62, 0.62, 1.0), softness=1.5)
    cell.paint(box(h, h - 0.04, h - 0.04, h - 0.08, r - 0.02), WHITE, softness=1.5)
    cell.paint(box(h, h - 0.22, h - 0.12, 0.06, 0.05), (1.0, 1.0, 1.0, 0.5), softness=2.0)
    return cell


BACKGROUNDS = [("panel", panel_cell), ("button", button_cell)]

# ---------------------------------------------------------------------------------------------------


def icon_cell(layers):
    cell = Cell(ICON, ICON)
    cell.icon(layers)
    return cell


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def to_byte(value):
    return max(0, min(255, int(round(value * 255.0))))


def build(out_dir):
    cells = [(name, icon_cell(make()), None) for name, make in ICONS]
    cells += [(name, make(), PANEL_BORDER) for name, make in BACKGROUNDS]
    step = ICON + 2 * GAP
    rows_of_cells = (len(cells) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * step
    height = 1
    while height < rows_of_cells * step:
        height *= 2
    atlas = [[(0, 0, 0, 0)] * width for _ in range(height)]
    index = []
    for k, (name, cell, border) in enumerate(cells):
        left = (k % COLUMNS) * step + GAP
        top = (k // COLUMNS) * step + GAP
        for j in range(cell.height):
            for i in range(cell.width):
                r, g, b, a = cell.pixels[j * cell.width + i]
                atlas[top + j][left + i] = (to_byte(r), to_byte(g), to_byte(b), to_byte(a))
        entry = {"name": name, "x": left, "y": top, "width": cell.width, "height": cell.height}
        if border is not None:
            entry["border"] = [border, border, border, border]
        index.append(entry)
    rows = [bytes(channel for pixel in row for channel in pixel) for row in atlas]
    os.makedirs(out_dir, exist_ok=True)
    write_png(os.path.join(out_dir, "atlas.png"), width, height, rows)
    document = {"texture": "atlas.png", "width": width, "height": height, "sprites": index}
    with open(os.path.join(out_dir, "atlas.json"), "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "ui"))
    build(parser.parse_args().out)


if __name__ == "__main__":
    main()
