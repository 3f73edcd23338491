#!/usr/bin/env python3
"""Writes the starter layout tables of the three restaurant maps to assets/Resources/ExcelConfig/.

For each map: <Map>_PanelsDataDetailsProperty.json (the build panels: price, what each builds, the guided-start step
it carries and the object that step reveals next) and <Map>_FurnitureDataDetailsProperty.json (every placed object:
the panels and the furniture they build, with its position and whether it stands yet). A fresh map shows only its
first panel; each paid panel builds its object and its step reveals the next panel.

The hospital floor spans x -7.5..7.5 and y -5.5..5.5 with the door at (0, -5.5). The cash desk's guests queue from
the desk toward larger x along y -0.5, so that strip stays clear; every piece stands at least 1.2 from the next.

Usage: tools/gen_layouts.py [--out DIR]. Deterministic; standard library only.
"""

import argparse
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "ExcelConfig")

MAPS = ["HospitalScene", "HamburgerScene", "FactoryScene"]
MIN_GAP = 1.2
FLOOR = (-7.5, 7.5, -5.5, 5.5)

# Where the starting money pile lies: clear of the player's start, the first panel and every later piece.
INIT_MONEY = (3.75, -3.4)

# The furniture of the hospital and where it stands.
HOSPITAL_FURNITURE = {
    "Door-01": (0.0, -5.2),
    "TableTwo-01": (-4.5, -2.5),
    "HamburgerMachine-01": (2.5, 2.5),
    "Cash-01": (1.5, 0.5),
    "TableTwo-02": (-2.0, -2.5),
    "OfficeHR": (-5.5, 4.3),
    "OfficeUpgrade": (-2.0, 4.3),
    "TableTwo-03": (2.5, -2.5),
    "HamburgerMachine-02": (4.5, 2.5),
    "TableTwo-04": (5.0, -2.5),
    "TableTwo-05": (2.5, -4.3),
    "TableFour-01": (-4.5, -4.3),
    "TableTwo-06": (5.0, -4.3),
    # The toilet block in the top right corner; its waiting line runs down from it at x 6.0, clear of the queue
    # strip and of the second machine.
    "Toilet-01": (6.0, 4.2),
    # The pack furniture: the table on the left, the desk against the right wall, where the cars stop outside.
    "PackTable-01": (-2.5, 1.5),
    "PackCashDesk-01": (6.6, 1.0),
    # The shelf by the left wall; its customers queue in front of it toward larger x.
    "SelfPack-01": (-6.0, -0.5),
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


# The hospital's guided start, in the order it is paid. The door's step reveals "Panel-CreateTableTwo01" by itself.
HOSPITAL_PANELS = [
    panel("Panel-CreateDoor", "Panel-Horizontal", "Door-01", 50, 1, "PanelCreateDoor", "Door-01", (0.0, -4.2)),
    panel("Panel-CreateTableTwo01", "Panel-Horizontal", "TableTwo-01", 100, 1, "PanelCreateTableTwo01",
          "Panel-CreateBurgerMachine01", at("TableTwo-01")),
    panel("Panel-CreateBurgerMachine01", "Panel-Vertical", "HamburgerMachine-01", 150, 2,
          "PanelCreateBurgerMachine01", "Panel-CreateCash", at("HamburgerMachine-01")),
    # The first four panels cost exactly what a new player holds (200 plus the 180 of the starting pile), so the
    # desk that brings the first income can always be paid.
    panel("Panel-CreateCash", "Panel-Horizontal", "Cash-01", 80, 2, "PanelCreateCash", "Panel-CreateTableTwo02",
          at("Cash-01")),
    panel("Panel-CreateTableTwo02", "Panel-Horizontal", "TableTwo-02", 200, 2, "PanelCreateTableTwo02",
          "Panel-CreateHROffice", at("TableTwo-02")),
    panel("Panel-CreateHROffice", "Panel-Horizontal", "OfficeHR", 300, 3, "PanelCreateHROffice",
          "Panel-CreateUpgradeOffice", at("OfficeHR")),
    panel("Panel-CreateUpgradeOffice", "Panel-Horizontal", "OfficeUpgrade", 300, 3, "PanelCreateUpgradeOffice",
          "Panel-CreateDistrict", at("OfficeUpgrade")),
    panel("Panel-CreateDistrict", "Panel-NewZone", "", 400, 3, "PanelCreateDistrict", "Panel-CreateTableTwo03",
          (-5.5, 1.8)),
    panel("Panel-CreateTableTwo03", "Panel-Horizontal", "TableTwo-03", 400, 2, "PanelCreateTableTwo03",
          "Panel-CreateBurgerMachine02", at("TableTwo-03")),
    panel("Panel-CreateBurgerMachine02", "Panel-Vertical", "HamburgerMachine-02", 500, 3,
          "PanelCreateBurgerMachine02", "Panel-CreateTableTwo04", at("HamburgerMachine-02")),
    panel("Panel-CreateTableTwo04", "Panel-Horizontal", "TableTwo-04", 500, 2, "PanelCreateTableTwo04",
          "Panel-Upgrade-HamburgerMachine-2", at("TableTwo-04")),
    panel("Panel-Upgrade-HamburgerMachine-2", "Panel-Horizontal", "CounterUpgrade", 600, 3,
          "PanelUpgradeBurgerMachine012", "Panel-CreateTableTwo05", at("HamburgerMachine-01", 1.5),
          ("HamburgerMachine", "0")),
    panel("Panel-CreateTableTwo05", "Panel-Horizontal", "TableTwo-05", 700, 2, "PanelCreateTableTwo05",
          "Panel-CreateTableFour01", at("TableTwo-05")),
    panel("Panel-CreateTableFour01", "Panel-Horizontal", "TableFour-01", 800, 3, "PanelCreateTableFour01",
          "Panel-CreateTableTwo06", at("TableFour-01")),
    panel("Panel-CreateTableTwo06", "Panel-Horizontal", "TableTwo-06", 900, 2, "PanelCreateTableTwo06",
          "Panel-Upgrade-Cash-2", at("TableTwo-06")),
    panel("Panel-Upgrade-Cash-2", "Panel-Horizontal", "CounterUpgrade", 1000, 3, "PanelUpgradeCash3",
          "Panel-CreateToilet",
          at("Cash-01", 1.2), ("Cash", "0")),
    # Paying it opens the toilets to the customers.
    panel("Panel-CreateToilet", "Panel-Horizontal", "Toilet-01", 1200, 3, "PanelCreateToliet",
          "Panel-CreatePackTable", at("Toilet-01", -2.0)),
    panel("Panel-CreatePackTable", "Panel-Horizontal", "PackTable-01", 1400, 3, "PanelCreatePackTable",
          "Panel-CreatePackCashDesk", at("PackTable-01")),
    # Building it starts the cars.
    panel("Panel-CreatePackCashDesk", "Panel-Horizontal", "PackCashDesk-01", 1600, 3, "PanelCreatePackCashDesk",
          "Panel-CreateSelfPack", at("PackCashDesk-01")),
    # Building it starts the pack customers.
    panel("Panel-CreateSelfPack", "Panel-Horizontal", "SelfPack-01", 1800, 3, "PanelCreateSelfPack", "SelfPack-01",
          at("SelfPack-01")),
]

# Signs that the guided start shows and removes again: name, text, where they stand.
HOSPITAL_SIGNS = [
    ("Panel-UnLock02", "2", at("TableTwo-03")),
    ("Panel-UnLock04", "4", at("TableTwo-05")),
]


def short_start(map_name):
    """The first four steps for the other two maps: door, table, machine, desk."""
    hamburger = map_name == "HamburgerScene"
    table_panel = "Panel-CreateTable01" if hamburger else "Panel-CreateTableTwo01"
    table_status = "PanelCreateTable01" if hamburger else "PanelCreateTableTwo01"
    return [
        panel("Panel-CreateDoor", "Panel-Horizontal", "Door-01", 50, 1, "PanelCreateDoor", "Door-01", (0.0, -4.2)),
        panel(table_panel, "Panel-Horizontal", "TableTwo-01", 100, 1, table_status, "Panel-CreateBurgerMachine01",
              at("TableTwo-01")),
        panel("Panel-CreateBurgerMachine01", "Panel-Vertical", "HamburgerMachine-01", 150, 2,
              "PanelCreateBurgerMachine01", "Panel-CreateCash", at("HamburgerMachine-01")),
        panel("Panel-CreateCash", "Panel-Horizontal", "Cash-01", 100, 2, "PanelCreateCash", "Cash-01",
              at("Cash-01")),
    ]


def layout(map_name):
    if map_name == "HospitalScene":
        return HOSPITAL_PANELS, HOSPITAL_SIGNS
    return short_start(map_name), []


def money_scale(map_index):
    return [1, 3, 9][map_index]


def panel_rows(map_index, panels, signs):
    rows = []
    for i, p in enumerate(panels):
        rows.append({
            "ID": i * 2 + 1,
            "Name": p["name"],
            "InstantiateType": p["template"],
            "IsActive": i == 0,
            "IsDestroy": False,
            "Pos": {"x": p["pos"][0], "y": p["pos"][1]},
            "ConstMoney": str(p["price"] * money_scale(map_index)),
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


def furniture_rows(panels, signs):
    rows = []

    def add(row_id, name, active, pos):
        rows.append({"ID": row_id, "Name": name, "IsActive": "1" if active else "0", "IsDestroy": "0",
                     "PosX": str(pos[0]), "PosY": str(pos[1]), "StartMoney": "0"})

    for i, p in enumerate(panels):
        add(i * 2 + 1, p["name"], i == 0, p["pos"])
        if p["builds"] and p["builds"] != "CounterUpgrade":
            add(i * 2 + 2, p["builds"], False, HOSPITAL_FURNITURE[p["builds"]])
    base = len(panels) * 2
    for i, (name, _text, pos) in enumerate(signs):
        add(base + i + 1, name, False, pos)
    # The pile a new restaurant starts with; collecting it opens the first panel and removes it for good.
    add(base + len(signs) + 1, "InitMoney", True, INIT_MONEY)
    return rows


def check(map_name, panels, signs):
    """Every piece on the floor, clear of the queue strip and of its neighbours; the chain reaches every panel."""
    placed = [(p["builds"], HOSPITAL_FURNITURE[p["builds"]]) for p in panels
              if p["builds"] and p["builds"] != "CounterUpgrade"]
    for name, (x, y) in placed + [(p["name"], p["pos"]) for p in panels] + [(s[0], s[2]) for s in signs]:
        assert FLOOR[0] <= x <= FLOOR[1] and FLOOR[2] <= y <= FLOOR[3], (map_name, name)
    for i, (a, pa) in enumerate(placed):
        for b, pb in placed[i + 1:]:
            assert math.dist(pa, pb) >= MIN_GAP, (map_name, a, b)
        assert not (pa[0] > 1.0 and -1.0 < pa[1] < 0.0), (map_name, a, "stands in the queue")
    names = {p["name"] for p in panels}
    for p in panels:
        assert p["next"] == "" or p["next"] in names or p["next"] == p["builds"] or \
            p["next"] in HOSPITAL_FURNITURE, (map_name, p["name"], p["next"])


def write(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for index, name in enumerate(MAPS):
        panels, signs = layout(name)
        check(name, panels, signs)
        write(os.path.join(args.out, name + "_PanelsDataDetailsProperty.json"), panel_rows(index, panels, signs))
        write(os.path.join(args.out, name + "_FurnitureDataDetailsProperty.json"), furniture_rows(panels, signs))


if __name__ == "__main__":
    main()
