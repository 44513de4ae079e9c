"""The reward panels' icons: the gift, the claimed mark of the login line, the help ring and the
money wheel. Each icon is a list of (shape, colour) layers in the unit square, made with the
shapes and colours of make_ui_pictures, which appends `icons(shapes)` to its own list."""

import math


def icons(s):
    def gift():
        return [
            (s.box(0.5, 0.62, 0.32, 0.24, 0.04), s.RED),
            (s.box(0.5, 0.36, 0.36, 0.08, 0.03), s.RED),
            (s.box(0.5, 0.56, 0.06, 0.32), s.GOLD),
            (s.box(0.5, 0.36, 0.36, 0.025), s.GOLD_DARK),
            (s.union(s.ring(0.40, 0.22, 0.08, 0.05), s.ring(0.60, 0.22, 0.08, 0.05)), s.GOLD),
        ]

    def claimed():
        return [
            (s.circle(0.5, 0.5, 0.40), s.GREEN),
            (s.circle(0.5, 0.5, 0.32), (0.22, 0.66, 0.28, 1.0)),
            (s.union(s.segment(0.30, 0.52, 0.45, 0.67, 0.11), s.segment(0.45, 0.67, 0.72, 0.34, 0.11)),
             s.WHITE),
        ]

    def help_ring():
        stripes = [s.box(0.5 + 0.31 * math.cos(a), 0.5 + 0.31 * math.sin(a), 0.07, 0.07)
                   for a in (k * math.pi / 2.0 + math.pi / 4.0 for k in range(4))]
        return [
            (s.ring(0.5, 0.5, 0.31, 0.16), s.WHITE),
            (s.cut(s.union(*stripes), s.circle(0.5, 0.5, 0.22)), s.RED),
        ]

    def wheel():
        sectors = []
        colours = [s.RED, s.GOLD, s.GREEN, s.PURPLE]
        for k, colour in enumerate(colours):
            a0 = math.pi + k * math.pi / 4.0
            a1 = a0 + math.pi / 4.0
            sectors.append((s.polygon([(0.5, 0.66), (0.5 + 0.42 * math.cos(a0), 0.66 + 0.42 * math.sin(a0)),
                                       (0.5 + 0.42 * math.cos((a0 + a1) / 2), 0.66 + 0.42 * math.sin((a0 + a1) / 2)),
                                       (0.5 + 0.42 * math.cos(a1), 0.66 + 0.42 * math.sin(a1))]), colour))
        return sectors + [
            (s.segment(0.5, 0.66, 0.64, 0.32, 0.06), s.INK),
            (s.circle(0.5, 0.66, 0.08), s.GOLD_DARK),
        ]

    return [("gift", gift), ("claimed", claimed), ("help", help_ring), ("wheel", wheel)]
