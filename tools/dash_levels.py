"""The dash levels' layouts, one table row per level, rising in difficulty: the generator
(tools/combat_assets.py) turns each row into a scene. Coordinates are world units on the x-y plane; the
floor's top is y = 0 and a ledge's (x, y) is the middle of its top face, so a stickman placed at the same
(x, y) stands on it. The level's camera frames the hero and the enemies left inside the play area; at its
widest a view is about 11 units across."""

# Looks: sky top and bottom, floor, ledge and wall colours.
THEMES = {
    "meadow": {"sky": ([0.35, 0.6, 0.95, 1], [0.95, 0.85, 0.7, 1]), "ground": [0.45, 0.75, 0.45, 1],
               "ledge": [0.6, 0.55, 0.5, 1]},
    "desert": {"sky": ([0.95, 0.6, 0.3, 1], [1.0, 0.9, 0.65, 1]), "ground": [0.9, 0.75, 0.45, 1],
               "ledge": [0.7, 0.45, 0.3, 1]},
    "ice": {"sky": ([0.55, 0.8, 1.0, 1], [0.92, 0.97, 1.0, 1]), "ground": [0.62, 0.78, 0.9, 1],
            "ledge": [0.45, 0.65, 0.85, 1]},
    "dusk": {"sky": ([0.25, 0.15, 0.45, 1], [0.95, 0.5, 0.45, 1]), "ground": [0.35, 0.3, 0.45, 1],
             "ledge": [0.6, 0.35, 0.5, 1]},
    "night": {"sky": ([0.03, 0.05, 0.18, 1], [0.15, 0.25, 0.45, 1]), "ground": [0.2, 0.35, 0.35, 1],
              "ledge": [0.35, 0.45, 0.6, 1]},
    "lava": {"sky": ([0.25, 0.05, 0.05, 1], [0.85, 0.35, 0.1, 1]), "ground": [0.3, 0.25, 0.25, 1],
             "ledge": [0.9, 0.5, 0.2, 1]},
}


def ledge(x, y, w=1.6):
    return ("ledge", x, y, w, 0.5)


def wall(x, top, w=0.6):
    return ("wall", x, top, w, top)


# hero: the hero's x; area: the play area's left and right edges (the floor spans it, leaving it fails;
# by default from -6 to 3 units past the rightmost stickman or block, and at least to 6); blocks: ledges and walls; enemies, allies and pads: (x, y) where each stands; hats:
# the numbers of the enemies that wear a party hat.
LEVELS = [
    # 1-3: the jump and the dash, an ally, ledges and a jump pad (the first three levels as they were).
    dict(theme="meadow", hero=-3, enemies=[(0.4, 0)]),
    dict(theme="meadow", hero=-3.5, area=(-6.5, 7), enemies=[(-0.1, 0), (0.8, 0), (4.0, 0)], allies=[(2.2, 0)], hats=(3,)),
    dict(theme="desert", hero=-3.5, blocks=[ledge(-1.15, 7, 1.5), ledge(1.55, 6.5, 1.5)],
         enemies=[(-1.15, 7), (1.3, 6.5)], pads=[(0, 0)]),
    # 4-6: enemies apart and on ledges.
    dict(theme="meadow", hero=-3, enemies=[(0.2, 0), (2.8, 0)]),
    dict(theme="desert", hero=-3, blocks=[ledge(1.5, 3)], enemies=[(1.5, 3)]),
    dict(theme="desert", hero=-3.5, blocks=[ledge(-0.5, 3.5), ledge(2.8, 5.5)], enemies=[(-0.5, 3.5), (2.8, 5.5)]),
    # 7-9: allies between enemies.
    dict(theme="ice", hero=-3.5, enemies=[(0.5, 0), (3.5, 0)], allies=[(2.0, 0)]),
    dict(theme="ice", hero=-3.5, enemies=[(-1.5, 0), (1.0, 0), (3.6, 0)], allies=[(-0.3, 0), (2.3, 0)]),
    dict(theme="ice", hero=-3.5, blocks=[ledge(2.5, 4)], enemies=[(2.5, 4), (0.5, 0)], allies=[(-1.2, 0), (2.5, 0)]),
    # 10-12: walls to jump over.
    dict(theme="dusk", hero=-3.5, blocks=[wall(0, 3)], enemies=[(2.5, 0)]),
    dict(theme="dusk", hero=-3.5, blocks=[wall(-1, 2.5), wall(2, 4.5)], enemies=[(0.5, 0), (3.5, 0)]),
    dict(theme="dusk", hero=-3.5, blocks=[wall(1, 4, 1.0)], enemies=[(1, 4), (3.2, 0)], allies=[(-0.5, 0), (2.2, 0)]),
    # 13-15: jump pads to high ledges.
    dict(theme="meadow", hero=-3.5, blocks=[ledge(2, 9)], enemies=[(2, 9)], pads=[(-0.5, 0)]),
    dict(theme="meadow", hero=-3.5, blocks=[ledge(-2.5, 9), ledge(2.5, 10)], enemies=[(-2.5, 9), (2.5, 10), (0.0, 0)],
         pads=[(-1.2, 0), (1.3, 0)]),
    dict(theme="meadow", hero=-3.5, blocks=[ledge(0.5, 8, 1.2), wall(3, 3)], enemies=[(0.5, 8), (3.8, 0)],
         allies=[(2.0, 0)], pads=[(-1.5, 0)]),
    # 16-18: enemies too high for a jump and one dash: two dashes in one jump.
    dict(theme="night", hero=-3.5, blocks=[ledge(0, 7.5, 1.4)], enemies=[(0, 7.5)]),
    dict(theme="night", hero=-3.5, blocks=[ledge(-1.5, 8, 1.2), ledge(2.5, 9, 1.2)], enemies=[(-1.5, 8), (2.5, 9)]),
    dict(theme="night", hero=-3.5, blocks=[ledge(0, 8, 1.2), wall(2, 3.5)], enemies=[(0, 8), (3.5, 0)],
         allies=[(1.0, 0)]),
    # 19-20: levels wider than one screen; the camera follows the hero to the enemies left.
    dict(theme="desert", hero=-3.5, area=(-6, 16), blocks=[ledge(5, 3)],
         enemies=[(1.5, 0), (5, 3), (9.5, 0), (13.5, 0)], allies=[(11.5, 0)]),
    dict(theme="ice", hero=-3.5, area=(-6, 17), blocks=[wall(2, 3), ledge(8, 5, 1.4), wall(12, 4)],
         enemies=[(4, 0), (8, 5), (10.5, 0), (14, 0)], allies=[(6.5, 0)]),
    # 21: a moving obstacle, a gate that sinks into the floor and rises again.
    dict(theme="dusk", hero=-3.5, movers=[(wall(0.5, 4.5, 0.6), (0, -4.2), 3)],
         enemies=[(2.5, 0), (4.2, 0)], allies=[(3.3, 0)]),
    # 22-24: enemies on moving platforms, then everything together.
    dict(theme="lava", hero=-3.8, movers=[(ledge(1, 5, 1.6), (2.2, 0), 4)], enemies=[(1, 5), (-0.8, 0), (4.5, 0)],
         allies=[(1.8, 0)]),
    dict(theme="lava", hero=-3.8, movers=[(ledge(-1, 5.5, 1.4), (0, 2.5), 3), (ledge(3, 4.5, 1.4), (-1.5, 0), 4)],
         enemies=[(-1, 5.5), (3, 4.5), (4.3, 0)], allies=[(1.0, 0)]),
    dict(theme="lava", hero=-3.8, area=(-6, 15.5), blocks=[wall(-1, 3, 0.6), ledge(7, 7.5, 1.2)],
         movers=[(ledge(2.5, 5, 1.4), (2, 0), 4)],
         enemies=[(0.5, 0), (2.5, 5), (7, 7.5), (10, 0), (12.5, 0)], allies=[(11.3, 0)], pads=[(5.5, 0)]),
]
