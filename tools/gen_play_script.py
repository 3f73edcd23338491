#!/usr/bin/env python3
"""Writes tests/scripts/hospital_first_day.input: a new player's first day in the hospital, as pointer gestures.

From the start menu into the hospital, then walks (press on the joystick area, hold the knob toward the goal for as
long as the walk takes at the player's speed, release) to the starting money, onto the first four build panels in
turn (waiting while each is paid and the camera shows the next), to the machine, the desk, the serving spot and the
desk's money. Positions come from the hospital's layout table and the furniture templates' offsets.

Usage: tools/gen_play_script.py [--out FILE]. Deterministic; standard library only.
"""

import argparse
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYOUT = os.path.join(ROOT, "assets", "Resources", "ExcelConfig", "HospitalScene_FurnitureDataDetailsProperty.json")
DEFAULT_OUT = os.path.join(ROOT, "tests", "scripts", "hospital_first_day.input")

SPEED = 3.0           # the player's walking speed, world units per second
PRESS = (270, 700)    # a point of the joystick area clear of the HUD's buttons (screen pixels, top-left origin)
PUSH = 60             # knob travel in pixels, beyond the stick's limit so the player walks at full speed
START = (0.0, -2.5)   # where a new player stands
# Template offsets from a piece's position.
PICKUP = (0.0, -1.0)      # the machine's pickup trigger
PUT_DOWN = (0.0, 1.2)     # the desk's put-down trigger
SERVE = (0.0, 2.1)        # the desk's serving spot
DESK_MONEY = (1.5, 0.0)   # the desk's money pile


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    with open(LAYOUT, encoding="utf-8") as f:
        at = {row["Name"]: (float(row["PosX"]), float(row["PosY"])) for row in json.load(f)}

    def off(name, d):
        return (at[name][0] + d[0], at[name][1] + d[1])

    lines = ["# " + __doc__.splitlines()[0].split(": ", 1)[1],
             "# Written by tools/gen_play_script.py from the hospital's layout; do not edit by hand.",
             "2.5 tap 270 720"]
    t = 9.0
    pos = START

    def walk(goal, then_wait, note):
        nonlocal t, pos
        dx, dy = goal[0] - pos[0], goal[1] - pos[1]
        dist = math.hypot(dx, dy)
        if dist > 1e-6:
            # Screen y grows downward.
            kx, ky = round(PRESS[0] + PUSH * dx / dist), round(PRESS[1] - PUSH * dy / dist)
            hold = dist / SPEED + 2 / 60
            lines.append("# {} ({:.2f}, {:.2f})".format(note, goal[0], goal[1]))
            lines.append("{:.3f} down {} {}".format(t, *PRESS))
            lines.append("{:.3f} move {} {}".format(t + 1 / 60, kx, ky))
            lines.append("{:.3f} up {} {}".format(t + hold, kx, ky))
            t += hold
        pos = goal
        t += then_wait

    walk(at["InitMoney"], 1.0, "the starting money")
    walk(at["Panel-CreateDoor"], 11.0, "pay the door's panel, then the door's camera visit")
    walk(at["Panel-CreateTableTwo01"], 7.0, "pay the first table")
    walk(at["Panel-CreateBurgerMachine01"], 9.0, "pay the machine")
    walk(at["Panel-CreateCash"], 8.0, "pay the desk")
    walk(off("HamburgerMachine-01", PICKUP), 10.0, "take burgers from the machine")
    walk(off("Cash-01", PUT_DOWN), 2.0, "hand them to the desk")
    walk(off("Cash-01", SERVE), 25.0, "serve the first customers")
    walk(off("Cash-01", DESK_MONEY), 2.0, "collect the desk's money")
    lines.append("# the end of the day: {:.1f} s".format(t))

    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
