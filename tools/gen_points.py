#!/usr/bin/env python3
"""Writes the twelve carry-layout tables to assets/Resources/ExcelConfig/Point_<Scene>_<Vehicle>.json.

Each table has one row per skin index (0-17: the player's skins, customers 14 and 15, waiters 17). A row places the
bottom item of each kind ("x|y", local to the character's carry point); the stack grows upward from there. Riders sit
higher, so items ride higher on the wheel, the car and the duck.

Usage: tools/gen_points.py [--out DIR]. Deterministic; standard library only.
"""

import argparse
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "ExcelConfig")

SCENES = ["Hospital", "Hamburger", "Factory"]
VEHICLES = [("NoVehicle", 0.0), ("WheelVehicle", 0.15), ("CarVehicle", 0.25), ("DuckVehicle", 0.35)]
ROWS = 18
# Kind column -> (x, y) of the bottom item for a character on foot.
KINDS = {"Burger": (0.0, 0.45), "GarBage": (0.0, 0.4), "PackBox": (0.0, 0.42), "IceCream": (0.0, 0.5)}


def cell(x, y):
    return "{:.2f}|{:.2f}".format(x, y)


def rows(lift):
    out = []
    for skin in range(ROWS):
        # Customers and waiters carry a little lower than the player.
        drop = 0.05 if skin >= 14 else 0.0
        row = {"SkinID": str(skin)}
        for kind, (x, y) in KINDS.items():
            row[kind] = cell(x, y + lift - drop)
        out.append(row)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for scene in SCENES:
        for vehicle, lift in VEHICLES:
            path = os.path.join(args.out, "Point_{}_{}.json".format(scene, vehicle))
            with open(path, "w", encoding="utf-8") as f:
                json.dump(rows(lift), f, indent=1)
                f.write("\n")


if __name__ == "__main__":
    main()
