"""The skins' pictures for make_ui_pictures.py: a deck for each raft mesh and each hat.

icons(kit) answers (name, layers) pairs drawn with the shapes and colours of `kit`, the globals of
make_ui_pictures.py, so both files draw alike.
"""


def icons(kit):
    box, circle, segment, polygon, ring, union, cut = (kit[n] for n in (
        "box", "circle", "segment", "polygon", "ring", "union", "cut"))
    WOOD, WOOD_DARK, INK, GOLD, GOLD_DARK, RED, BLUE, GREY, WHITE = (kit[n] for n in (
        "WOOD", "WOOD_DARK", "INK", "GOLD", "GOLD_DARK", "RED", "BLUE", "GREY", "WHITE"))

    deck = box(0.5, 0.5, 0.36, 0.36, 0.04)

    def planks():
        return [(deck, WOOD)] + [(box(0.5, 0.5 + k * 0.18, 0.36, 0.01), WOOD_DARK) for k in (-1.5, -0.5, 0.5, 1.5)]

    def stripes():
        return [(deck, WOOD)] + [(box(0.5 + k * 0.144, 0.5, 0.072, 0.36), WOOD_DARK) for k in (-2, 0, 2)]

    def cross():
        return planks() + [(union(box(0.5, 0.5, 0.34, 0.06), box(0.5, 0.5, 0.06, 0.34)), WOOD_DARK)]

    def diamond():
        return planks() + [(polygon([(0.5, 0.24), (0.76, 0.5), (0.5, 0.76), (0.24, 0.5)]), WOOD_DARK),
                           (polygon([(0.5, 0.38), (0.62, 0.5), (0.5, 0.62), (0.38, 0.5)]), WOOD)]

    def check():
        squares = [box(0.23 + 0.18 * c, 0.23 + 0.18 * r, 0.09, 0.09)
                   for r in range(4) for c in range(4) if (r + c) % 2 == 0]
        return [(deck, WOOD), (union(*squares), WOOD_DARK)]

    def frame():
        return planks() + [(cut(deck, box(0.5, 0.5, 0.24, 0.24)), WOOD_DARK)]

    def dots():
        return planks() + [(union(*[circle(x, y, 0.08) for x in (0.33, 0.67) for y in (0.33, 0.67)]), WOOD_DARK)]

    def wave():
        rows = []
        for k in range(4):
            y = 0.23 + 0.18 * k
            left = 0.32 if k % 2 == 0 else 0.68
            rows.append(box(left, y, 0.17, 0.08))
        return [(deck, WOOD), (union(*rows), WOOD_DARK)]

    def no_hat():
        return [(ring(0.5, 0.5, 0.30, 0.08), GREY), (segment(0.29, 0.71, 0.71, 0.29, 0.08), GREY)]

    def cap():
        return [(cut(circle(0.5, 0.60, 0.26), box(0.5, 0.80, 0.4, 0.2)), RED),
                (box(0.66, 0.62, 0.22, 0.04, 0.03), RED)]

    def helmet():
        return [(cut(circle(0.5, 0.62, 0.30), box(0.5, 0.86, 0.4, 0.2)), GREY),
                (box(0.5, 0.64, 0.34, 0.04, 0.03), INK)]

    def bandana():
        return [(box(0.5, 0.5, 0.30, 0.10, 0.04), RED),
                (polygon([(0.74, 0.5), (0.86, 0.72), (0.70, 0.64)]), RED)]

    def top_hat():
        return [(box(0.5, 0.76, 0.34, 0.04, 0.03), INK), (box(0.5, 0.46, 0.20, 0.28, 0.03), INK),
                (box(0.5, 0.66, 0.20, 0.04), RED)]

    def beanie():
        return [(cut(circle(0.5, 0.66, 0.28), box(0.5, 0.9, 0.4, 0.2)), BLUE),
                (box(0.5, 0.68, 0.30, 0.05, 0.03), WHITE), (circle(0.5, 0.34, 0.07), WHITE)]

    def horns():
        return [(box(0.5, 0.70, 0.28, 0.07, 0.04), WOOD_DARK),
                (polygon([(0.26, 0.66), (0.16, 0.26), (0.38, 0.62)]), WHITE),
                (polygon([(0.74, 0.66), (0.84, 0.26), (0.62, 0.62)]), WHITE)]

    def crown():
        points = [(0.18, 0.72), (0.18, 0.34), (0.34, 0.52), (0.5, 0.28), (0.66, 0.52), (0.82, 0.34), (0.82, 0.72)]
        return [(polygon(points), GOLD), (box(0.5, 0.68, 0.32, 0.04), GOLD_DARK),
                (circle(0.5, 0.56, 0.05), RED)]

    def purse():
        return [(circle(0.5, 0.6, 0.26), GOLD_DARK), (box(0.5, 0.32, 0.12, 0.06, 0.03), GOLD),
                (circle(0.5, 0.6, 0.12), GOLD)]

    decks = [planks, stripes, cross, diamond, check, frame, dots, wave]
    hats = [no_hat, cap, helmet, bandana, top_hat, beanie, horns, crown]
    return ([("deck_%d" % i, make()) for i, make in enumerate(decks)] +
            [("hat_%d" % i, make()) for i, make in enumerate(hats)] +
            [("purse", purse())])
