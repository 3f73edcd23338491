#!/usr/bin/env python3
"""Writes tests/scripts/<map>_first_day.input: a new player's first day in each restaurant, as pointer gestures.

From the start menu into the remembered restaurant (a fresh game's is the hospital; the burger bar's and the
factory's scripts start from a data dir whose last restaurant is that one, reached through the map), then walks (press on the joystick area, hold the knob toward the goal for as
long as the walk takes at the player's speed, release) to the starting money, onto the first four build panels in
turn (waiting while each is paid and the camera shows the next), to the machine, the desk, the serving spot and the
desk's money. Positions come from the hospital's layout table and the furniture templates' offsets; walls and built
furniture stop the player, so the walks go around what stands (the script refuses to write a walk into a piece).

Usage: tools/gen_play_script.py [--out DIR]. Deterministic; standard library only.
"""

import argparse
import json
import math
import os


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYOUTS = os.path.join(ROOT, "assets", "Resources", "ExcelConfig")
DEFAULT_OUT = os.path.join(ROOT, "tests", "scripts")
# Map name, script name, the first table's panel.
MAPS = [("HospitalScene", "hospital", "Panel-CreateTableTwo01"), ("HamburgerScene", "hamburger", "Panel-CreateTable01"),
        ("FactoryScene", "factory", "Panel-CreateTableTwo01")]

SPEED = 3.0           # the player's walking speed, world units per second
PRESS = (270, 700)    # a point of the joystick area clear of the HUD's buttons (screen pixels, top-left origin)
PUSH = 60             # knob travel in pixels, beyond the stick's limit so the player walks at full speed
START = (0.0, -2.5)   # where a new player stands
# Template offsets from a piece's position.
PICKUP = (0.0, -1.0)      # the machine's pickup trigger
PUT_DOWN = (0.0, 1.2)     # the desk's put-down trigger
SERVE = (0.0, 2.1)        # the desk's serving spot
DESK_MONEY = (1.5, 0.0)   # the desk's money pile
# Footprints the floor's navigation carves for the furniture templates, and the player's radius on that floor.
MACHINE = (1.0, 0.9)
DESK = (1.6, 0.9)
TABLE = (0.9, 0.8)
RADIUS = 0.3


class Walker:
    """A script being written: the time of its next event, where the player stands and the pieces built so far."""

    def __init__(self, lines, t, pos):
        self.lines = lines
        self.t = t
        self.pos = pos
        self.built = []  # footprints standing so far, as (centre, half size) kept clear by the player's radius

    @staticmethod
    def inside(p, box):
        (cx, cy), (hx, hy) = box
        return abs(p[0] - cx) < hx and abs(p[1] - cy) < hy

    def step_out(self, p):
        # A piece built on top of the player: its first step starts from the nearest point of the floor.
        for box in self.built:
            if self.inside(p, box):
                (cx, cy), (hx, hy) = box
                exits = [(hx - abs(p[0] - cx), (cx + math.copysign(hx, p[0] - cx), p[1])),
                         (hy - abs(p[1] - cy), (p[0], cy + math.copysign(hy, p[1] - cy)))]
                return min(exits)[1]
        return p

    def clear(self, a, b):
        for k in range(1, 101):
            p = (a[0] + (b[0] - a[0]) * k / 100, a[1] + (b[1] - a[1]) * k / 100)
            for box in self.built:
                if self.inside(p, box):
                    raise SystemExit("the walk ({:.2f}, {:.2f}) -> ({:.2f}, {:.2f}) runs into a piece at {}; add a "
                                     "waypoint".format(a[0], a[1], b[0], b[1], box[0]))

    def comment(self, text):
        self.lines.append("# " + text)

    def walk(self, goal, then_wait, note, via=(), builds=None):
        """Holds the stick toward each waypoint in turn, then toward `goal`; `builds` is the piece paid there."""
        self.pos = self.step_out(self.pos)
        self.lines.append("# {} ({:.2f}, {:.2f})".format(note, goal[0], goal[1]))
        self.lines.append("{:.3f} down {} {}".format(self.t, *PRESS))
        self.t += 1 / 60
        for leg in list(via) + [goal]:
            self.clear(self.pos, leg)
            dx, dy = leg[0] - self.pos[0], leg[1] - self.pos[1]
            dist = math.hypot(dx, dy)
            if dist < 1e-6:
                continue
            self.lines.append("{:.3f} move {} {}".format(self.t, *knob(dx, dy)))
            self.t += dist / SPEED
            self.pos = leg
        self.t += 1 / 60
        self.lines.append("{:.3f} up {} {}".format(self.t, *PRESS))
        if builds:
            self.built.append(builds)
        self.t += then_wait


def knob(dx, dy):
    # Screen y grows downward.
    dist = math.hypot(dx, dy)
    return round(PRESS[0] + PUSH * dx / dist), round(PRESS[1] - PUSH * dy / dist)


def read_layout(map_name):
    with open(os.path.join(LAYOUTS, map_name + "_FurnitureDataDetailsProperty.json"), encoding="utf-8") as f:
        return {row["Name"]: (float(row["PosX"]), float(row["PosY"])) for row in json.load(f)}


def first_day(map_name, title, first_table):
    at = read_layout(map_name)
    place = {"hospital": "the hospital", "hamburger": "the burger bar", "factory": "the factory"}[title]
    lines = ["# a new player's first day in {}, as pointer gestures.".format(place),
             "# Written by tools/gen_play_script.py from {}'s layout; do not edit by hand.".format(
                 "the hospital" if title == "hospital" else place),
             "2.5 tap 270 720"]
    w = Walker(lines, 9.0, START)
    play_first_day(w, at, title, first_table)
    lines.append("# the end of the day: {:.1f} s".format(w.t))
    return lines


def play_first_day(w, at, title, first_table):
    """The door, the first table, the machine and the desk paid, then the first customers served by hand."""
    walk = w.walk

    def off(name, d):
        return (at[name][0] + d[0], at[name][1] + d[1])

    def piece(name, footprint):
        # The footprint of the piece's template, grown by the player's radius.
        return (at[name], (footprint[0] / 2 + RADIUS, footprint[1] / 2 + RADIUS))

    # Each panel is paid standing on it but inside the footprint of what it builds, near the side the player then
    # leaves by, so the step out of the new piece goes that way.
    walk(at["InitMoney"], 1.0, "the starting money")
    walk(at["Panel-CreateDoor"], 11.0, "pay the door's panel, then the door's camera visit")
    walk(off(first_table, (0.45, 0)), 7.0, "pay the first table",
         builds=piece("TableTwo-01", TABLE))
    walk(off("Panel-CreateBurgerMachine01", (0, -0.5)), 9.0, "pay the machine",
         builds=piece("HamburgerMachine-01", MACHINE))
    walk(off("Panel-CreateCash", (0, -0.4)), 8.0, "pay the desk", builds=piece("Cash-01", DESK))
    if title == "factory":
        # The desk stands high with its machine to the right: burgers go round the desk's right end, up the gap
        # between desk and machine to the desk's back.
        gap = (at["Cash-01"][0] + DESK[0] / 2 + at["HamburgerMachine-01"][0] - MACHINE[0] / 2) / 2
        pickup = off("HamburgerMachine-01", PICKUP)
        below = at["Cash-01"][1] - DESK[1] / 2 - RADIUS
        walk(pickup, 10.0, "take burgers from the machine", via=[(gap, below), (gap, pickup[1])])
        back = off("Cash-01", PUT_DOWN)
        walk(back, 2.0, "hand them to the desk", via=[(gap, pickup[1]), (gap, back[1])])
        walk(off("Cash-01", SERVE), 25.0, "serve the first customers")
        walk(off("Cash-01", DESK_MONEY), 2.0, "collect the desk's money",
             via=[(gap, off("Cash-01", SERVE)[1]), (gap, at["Cash-01"][1])])
    else:
        # Around the desk's right end, between the desk and the machine.
        beside = off("Cash-01", (1.4, 0))[0]
        corridor = (at["Cash-01"][1] + at["HamburgerMachine-01"][1]) / 2
        walk((beside, corridor), 10.0, "take burgers from the machine", via=[(beside, at["Cash-01"][1] - 0.75)])
        walk(off("Cash-01", (PUT_DOWN[0], corridor - at["Cash-01"][1])), 2.0, "hand them to the desk")
        # The burger bar serves only facing right: the last step onto the spot goes that way.
        serve_via = [off("Cash-01", (SERVE[0] - 0.4, SERVE[1]))] if title == "hamburger" else []
        walk(off("Cash-01", SERVE), 25.0, "serve the first customers", via=serve_via)
        walk(off("Cash-01", DESK_MONEY), 2.0, "collect the desk's money",
             via=[(at["Cash-01"][0], corridor), (beside, corridor)])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for map_name, title, first_table in MAPS:
        with open(os.path.join(args.out, title + "_first_day.input"), "w", encoding="utf-8") as f:
            f.write("\n".join(first_day(map_name, title, first_table)) + "\n")


if __name__ == "__main__":
    main()
