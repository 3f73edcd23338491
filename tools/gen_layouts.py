#!/usr/bin/env python3
"""Writes the starter layout tables of the three restaurant maps to assets/Resources/ExcelConfig/.

For each map: <Map>_PanelsDataDetailsProperty.json (the build panels and what they create) and
<Map>_FurnitureDataDetailsProperty.json (every placed object: the panels and the furniture they build, with its
position and whether it stands yet). A fresh map shows its door panel; each paid panel reveals the next.

Usage: tools/gen_layouts.py [--out DIR]. Deterministic; standard library only.
"""

import argparse
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "ExcelConfig")

MAPS = ["HospitalScene", "HamburgerScene", "FactoryScene"]

# (panel name, template, object it builds, price, stars, look-at kind, object position)
STEPS = [
    ("Panel-CreateDoor", "Panel-Horizontal", "Door-01", 50, 1, "PanelCreateDoor", (0.0, -4.0)),
    ("Panel-CreateCash", "Panel-Horizontal", "Cash-01", 100, 2, "PanelCreateCash", (-1.5, 1.5)),
    ("Panel-CreateBurgerMachine01", "Panel-Vertical", "HamburgerMachine-01", 150, 2, "PanelCreateBurgerMachine01",
     (-1.5, 3.0)),
    ("Panel-CreateTable01", "Panel-Horizontal", "TableTwo-01", 100, 1, "PanelCreateTable01", (1.5, -1.0)),
]


def above(pos):
    """Where an object's build panel stands: just in front of it, to one decimal."""
    return (pos[0], round(pos[1] + 0.8, 1))


def money_scale(map_index):
    return [1, 3, 9][map_index]


def panels(map_index):
    rows = []
    for i, (name, template, builds, price, stars, look_at, pos) in enumerate(STEPS):
        rows.append({
            "ID": i * 2 + 1,
            "Name": name,
            "InstantiateType": template,
            "IsActive": i == 0,
            "IsDestroy": False,
            "Pos": {"x": above(pos)[0], "y": above(pos)[1]},
            "ConstMoney": str(price * money_scale(map_index)),
            "StartMoney": 0,
            "NeedCreateObjName": builds,
            "IsAddStartCount": "1",
            "AddStartCount": str(stars),
            "IsLookAt": "1" if i + 1 < len(STEPS) else "0",
            "LookAtStatus": look_at,
            "LookAtObjName": STEPS[i + 1][0] if i + 1 < len(STEPS) else "",
            "UpgradeType": "",
            "UpgradeTypeIndex": "",
        })
    return rows


def furniture():
    rows = []
    for i, (name, _template, builds, _price, _stars, _look_at, pos) in enumerate(STEPS):
        rows.append({"ID": i * 2 + 1, "Name": name, "IsActive": "1" if i == 0 else "0", "IsDestroy": "0",
                     "PosX": str(above(pos)[0]), "PosY": str(above(pos)[1]), "StartMoney": "0"})
        rows.append({"ID": i * 2 + 2, "Name": builds, "IsActive": "0", "IsDestroy": "0", "PosX": str(pos[0]),
                     "PosY": str(pos[1]), "StartMoney": "0"})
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
    for index, name in enumerate(MAPS):
        write(os.path.join(args.out, name + "_PanelsDataDetailsProperty.json"), panels(index))
        write(os.path.join(args.out, name + "_FurnitureDataDetailsProperty.json"), furniture())


if __name__ == "__main__":
    main()
