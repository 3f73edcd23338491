#!/usr/bin/env python3
"""Writes the layout tables of the three restaurant maps to assets/Resources/ExcelConfig/.

For each map: <Map>_PanelsDataDetailsProperty.json (the build panels: price, what each builds, the guided-start step
it carries and the object that step reveals next) and <Map>_FurnitureDataDetailsProperty.json (every placed object:
the panels and the furniture they build, with its position and whether it stands yet). A fresh map shows only its
first panel; each paid panel builds its object and its step reveals the next panel.

Every floor spans x -7.5..7.5 and y -5.5..5.5 with the door at (0, -5.5) and a street below it. Before writing, each
map is checked with everything built: every piece and panel on the floor, the pieces at least 1.2 apart with
footprints that do not overlap, every spot a player, customer or waiter uses reachable from the street on the
navigation surface (the floor less the footprints, kept a walker's radius from every edge), and every place the
queues can hold (desk lines, the pack customers' line, the toilet line) on free floor, the cars' queue outside the
room; every panel stands clear of the pieces built before it is paid. A failed check stops the tool.

Usage: tools/gen_layouts.py [--out DIR]. Deterministic; standard library only.
"""

import argparse
import json
import math
import os
from collections import deque

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "ExcelConfig")

MAPS = ["HospitalScene", "HamburgerScene", "FactoryScene"]
MIN_GAP = 1.2
FLOOR = (-7.5, 7.5, -5.5, 5.5)
# The street below the door (x -1..1 down to y -8), where customers come in.
STREET = (-1.0, 1.0, -8.0, -5.5)
RADIUS = 0.3   # a walker's radius on the navigation surface
CELL = 0.05    # the reachability grid

# Where the starting money pile lies: clear of the player's start, the first panel and every later piece.
INIT_MONEY = (3.75, -3.4)

def kind_of(name):
    kind = name.split("-")[0]
    if kind.startswith("Office"):
        return "Office"
    return kind


def is_table(kind):
    return "Table" in kind and kind not in ("PackTable",) or "Sofa" in kind


# The furniture of the hospital and where it stands.
HOSPITAL_FURNITURE = {
    "Door-01": (0.0, -5.2),
    "TableTwo-01": (-4.5, -2.5),
    "HamburgerMachine-01": (2.5, 2.5),
    "Cash-01": (0.8, 0.5),
    "TableTwo-02": (-2.0, -2.5),
    "OfficeHR": (-5.5, 4.3),
    "OfficeUpgrade": (-2.0, 4.3),
    "TableTwo-03": (2.5, -2.5),
    "HamburgerMachine-02": (4.5, 2.5),
    "TableTwo-04": (5.0, -2.5),
    "TableTwo-05": (2.5, -4.3),
    "TableFour-01": (-4.5, -4.3),
    "TableTwo-06": (5.0, -4.3),
    # The toilet block in the top right corner; its waiting line runs down from it at x 5.4, between the second
    # machine and the pack cash desk.
    "Toilet-01": (5.4, 4.2),
    # The pack furniture: the table on the left, the desk against the right wall, where the cars stop outside.
    "PackTable-01": (-2.5, 1.5),
    "PackCashDesk-01": (6.6, 1.0),
    # The shelf by the left wall; its customers queue in front of it toward larger x.
    "SelfPack-01": (-6.0, -0.5),
    # The high tables: below the desk's line, beside the pack table, below the offices, between the machines and
    # the toilets.
    "HighTable-01": (5.0, -1.3),
    "HighTable-02": (-3.0, -0.5),
    "HighTable-03": (-5.3, 1.5),
    "HighTable-04": (3.5, 4.3),
}

# A build panel: its name, template, what it builds (also the object its step reveals first), price, stars,
# its step's kind, the object the step reveals next and usually visits, where the panel stands, and for a counter
# upgrade the kind and index of the counter.
def panel(name, template, builds, price, stars, status, next_name, pos, upgrade=("", "")):
    return {"name": name, "template": template, "builds": builds, "price": price, "stars": stars,
            "status": status, "next": next_name, "pos": pos, "upgrade": upgrade}


def at(name, dy=0.0):
    x, y = HOSPITAL_FURNITURE[name]
    return (x, round(y + dy, 1))


# The hospital's guided start, in the order it is paid. Each panel's step reveals the next, but three panels are
# revealed by star levels instead: level 3 shows "Panel-LockArea01" (and takes the "3" sign away), level 5
# "Panel-LockArea03" and level 7 the toilet panel. The panel just before each of them ends its run on the piece it
# built, and its stars are the ones that reach the level (the star table, `kStarTargets` in scenes/StartScene.cpp,
# follows this chain), so exactly one panel is open at any time. The area stages rise in chain order, and each
# level-up camera visit finds what it names just revealed: "Panel-LockArea02" (4), "Panel-LockArea04" (6, whose
# visit shows the battle button), "Panel-LockArea05" (8), "Panel-Upgrade-Cash-3" (9), "Panel-Upgrade-HighTable04-2"
# (10), "Panel-Upgrade-HighTable01-3" (11, the next restaurant). A furniture upgrade gives 3 stars of its own on top
# of its panel's.
#
#   panel                              price stars  total  level reached / stage opened
#   Panel-CreateDoor                      50   1      1
#   Panel-CreateTableTwo01               100   1      2
#   Panel-CreateBurgerMachine01          150   2      4
#   Panel-CreateCash                      80   2      6
#   Panel-CreateTableTwo02               200   2      8
#   Panel-CreateHROffice                 300   3     11    level 2
#   Panel-CreateUpgradeOffice            300   3     14    (shows the "3" sign)
#   Panel-CreateDistrict                 400   3     17    stage 1
#   Panel-CreateHighTable01              400   3     20    level 3: shows Panel-LockArea01
#   Panel-LockArea01                     450   1     21    stage 2
#   Panel-CreateTableTwo03               500   2     23    stage 3, level 4
#   Panel-LockArea02                     550   1     24    stage 4
#   Panel-CreateBurgerMachine02          600   2     26    level 5: shows Panel-LockArea03
#   Panel-LockArea03                     650   1     27    stage 5
#   Panel-CreateTableTwo05               700   1     28    level 6
#   Panel-LockArea04                     750   1     29    stage 6
#   Panel-CreateTableTwo04               800   1     30    (takes the "4" sign away)
#   Panel-CreateSkin                     850   1     31    stage 7
#   Panel-Upgrade-Cash-2                1000   3+3   37    level 7: shows Panel-CreateToilet
#   Panel-CreateToilet                  1200   3     40    stage 8, level 8
#   Panel-LockArea05                    1300   1     41    stage 9
#   Panel-CreateHighTable04             1400   1     42
#   Panel-Upgrade-HighTable01-2         1500   3+3   48    level 9
#   Panel-Upgrade-Cash-3                1600   3+3   54    level 10
#   Panel-Upgrade-HighTable04-2         1700   3+3   60    level 11
#   Panel-Upgrade-HighTable01-3         1800   3+3   66
#   Panel-Upgrade-HamburgerMachine-2    1900   3+3   72
#   Panel-CreateTableFour01             2200   3     75
#   Panel-CreateTableTwo06              2400   2     77
#   Panel-CreateHighTable02             2600   2     79
#   Panel-CreateHighTable03             2800   2     81
#   Panel-CreatePackTable               3000   3     84
#   Panel-CreatePackCashDesk            3200   3     87
#   Panel-CreateSelfPack                3400   3     90    level 12
HOSPITAL_LEVEL_REVEALS = ["Panel-LockArea01", "Panel-LockArea03", "Panel-CreateToilet"]

# The save lists an upgrade finds its piece in; a piece's index there is its place among the list's pieces in the
# order they are built, which is also the order a relaunch wakes them in.
SAVE_LISTS = [("TableTwo", "TableFour", "Sofa", "HighTable", "IceTableTwo", "IceTableFour", "IceSofa", "IceHighTable"),
              ("Cash", "ICash"), ("HamburgerMachine", "IceCreamMachine")]


def upgrade_of(target, built):
    """The kind and save-list index of the upgrade of `target`, built before it."""
    assert target in built, (target, "is upgraded before it is built")
    kind = target.split("-")[0]
    group = next(g for g in SAVE_LISTS if kind in g)
    index = [b for b in built if b.split("-")[0] in group].index(target)
    return (kind, str(index))


def hospital_chain():
    def piece(name, template, builds, price, stars, status, dy=0.0):
        return [name, template, builds, price, stars, status, at(builds, dy), ""]

    def zone(name, status, price, stars=1):
        return [name, "Panel-NewZone", "", price, stars, status, HOSPITAL_ZONES[name], ""]

    # A table's upgrade panel stands on its serving side, or below it by the wall. An upgrade names the piece it
    # raises; its save-list index is filled in below.
    def table_upgrade(name, table, price, status, dy=1.0):
        return [name, "Panel-Horizontal", "CounterUpgrade", price, 3, status, at(table, dy), table]

    def counter_upgrade(name, kind, of, dy, price, status):
        return [name, "Panel-Horizontal", "CounterUpgrade", price, 3, status, at(of, dy), of]

    steps = [
        ["Panel-CreateDoor", "Panel-Horizontal", "Door-01", 50, 1, "PanelCreateDoor", (0.0, -4.2), ""],
        piece("Panel-CreateTableTwo01", "Panel-Horizontal", "TableTwo-01", 100, 1, "PanelCreateTableTwo01"),
        piece("Panel-CreateBurgerMachine01", "Panel-Vertical", "HamburgerMachine-01", 150, 2,
              "PanelCreateBurgerMachine01"),
        # The first four panels cost exactly what a new player holds (200 plus the 180 of the starting pile), so the
        # desk that brings the first income can always be paid.
        piece("Panel-CreateCash", "Panel-Horizontal", "Cash-01", 80, 2, "PanelCreateCash"),
        piece("Panel-CreateTableTwo02", "Panel-Horizontal", "TableTwo-02", 200, 2, "PanelCreateTableTwo02"),
        piece("Panel-CreateHROffice", "Panel-Horizontal", "OfficeHR", 300, 3, "PanelCreateHROffice"),
        piece("Panel-CreateUpgradeOffice", "Panel-Horizontal", "OfficeUpgrade", 300, 3, "PanelCreateUpgradeOffice"),
        zone("Panel-CreateDistrict", "PanelCreateDistrict", 400, 3),
        piece("Panel-CreateHighTable01", "Panel-Horizontal", "HighTable-01", 400, 3, "PanelCreateHighTable01"),
        zone("Panel-LockArea01", "PanelLockArea01", 450),
        piece("Panel-CreateTableTwo03", "Panel-Horizontal", "TableTwo-03", 500, 2, "PanelCreateTableTwo03"),
        zone("Panel-LockArea02", "PanelLockArea02", 550),
        piece("Panel-CreateBurgerMachine02", "Panel-Vertical", "HamburgerMachine-02", 600, 2,
              "PanelCreateBurgerMachine02"),
        zone("Panel-LockArea03", "PanelLockArea03", 650),
        # Its step's camera visit shows the fourth lock area and holds the player until the level-up panel opens,
        # so that area still stands for the sixth level's visit (which shows the battle button).
        piece("Panel-CreateTableTwo05", "Panel-Horizontal", "TableTwo-05", 700, 1, "PanelCreateTableTwo05"),
        zone("Panel-LockArea04", "PanelLockArea04", 750),
        piece("Panel-CreateTableTwo04", "Panel-Horizontal", "TableTwo-04", 800, 1, "PanelCreateTableTwo04"),
        # Stage 7 and the skin button.
        zone("Panel-CreateSkin", "PanelCreateSkin", 850),
        counter_upgrade("Panel-Upgrade-Cash-2", "Cash", "Cash-01", 1.2, 1000, "PanelUpgradeCash3"),
        # Paying it opens the toilets to the customers.
        piece("Panel-CreateToilet", "Panel-Horizontal", "Toilet-01", 1200, 3, "PanelCreateToliet", -2.0),
        zone("Panel-LockArea05", "PanelLockArea05", 1300),
        piece("Panel-CreateHighTable04", "Panel-Horizontal", "HighTable-04", 1400, 1, "PanelCreateHighTable04"),
        table_upgrade("Panel-Upgrade-HighTable01-2", "HighTable-01", 1500, "PanelUpgradeHighTable012"),
        # A third level adds no cashier (the panel's name holds "-3").
        counter_upgrade("Panel-Upgrade-Cash-3", "Cash", "Cash-01", 1.2, 1600, "PanelUpgradeCash3"),
        table_upgrade("Panel-Upgrade-HighTable04-2", "HighTable-04", 1700, "PanelUpgradeHighTable042", -1.0),
        table_upgrade("Panel-Upgrade-HighTable01-3", "HighTable-01", 1800, "PanelUpgradeHighTable013"),
        counter_upgrade("Panel-Upgrade-HamburgerMachine-2", "HamburgerMachine", "HamburgerMachine-01", 1.5, 1900,
                        "PanelUpgradeBurgerMachine012"),
        piece("Panel-CreateTableFour01", "Panel-Horizontal", "TableFour-01", 2200, 3, "PanelCreateTableFour01"),
        piece("Panel-CreateTableTwo06", "Panel-Horizontal", "TableTwo-06", 2400, 2, "PanelCreateTableTwo06"),
        piece("Panel-CreateHighTable02", "Panel-Horizontal", "HighTable-02", 2600, 2, "PanelCreateHighTable02"),
        piece("Panel-CreateHighTable03", "Panel-Horizontal", "HighTable-03", 2800, 2, "PanelCreateHighTable03"),
        piece("Panel-CreatePackTable", "Panel-Horizontal", "PackTable-01", 3000, 3, "PanelCreatePackTable"),
        # Building it starts the cars.
        piece("Panel-CreatePackCashDesk", "Panel-Horizontal", "PackCashDesk-01", 3200, 3, "PanelCreatePackCashDesk"),
        # Building it starts the pack customers.
        piece("Panel-CreateSelfPack", "Panel-Horizontal", "SelfPack-01", 3400, 3, "PanelCreateSelfPack"),
    ]
    panels = []
    built = []
    for k, (name, template, builds, price, stars, status, pos, target) in enumerate(steps):
        upgrade = ("", "")
        if builds == "CounterUpgrade":
            upgrade = upgrade_of(target, built)
        elif builds:
            built.append(builds)
        following = steps[k + 1][0] if k + 1 < len(steps) else ""
        if k == 0:
            following = "Door-01"  # the door's step reveals the first table's panel by itself
        elif following in HOSPITAL_LEVEL_REVEALS or not following:
            # The run ends on what this panel built; a star level shows the next panel.
            following = builds if builds != "CounterUpgrade" else target
        panels.append(panel(name, template, builds, price, stars, status, following, pos, upgrade))
        if builds == "CounterUpgrade":
            panels[-1]["target"] = target
    return panels


# The lock areas stand in the floor area their stage opens (the areas rise in rows of two from the door, right
# before left), on free floor.
HOSPITAL_ZONES = {"Panel-CreateDistrict": (-5.5, 1.8), "Panel-LockArea01": (0.6, -1.3), "Panel-LockArea02": (4.3, 0.4),
                  "Panel-LockArea03": (-1.3, -0.3), "Panel-LockArea04": (3.5, 1.4), "Panel-CreateSkin": (-1.0, 2.6),
                  "Panel-LockArea05": (0.5, 3.5)}
HOSPITAL_PANELS = hospital_chain()

# Signs that the guided start shows and removes again: name, text, where they stand. The "3" stands where level 3
# shows the first lock area.
HOSPITAL_SIGNS = [
    ("Panel-UnLock02", "2", at("TableTwo-03")),
    ("Panel-UnLock03", "3", HOSPITAL_ZONES["Panel-LockArea01"]),
    ("Panel-UnLock04", "4", (6.6, -1.6)),
]


# A hamburger-map or factory piece's position, `dy` above it: the panels stand on what they build.
def placer(furniture):
    def place(name, dy=0.0):
        x, y = furniture[name]
        return (x, round(y + dy, 1))
    return place


# The growing start of the burger bar and the factory: each panel's step reveals the next. `table(n)` names the
# map's n-th two-seat table panel and its step, `four` its first four-seat one; `zones` places the panels that open
# area stages and build nothing; `after_lock3`, `after_lock4` and `after_lock5` are the map's own pieces after
# those stages (the chain ends with one of them: the last stage's step visits what comes next). The first four
# panels cost the starting pile (180) together, so a new restaurant always reaches its first income whatever the
# player brings; later prices are `scale` times the burger bar's.
#
# A map's own step is (name, template, what it builds, price, stars, step kind), or for a furniture upgrade
# (name, "Upgrade", the piece it raises, price, stars, step kind, the panel's offset above the piece or its (x, y)
# offset from it).
# `toilet_shown_early`: the map's seventh star level shows the toilet's panel (the factory's does).
def growing_start(place, table, four, zones, after_lock3, after_lock4, after_lock5, scale, toilet_shown_early):
    def zone(name, status, price, stars=3):
        return (name, "Panel-NewZone", "", price, stars, status, zones[name])

    def piece(name, template, builds, price, stars, status, dy=0.0):
        return (name, template, builds, price, stars, status, place(builds, dy))

    def own(steps):
        out = []
        for step in steps:
            if step[1] == "Upgrade":
                name, _, target, price, stars, status, offset = step
                dx, dy = offset if isinstance(offset, tuple) else (0.0, offset)
                x, y = place(target)
                out.append((name, "Panel-Horizontal", "CounterUpgrade", price * scale, stars, status,
                            (round(x + dx, 1), round(y + dy, 1)), target))
            else:
                out.append(piece(step[0], step[1], step[2], step[3] * scale, step[4], step[5]))
        return out

    t1, t2, t3, t4 = (table(n) for n in (1, 2, 3, 4))
    steps = [
        ("Panel-CreateDoor", "Panel-Horizontal", "Door-01", 30, 1, "PanelCreateDoor", (0.0, -4.2)),
        piece(t1[0], "Panel-Horizontal", "TableTwo-01", 40, 1, t1[1]),
        piece("Panel-CreateBurgerMachine01", "Panel-Vertical", "HamburgerMachine-01", 50, 2,
              "PanelCreateBurgerMachine01"),
        piece("Panel-CreateCash", "Panel-Horizontal", "Cash-01", 60, 2, "PanelCreateCash"),
        piece(t2[0], "Panel-Horizontal", "TableTwo-02", 600 * scale, 2, t2[1]),
        piece("Panel-CreateHROffice", "Panel-Horizontal", "OfficeHR", 900 * scale, 3, "PanelCreateHROffice"),
        piece("Panel-CreateUpgradeOffice", "Panel-Horizontal", "OfficeUpgrade", 900 * scale, 3,
              "PanelCreateUpgradeOffice"),
        # Its stars bring the third star level, whose camera visit shows the first locked area it reveals.
        zone("Panel-CreateDistrict", "PanelCreateDistrict", 1200 * scale, 6),
        zone("Panel-LockArea01", "PanelLockArea01", 1500 * scale),
        piece(t3[0], "Panel-Horizontal", "TableTwo-03", 1500 * scale, 2, t3[1]),
        # Paying it also shows the second machine's panel.
        piece("Panel-CreatePackCashDesk", "Panel-Horizontal", "PackCashDesk-01", 1800 * scale, 3,
              "PanelCreatePackCashDesk"),
        piece("Panel-CreatePackTable", "Panel-Horizontal", "PackTable-01", 1800 * scale, 3, "PanelCreatePackTable"),
        piece("Panel-CreateBurgerMachine02", "Panel-Vertical", "HamburgerMachine-02", 2100 * scale, 3,
              "PanelCreateBurgerMachine02"),
        piece(t4[0], "Panel-Horizontal", "TableTwo-04", 2100 * scale, 2, t4[1]),
        piece(four[0], "Panel-Horizontal", "TableFour-01", 2400 * scale, 3, four[1]),
        zone("Panel-LockArea02", "PanelLockArea02", 3000 * scale),
        piece("Panel-CreateSelfPack", "Panel-Horizontal", "SelfPack-01", 3300 * scale, 3, "PanelCreateSelfPack"),
        # Stages 5 and 6 bring a star each, so the upgrades after them reach the last levels in turn.
        zone("Panel-LockArea03", "PanelLockArea03", 3600 * scale, 1),
    ] + own(after_lock3) + [
        # Stage 6; on the burger bar it also sets out the second garbage bin.
        zone("Panel-LockArea04", "PanelLockArea04", 4200 * scale, 1),
    ] + own(after_lock4) + [
        # Stage 7 and the skin button.
        zone("Panel-CreateSkin", "PanelCreateSkin", 5400 * scale),
        piece("Panel-CreateToilet", "Panel-Horizontal", "Toilet-01", 6000 * scale, 3, "PanelCreateToliet",
              zones["toilet panel"]),
        zone("Panel-LockArea05", "PanelLockArea05", 7500 * scale),
    ] + own(after_lock5)
    # Where the seventh star level shows the toilet's panel, whatever follows that panel may be paid early: it may
    # raise only what the first four panels build.
    if toilet_shown_early:
        first = {step[2] for step in steps[:4]}
        for step in own(after_lock5):
            assert step[2] != "CounterUpgrade" or step[7] in first, (step[0], "may come before", step[7])
    panels = []
    built = []
    for k, step in enumerate(steps):
        name, template, builds, price, stars, status, pos = step[:7]
        following = "Door-01" if k == 0 else steps[k + 1][0] if k + 1 < len(steps) else ""
        if not following and not builds and built:
            # The last stage's step visits what it reveals: the last piece built.
            following = built[-1]
        upgrade = ("", "")
        if builds == "CounterUpgrade":
            upgrade = upgrade_of(step[7], built)
        elif builds:
            built.append(builds)
        panels.append(panel(name, template, builds, price, stars, status, following, pos, upgrade))
        if builds == "CounterUpgrade":
            panels[-1]["target"] = step[7]
    return panels


# The burger bar: the hospital's kitchen and pack line, its tables in the lower half, and an ice-cream corner that
# opens late: its desk among the lower tables, its two machines by the right wall, an ice table at the bottom and an
# ice sofa in the middle of the room. Its
# guided start climbs all nine area stages; the star level-ups visit the desk's, the sofa's and the ice table's
# upgrades, which come last.
HAMBURGER_FURNITURE = {
    "Door-01": (0.0, -5.2),
    "TableTwo-01": (-4.5, -2.5),
    "HamburgerMachine-01": (2.5, 2.5),
    "Cash-01": (0.8, 0.5),
    "TableTwo-02": (4.0, -4.3),
    "OfficeHR": (-5.5, 4.3),
    "OfficeUpgrade": (-2.0, 4.3),
    "TableTwo-03": (2.5, -2.5),
    "PackCashDesk-01": (6.6, 1.0),
    "PackTable-01": (-2.5, 1.5),
    "HamburgerMachine-02": (4.5, 2.5),
    "TableTwo-04": (5.0, -2.5),
    "TableFour-01": (-4.5, -4.3),
    "SelfPack-01": (-6.0, -0.5),
    # The ice-cream corner: its desk's guests queue toward the right wall between the two rows of tables.
    "ICash-01": (-0.6, -2.4),
    "IceCreamMachine-01": (6.8, -1.6),
    "IceTableTwo-01": (1.8, -4.3),
    "IceSofa-01": (-1.1, 0.2),
    "IceCreamMachine-02": (6.8, -3.6),
    "Toilet-01": (5.4, 4.2),
}
_h = placer(HAMBURGER_FURNITURE)

HAMBURGER_PANELS = growing_start(
    _h, lambda n: ("Panel-CreateTable0%d" % n, "PanelCreateTable0%d" % n),
    ("Panel-CreateFourTable01", "PanelCreateFourTable01"),
    {"Panel-CreateDistrict": (-5.5, 1.8), "Panel-LockArea01": (0.0, 1.8), "Panel-LockArea02": (-4.4, 1.2),
     "Panel-LockArea03": (1.1, 3.6), "Panel-LockArea04": (3.5, -1.4), "Panel-CreateSkin": (-3.3, 0.1),
     "Panel-LockArea05": (3.5, 4.3), "toilet panel": -2.0},
    # The star levels 9, 10 and 11 each come with the panel that shows the upgrade they visit: the desk's third
    # level, the ice sofa's second and the ice table's third. An upgrade's own stars are those of its first look.
    [("Panel-CreateIceSofa01", "Panel-Horizontal", "IceSofa-01", 4000, 1, "PanelCreateIceSofa01"),
     ("Panel-Upgrade-Cash-2", "Upgrade", "Cash-01", 4050, 0, "PanelUpgradeCash3", (0.4, 1.2)),
     ("Panel-Upgrade-Cash-3", "Upgrade", "Cash-01", 4100, 0, "PanelUpgradeCash3", (2.2, 0.0))],
    [("Panel-Upgrade-IceSofa01-2", "Upgrade", "IceSofa-01", 4300, 0, "PanelUpgradeIceSofa012", 1.2),
     ("Panel-CreateITable01", "Panel-Horizontal", "IceTableTwo-01", 4400, 1, "PanelCreateITable01"),
     ("Panel-Upgrade-ITableTwo01-2", "Upgrade", "IceTableTwo-01", 4450, 0, "PanelUpgradeITableTwo012",
      (-2.3, 0.3)),
     ("Panel-Upgrade-ITableTwo01-3", "Upgrade", "IceTableTwo-01", 4500, 0, "PanelUpgradeITableTwo013", (-0.2, 1.0)),
     # The ice-cream corner's machines and desk; paying the first machine starts it and lets the shelf take ice
     # creams, paying the second starts that one.
     ("Panel-CreateIceCreamMachine01", "Panel-Vertical", "IceCreamMachine-01", 4600, 3,
      "PanelCreateIceCreamMachine01"),
     ("Panel-CreateIceCash", "Panel-Horizontal", "ICash-01", 4800, 3, "PanelCreateIceCash"),
     ("Panel-CreateIceCreamMachine02", "Panel-Vertical", "IceCreamMachine-02", 5100, 3,
      "PanelCreateIceCreamMachine02")],
    [],
    1, False)

HAMBURGER_SIGNS = [
    ("Panel-UnLock02", "2", _h("TableTwo-03")),
    ("Panel-UnLock03", "3", (0.0, 1.8)),
    ("Panel-UnLock04", "4", _h("TableTwo-04")),
]

# The factory: one long counter high up whose guests queue down the floor (the factory's lines run downward), the
# machines beside it, the pack line and the offices on the left, rows of tables and high tables in the lower half,
# and an ice-cream line in the middle (desk, machine above it by the offices, an ice high table by the shelf). The
# star level-ups visit the desk's and two high tables' upgrades, which come last.
FACTORY_FURNITURE = {
    "Door-01": (0.0, -5.2),
    "TableTwo-01": (-4.5, -2.5),
    "HamburgerMachine-01": (3.7, 3.6),
    "Cash-01": (1.5, 2.8),
    "TableTwo-02": (-2.0, -2.5),
    "OfficeHR": (-5.5, 4.3),
    "OfficeUpgrade": (-2.3, 4.3),
    "TableTwo-03": (2.5, -2.5),
    "PackCashDesk-01": (6.6, 1.0),
    "PackTable-01": (-2.5, 1.5),
    "HamburgerMachine-02": (5.2, 3.6),
    "TableTwo-04": (5.0, -2.5),
    "TableFour-01": (-4.5, -4.3),
    "SelfPack-01": (-6.0, -0.5),
    "HighTable-01": (3.5, -0.4),
    "HighTable-02": (1.9, -4.3),
    "ICash-01": (-0.8, 0.9),
    "IceCreamMachine-01": (6.7, 3.6),
    "IceHighTable-01": (-3.0, -0.6),
    "HighTable-03": (4.1, -4.3),
    "HighTable-04": (6.2, -4.3),
    "Toilet-01": (5.9, 0.0),
}
_f = placer(FACTORY_FURNITURE)

FACTORY_PANELS = growing_start(
    _f, lambda n: ("Panel-CreateTableTwo0%d" % n, "PanelCreateTableTwo0%d" % n),
    ("Panel-CreateTableFour01", "PanelCreateTableFour01"),
    {"Panel-CreateDistrict": (-5.5, 1.8), "Panel-LockArea01": (-0.6, -1.4), "Panel-LockArea02": (-4.4, 1.2),
     "Panel-LockArea03": (-0.6, 0.2), "Panel-LockArea04": (3.8, -2.0), "Panel-CreateSkin": (-4.4, 0.4),
     "Panel-LockArea05": (0.7, 4.6), "toilet panel": 0.0},
    # The star levels 9, 10 and 11 each come with the panel that shows the upgrade they visit: the desk's third
    # level, the fourth high table's second and the first high table's third. An upgrade's own stars are those of
    # its first look.
    [("Panel-CreateHighTable01", "Panel-Horizontal", "HighTable-01", 3900, 1, "PanelCreateHighTable01"),
     ("Panel-Upgrade-Cash-2", "Upgrade", "Cash-01", 3950, 0, "PanelUpgradeCash3", 1.2),
     ("Panel-Upgrade-Cash-3", "Upgrade", "Cash-01", 4000, 0, "PanelUpgradeCash3", -1.8),
     ("Panel-CreateHighTable04", "Panel-Horizontal", "HighTable-04", 4050, 1, "PanelCreateHighTable04"),
     ("Panel-Upgrade-HighTable04-2", "Upgrade", "HighTable-04", 4100, 0, "PanelUpgradeHighTable042", (0.4, 2.8)),
     ("Panel-Upgrade-HighTable01-2", "Upgrade", "HighTable-01", 4150, 0, "PanelUpgradeHighTable012", 1.2),
     ("Panel-Upgrade-HighTable01-3", "Upgrade", "HighTable-01", 4200, 0, "PanelUpgradeHighTable013", (-1.6, 0.0))],
    # The ice-cream line; paying its machine starts it and lets the shelf take ice creams. Then the other high
    # tables.
    [("Panel-CreateIceCash", "Panel-Horizontal", "ICash-01", 4500, 3, "PanelCreateIceCash"),
     ("Panel-CreateIceCreamMachine01", "Panel-Vertical", "IceCreamMachine-01", 4800, 3,
      "PanelCreateIceCreamMachine01"),
     ("Panel-CreateIceHighTable01", "Panel-Horizontal", "IceHighTable-01", 5000, 3, "PanelCreateIceHighTable01"),
     ("Panel-CreateHighTable02", "Panel-Horizontal", "HighTable-02", 5100, 3, "PanelCreateHighTable02"),
     ("Panel-CreateHighTable03", "Panel-Horizontal", "HighTable-03", 5200, 3, "PanelCreateHighTable03")],
    # The seventh star level shows the toilet's panel whenever it comes, so what follows the toilet may be paid
    # early: nothing does.
    [],
    2, True)

FACTORY_SIGNS = [
    ("Panel-UnLock02", "2", _f("TableTwo-03")),
    ("Panel-UnLock03", "3", (-0.6, -1.4)),
    ("Panel-UnLock04", "4", _f("TableTwo-04")),
]


class Map:
    """One restaurant's layout, with what its scene builder places that the checks must know."""

    def __init__(self, furniture, panels, signs, factory_lines, bins, scene_spots, reverse=False):
        self.furniture = furniture
        self.panels = panels
        self.signs = signs
        # The desks' lines: the hospital's and the burger bar's run along x from beside the desk's serving point
        # (toward larger x, or smaller where the scene's spawners set `isReverse`; none does), the factory's down
        # from it (its desk template's marker stands above that point).
        self.factory_lines = factory_lines
        self.reverse = reverse
        self.bins = bins
        # Points of the scene builder (customer routes, cashiers' places, the staff room) walkers must reach.
        self.scene_spots = scene_spots


# The scene builder's route points, common to every map: the spawners' columns at x 0 and 0.4, the staff room.
COMMON_SPOTS = [("route", (x, y)) for x in (0.0, 0.4) for y in (-4.7, -3.5, -1.5)] + \
    [("staff room", (-6.0, 2.5)), ("pack customers' door", (0.0, -7.5)), ("take-away counter", (-1.6, -4.8))]
# Where customers leaving the toilet turn for the door (the scene builder's point, by the toilet block).
TOILET_EXIT = {"HospitalScene": (5.6, 3.2), "HamburgerScene": (5.6, 3.2), "FactoryScene": (5.0, -1.4)}

LAYOUTS = {
    "HospitalScene": Map(HOSPITAL_FURNITURE, HOSPITAL_PANELS, HOSPITAL_SIGNS, False, [(6.5, -3.8)],
                         COMMON_SPOTS),
    "HamburgerScene": Map(HAMBURGER_FURNITURE, HAMBURGER_PANELS, HAMBURGER_SIGNS, False,
                          [(-6.6, -3.6), (3.5, 4.6)], COMMON_SPOTS),
    "FactoryScene": Map(FACTORY_FURNITURE, FACTORY_PANELS, FACTORY_SIGNS, True, [(-6.6, -3.6)],
                        COMMON_SPOTS),
}

# Footprints the scene's navigation carves (the templates' obstacles), by kind.
FOOTPRINTS = {"HamburgerMachine": (1.0, 0.9), "IceCreamMachine": (1.0, 0.9), "Cash": (1.6, 0.9), "ICash": (1.6, 0.9),
              "Office": (2.6, 0.5), "PackTable": (1.6, 0.9), "PackCashDesk": (1.6, 0.9), "SelfPack": (1.6, 0.9)}
TABLE_FOOTPRINT = (0.9, 0.8)
# Footprints that stand off their piece's centre: an office is walked into, only its desk along the back blocks.
FOOTPRINT_OFFSETS = {"Office": (0.0, 0.45)}
# The offices' trigger areas by map, (offset, size), as the game sets them when an office is built or loaded.
OFFICE_AREAS = {
    "HospitalScene": {"OfficeUpgrade": ((-0.13, 0.6), (3.0, 1.5)), "OfficeHR": ((0.18, 0.25), (3.0, 1.5))},
    "HamburgerScene": {"OfficeUpgrade": ((0.0, 0.2), (4.0, 2.1)), "OfficeHR": ((0.0, 0.0), (4.0, 2.0))},
    "FactoryScene": {"OfficeUpgrade": ((0.1, 0.2), (3.7, 2.1)), "OfficeHR": ((0.0, 0.0), (4.3, 2.15))},
}
# What walkers use around a piece, by kind, as offsets from it: (who, offset, half size of the trigger or None for a
# point). The player's triggers need only part of them on the floor; a point needs the floor within a cell or two.
SPOTS = {
    "HamburgerMachine": [("pickup", (0.0, -1.0), (0.5, 0.25))],
    "Cash": [("put-down", (0.0, 1.2), (0.5, 0.25)), ("serving spot", (0.0, 2.1), (0.7, 0.25)),
             ("money", (1.5, 0.0), (0.5, 0.5)), ("customer's place", (0.0, -1.0), None)],
    "Office": [],
    "PackTable": [("put-down", (-1.25, 0.8), (0.3, 0.25)), ("pack", (-1.25, -0.1), (0.3, 0.25)),
                  ("take box", (-1.25, -1.0), (0.3, 0.25))],
    "PackCashDesk": [("put-down", (-1.25, 0.7), (0.3, 0.25)), ("serve car", (-1.25, -0.2), (0.3, 0.25)),
                     ("money", (0.3, -0.7), (0.5, 0.5))],
    "SelfPack": [("put-down", (0.0, 1.0), (0.3, 0.25)), ("customers' place", (0.0, -0.9), None),
                 ("money", (1.3, -0.9), (0.5, 0.5))],
    "Toilet": [("door point", (0.0, -1.0), None), ("money", (-1.6, -1.0), (0.5, 0.5)),
               ("clean left", (-0.5, 0.0), (0.4, 0.3)), ("clean right", (0.5, 0.0), (0.4, 0.3))],
    "Door": [],
}
SPOTS["IceCreamMachine"] = SPOTS["HamburgerMachine"]
SPOTS["ICash"] = SPOTS["Cash"]


def footprint(name, pos):
    kind = kind_of(name)
    size = TABLE_FOOTPRINT if is_table(kind) else FOOTPRINTS.get(kind)
    if size is None:
        return None
    dx, dy = FOOTPRINT_OFFSETS.get(kind, (0.0, 0.0))
    x, y = pos[0] + dx, pos[1] + dy
    return (x - size[0] / 2, x + size[0] / 2, y - size[1] / 2, y + size[1] / 2)


def spots(name, pos):
    kind = kind_of(name)
    if is_table(kind):
        seats = [(-0.8, 0.0), (0.8, 0.0)]
        if "Four" in kind or "Sofa" in kind:
            seats += [(-0.8, -0.5), (0.8, -0.5)]
        listed = [("seat", s, None) for s in seats] + [("serve", (0.0, 1.0), (1.2, 0.5)),
                                                      ("clean", (0.0, -1.0), (1.2, 0.5))]
    else:
        listed = SPOTS[kind]
    return [(who, (pos[0] + d[0], pos[1] + d[1]), half) for who, d, half in listed]


class Floor:
    """The navigation surface with every piece standing, as a grid of walkable cells."""

    def __init__(self, footprints):
        self.x0, self.y0 = FLOOR[0], STREET[2]
        self.nx = int(round((FLOOR[1] - FLOOR[0]) / CELL)) + 1
        self.ny = int(round((FLOOR[3] - STREET[2]) / CELL)) + 1
        grown = [(a - RADIUS, b + RADIUS, c - RADIUS, d + RADIUS) for a, b, c, d in footprints]
        self.free = set()
        for i in range(self.nx):
            x = self.x0 + i * CELL
            for j in range(self.ny):
                y = self.y0 + j * CELL
                in_room = FLOOR[0] + RADIUS <= x <= FLOOR[1] - RADIUS and FLOOR[2] + RADIUS <= y <= FLOOR[3] - RADIUS
                in_street = STREET[0] + RADIUS <= x <= STREET[1] - RADIUS and STREET[2] + RADIUS <= y <= FLOOR[2] + 1
                if (in_room or in_street) and not any(a < x < b and c < y < d for a, b, c, d in grown):
                    self.free.add((i, j))
        # Reachable from the street.
        start = (int(round(-self.x0 / CELL)), int(round((-7.0 - self.y0) / CELL)))
        assert start in self.free, "the street is blocked"
        self.reached = {start}
        todo = deque([start])
        while todo:
            i, j = todo.popleft()
            for n in ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1)):
                if n in self.free and n not in self.reached:
                    self.reached.add(n)
                    todo.append(n)

    def stands(self, p):
        """Whether a walker can stand at `p`: its cell is reached, so a walker's radius around it is free floor."""
        return (int(round((p[0] - self.x0) / CELL)), int(round((p[1] - self.y0) / CELL))) in self.reached

    def reaches(self, centre, half=None):
        hx, hy = half if half else (0.1, 0.1)
        for i in range(int(math.floor((centre[0] - hx - self.x0) / CELL)),
                       int(math.ceil((centre[0] + hx - self.x0) / CELL)) + 1):
            for j in range(int(math.floor((centre[1] - hy - self.y0) / CELL)),
                           int(math.ceil((centre[1] + hy - self.y0) / CELL)) + 1):
                if (i, j) in self.reached:
                    return True
        return False


def on_floor(p):
    return FLOOR[0] <= p[0] <= FLOOR[1] and FLOOR[2] <= p[1] <= FLOOR[3]


# The lines' lengths and steps, as the game runs them: a desk's spawner queues up to 10 customers, the shelf's
# manager 4 pack customers (its first place the ordering spot at the shelf), a customer joins the toilet line only
# while 3 or fewer wait there (so 4 at most), and the pack cash desk's lane holds 3 cars.
DESK_QUEUE = 10
DESK_STEP = 0.7
FACTORY_DESK_STEP = 0.5
PACK_QUEUE = 4
PACK_STEP = 0.7
TOILET_QUEUE = 4
TOILET_STEP = 0.7
CAR_QUEUE = 3
WALL = 0.4  # the walls' thickness around the floor
# The car lane's loading spot outside the right wall, and one step of its queue by map (up on the burger bar's,
# away from the room elsewhere).
CAR_LOADING = (FLOOR[1] + WALL + 0.9, 1.0)
CAR_STEP = {"HospitalScene": (5.5, 0.0), "HamburgerScene": (0.0, 3.5), "FactoryScene": (5.5, 0.0)}


def queue_places(layout, placed):
    """Every place a line can hold on the map, as (who, place): the desks', the shelf's and the toilet's."""
    places = []
    for name, pos in placed:
        kind = kind_of(name)
        if kind in ("Cash", "ICash"):
            # The desk template's end-of-line marker, from which each newcomer takes one step.
            if layout.factory_lines:
                marker, step = (0.0, -0.5), (0.0, -FACTORY_DESK_STEP)
            else:
                marker, step = (-0.7, -1.0), (-DESK_STEP if layout.reverse else DESK_STEP, 0.0)
            for k in range(1, DESK_QUEUE + 1):
                place = (round(pos[0] + marker[0] + k * step[0], 2), round(pos[1] + marker[1] + k * step[1], 2))
                places.append(("%s queue place %d" % (name, k), place))
        elif kind == "SelfPack":
            for k in range(PACK_QUEUE):
                place = (round(pos[0] + PACK_STEP * k, 2), pos[1] - 0.9)
                places.append(("%s pack queue place %d" % (name, k + 1), place))
        elif kind == "Toilet":
            # The line's marker stands 0.7 below the block, and each newcomer takes a step down from it.
            for k in range(1, TOILET_QUEUE + 1):
                places.append(("%s line place %d" % (name, k), (pos[0], round(pos[1] - 0.7 - TOILET_STEP * k, 2))))
    return places


def car_places(map_name):
    step = CAR_STEP[map_name]
    return [(CAR_LOADING[0] + k * step[0], CAR_LOADING[1] + k * step[1]) for k in range(CAR_QUEUE)]


def check_office_areas(map_name, layout, placed, floor):
    """An office opens its panel when the player walks into its area, and the open panel holds the stick: the area
    lies on floor the player reaches, and no other trigger the player works at or pays at reaches into it."""
    for office, (ox, oy) in placed:
        if kind_of(office) != "Office":
            continue
        (dx, dy), (w, h) = OFFICE_AREAS[map_name][office]
        centre, half = (ox + dx, oy + dy), (w / 2, h / 2)
        assert floor.reaches(centre, half), (map_name, office, "its area cannot be reached")
        area = rect(centre, (w, h))
        for name, pos in placed:
            if name == office:
                continue
            for who, at_, trigger_half in spots(name, pos):
                if trigger_half is not None:
                    assert not overlap(area, rect(at_, (2 * trigger_half[0], 2 * trigger_half[1]))), \
                        (map_name, office, "area reaches", name, who)
        for p in layout.panels:
            if p["builds"] != office:
                assert not overlap(area, rect(p["pos"], PANEL_SIZES[p["template"]])), \
                    (map_name, office, "area reaches the panel", p["name"])


def check(map_name, layout):
    """Every map with everything built: on the floor, spaced, reachable, and its queues on free floor."""
    furniture, panels, signs = layout.furniture, layout.panels, layout.signs
    placed = [(p["builds"], furniture[p["builds"]]) for p in panels
              if p["builds"] and p["builds"] != "CounterUpgrade"]
    for name, p in placed + [(p["name"], p["pos"]) for p in panels] + [(s[0], s[2]) for s in signs] + \
            [("InitMoney", INIT_MONEY)] + [("bin", b) for b in layout.bins]:
        assert on_floor(p), (map_name, name, "off the floor")
    boxes = []
    for i, (a, pa) in enumerate(placed):
        for b, pb in placed[i + 1:]:
            assert math.dist(pa, pb) >= MIN_GAP, (map_name, a, b, "too close")
        box = footprint(a, pa)
        if box:
            boxes.append((a, box))
    for i, (a, ba) in enumerate(boxes):
        for b, bb in boxes[i + 1:]:
            assert ba[1] <= bb[0] or bb[1] <= ba[0] or ba[3] <= bb[2] or bb[3] <= ba[2], (map_name, a, b, "overlap")
    floor = Floor([box for _, box in boxes])
    for name, pos in placed:
        for who, at_, half in spots(name, pos):
            assert floor.reaches(at_, half), (map_name, name, who, at_, "cannot be reached")
    check_office_areas(map_name, layout, placed, floor)
    for who, at_ in layout.scene_spots + [("bin", (b[0], b[1] - 0.9)) for b in layout.bins] + \
            [("toilet exit change point", TOILET_EXIT[map_name])]:
        assert floor.reaches(at_), (map_name, who, at_, "cannot be reached")
    assert floor.stands(INIT_MONEY), (map_name, "the starting money", INIT_MONEY, "is not free floor")
    for who, place in queue_places(layout, placed):
        assert floor.stands(place), (map_name, who, place, "is not free floor")
    for k, place in enumerate(car_places(map_name), 1):
        assert place[0] > FLOOR[1] + WALL, (map_name, "car queue place", k, place, "is inside the room")
    # A panel stands clear of every piece built before it is paid (a walker's radius around its footprint), so the
    # player can step onto it; an upgrade's panel stands beside the piece it raises.
    standing = []
    for p in panels:
        for name, (a, b, c, d) in standing:
            x, y = p["pos"]
            assert not (a - RADIUS < x < b + RADIUS and c - RADIUS < y < d + RADIUS), \
                (map_name, p["name"], "stands on", name)
        box = footprint(p["builds"], furniture[p["builds"]]) if p["builds"] in furniture else None
        if box:
            standing.append((p["builds"], box))
    # An upgrade's panel keeps off the upgrade trigger of the piece it raises: a player paying it there would open
    # the furniture upgrade panel as soon as the upgrade is done.
    for p in panels:
        target = p.get("target")
        kind = kind_of(target) if target else ""
        at_ = COUNTER_AT.get("Table" if is_table(kind) else kind)
        if at_:
            x, y = furniture[target]
            trigger = rect((x + at_[0], y + at_[1]), COUNTER_SIZE)
            assert not overlap(rect(p["pos"], PANEL_SIZES[p["template"]]), trigger), \
                (map_name, p["name"], "stands on the upgrade trigger of", target)
    names = {p["name"] for p in panels}
    for p in panels:
        assert p["next"] == "" or p["next"] in names or p["next"] == p["builds"] or \
            p["next"] in furniture, (map_name, p["name"], p["next"])
    # Every panel is revealed by another (or is the first), so the chain reaches them all. The door's step reveals
    # the first table's panel by its name, and the level-up panel shows the first and third lock areas (levels 3 and
    # 5) and, in the hospital and the factory, the toilet panel (level 7).
    revealed = {panels[0]["name"], "Panel-CreateTable01", "Panel-CreateTableTwo01", "Panel-LockArea01",
                "Panel-LockArea03"} | {p["next"] for p in panels}
    if map_name != "HamburgerScene":
        revealed.add("Panel-CreateToilet")
    for p in panels:
        assert p["name"] in revealed, (map_name, p["name"], "nothing reveals it")
    check_reveals_clear(map_name, layout)
    # The area stages the steps open rise in the order the panels are paid: a later stage shown first would be
    # taken back by an earlier one.
    stages = [AREA_STAGES[p["status"]] for p in panels if p["status"] in AREA_STAGES]
    assert stages == sorted(stages), (map_name, "area stages out of order", stages)


# Where a piece's upgrade trigger stands, from the piece, by kind, and its size (the furniture templates').
COUNTER_AT = {"Table": (0.0, 2.0), "Cash": (0.0, -0.9), "ICash": (0.0, -0.9)}
COUNTER_SIZE = (1.2, 0.5)

# The panels' triggers by template, (width, height).
PANEL_SIZES = {"Panel-Horizontal": (1.6, 1.0), "Panel-Vertical": (1.0, 1.6), "Panel-NewZone": (2.0, 2.0)}
# How far from a piece's footprint the player may stand once it is built (pushed out of it by the navigation).
PUSHED_OUT = RADIUS + 0.6


def rect(centre, size, grow=0.0):
    return (centre[0] - size[0] / 2 - grow, centre[0] + size[0] / 2 + grow,
            centre[1] - size[1] / 2 - grow, centre[1] + size[1] / 2 + grow)


def overlap(a, b):
    return a[0] < b[1] and b[0] < a[1] and a[2] < b[3] and b[2] < a[3]


def check_reveals_clear(map_name, layout):
    """The panel paid next does not open where the player still stands on the one just paid (or beside the piece it
    built): it would be paid at once, before its camera visit."""
    panels = layout.panels
    for before, after in zip(panels, panels[1:]):
        stand = [rect(before["pos"], PANEL_SIZES[before["template"]])]
        if before["builds"] and before["builds"] != "CounterUpgrade":
            piece = footprint(before["builds"], layout.furniture[before["builds"]])
            if piece:
                stand.append((piece[0] - PUSHED_OUT, piece[1] + PUSHED_OUT, piece[2] - PUSHED_OUT,
                              piece[3] + PUSHED_OUT))
        opened = rect(after["pos"], PANEL_SIZES[after["template"]])
        for where in stand:
            assert not overlap(where, opened), (map_name, after["name"], "opens where the player paid",
                                                before["name"])


# The area stage each kind of step opens.
AREA_STAGES = {"PanelCreateDistrict": 1, "PanelLockArea01": 2, "PanelCreateTable03": 3, "PanelCreateTableTwo03": 3,
               "PanelLockArea02": 4, "PanelLockArea03": 5, "PanelLockArea04": 6, "PanelCreateSkin": 7,
               "PanelCreateToliet": 8, "PanelLockArea05": 9}


def panel_rows(panels, signs):
    rows = []
    for i, p in enumerate(panels):
        rows.append({
            "ID": i * 2 + 1,
            "Name": p["name"],
            "InstantiateType": p["template"],
            "IsActive": i == 0,
            "IsDestroy": False,
            "Pos": {"x": p["pos"][0], "y": p["pos"][1]},
            "ConstMoney": str(p["price"]),
            "StartMoney": 0,
            "NeedCreateObjName": p["builds"],
            "IsAddStartCount": "1",
            "AddStartCount": str(p["stars"]),
            "IsLookAt": "1",
            "LookAtStatus": p["status"],
            "LookAtObjName": p["next"],
            "UpgradeType": p["upgrade"][0],
            "UpgradeTypeIndex": p["upgrade"][1],
        })
    base = len(panels) * 2
    for i, (name, text, pos) in enumerate(signs):
        rows.append({
            "ID": base + i + 1, "Name": name, "InstantiateType": "Panel-UnLock", "IsActive": False,
            "IsDestroy": False, "Pos": {"x": pos[0], "y": pos[1]}, "ConstMoney": "0", "StartMoney": 0,
            "NeedCreateObjName": "", "IsAddStartCount": "0", "AddStartCount": text, "IsLookAt": "0",
            "LookAtStatus": "None", "LookAtObjName": "", "UpgradeType": "", "UpgradeTypeIndex": "",
        })
    return rows


def furniture_rows(layout):
    rows = []

    def add(row_id, name, active, pos):
        rows.append({"ID": row_id, "Name": name, "IsActive": "1" if active else "0", "IsDestroy": "0",
                     "PosX": str(pos[0]), "PosY": str(pos[1]), "StartMoney": "0"})

    for i, p in enumerate(layout.panels):
        add(i * 2 + 1, p["name"], i == 0, p["pos"])
        if p["builds"] and p["builds"] != "CounterUpgrade":
            add(i * 2 + 2, p["builds"], False, layout.furniture[p["builds"]])
    base = len(layout.panels) * 2
    for i, (name, _text, pos) in enumerate(layout.signs):
        add(base + i + 1, name, False, pos)
    # The pile a new restaurant starts with; collecting it opens the first panel and removes it for good.
    add(base + len(layout.signs) + 1, "InitMoney", True, INIT_MONEY)
    return rows


def write(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name in MAPS:
        layout = LAYOUTS[name]
        check(name, layout)
        write(os.path.join(args.out, name + "_PanelsDataDetailsProperty.json"),
              panel_rows(layout.panels, layout.signs))
        write(os.path.join(args.out, name + "_FurnitureDataDetailsProperty.json"), furniture_rows(layout))
    # The floors the maps go through are baked from these layouts; a floor the store lacks only builds slower.
    print("layouts written: rerun ./dev navbake to bake their navigation meshes (assets/Navigation/baked.bin)")


if __name__ == "__main__":
    main()
