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
import heapq
import json
import math
import os

import gen_layouts as layouts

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


class Floor:
    """The floor of one map with the given pieces standing, as a grid the long run plans walks on.

    Planning around everything the run will build keeps a walk valid whatever stands yet; a margin beyond the
    walker's radius leaves room for the player's drift between re-homings."""

    CELL = 0.1
    MARGIN = 0.1

    def __init__(self, at, avoid=()):
        x0, x1, y0, y1 = layouts.FLOOR
        self.x0, self.y0 = x0, y0
        self.nx = int(round((x1 - x0) / self.CELL)) + 1
        self.ny = int(round((y1 - y0) / self.CELL)) + 1
        keep = RADIUS + self.MARGIN
        boxes = [b for b in (layouts.footprint(name, p) for name, p in at.items()) if b]
        boxes = [(a - keep, b + keep, c - keep, d + keep) for a, b, c, d in boxes] + list(avoid)
        self.free = set()
        for i in range(self.nx):
            x = x0 + i * self.CELL
            for j in range(self.ny):
                y = y0 + j * self.CELL
                if x0 + keep <= x <= x1 - keep and y0 + keep <= y <= y1 - keep and \
                        not any(a < x < b and c < y < d for a, b, c, d in boxes):
                    self.free.add((i, j))

    def cell(self, p):
        return (int(round((p[0] - self.x0) / self.CELL)), int(round((p[1] - self.y0) / self.CELL)))

    def point(self, c):
        return (round(self.x0 + c[0] * self.CELL, 3), round(self.y0 + c[1] * self.CELL, 3))

    def nearest_free(self, p):
        c = self.cell(p)
        return self.point(min(self.free, key=lambda f: (f[0] - c[0]) ** 2 + (f[1] - c[1]) ** 2))

    def sees(self, a, b):
        n = max(2, int(math.hypot(b[0] - a[0], b[1] - a[1]) / (self.CELL / 2)))
        return all(self.cell((a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n)) in self.free
                   for k in range(n + 1))

    def route(self, a, b):
        """Waypoints from free point `a` to free point `b` along free cells (A*, then straightened)."""
        start, goal = self.cell(a), self.cell(b)
        if start not in self.free or goal not in self.free:
            raise SystemExit("no free floor at {} or {}".format(a, b))
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1)]
        came = {start: None}
        cost = {start: 0.0}
        todo = [(0.0, start)]
        while todo:
            _, c = heapq.heappop(todo)
            if c == goal:
                break
            for dx, dy in steps:
                n = (c[0] + dx, c[1] + dy)
                if n not in self.free:
                    continue
                g = cost[c] + math.hypot(dx, dy)
                if g < cost.get(n, 1e18):
                    cost[n] = g
                    came[n] = c
                    heapq.heappush(todo, (g + math.hypot(goal[0] - n[0], goal[1] - n[1]), n))
        if goal not in came:
            raise SystemExit("no way from {} to {}".format(a, b))
        cells = []
        c = goal
        while c is not None:
            cells.append(c)
            c = came[c]
        cells.reverse()
        points = [a] + [self.point(c) for c in cells[1:-1]] + [b]
        legs = []
        here = a
        k = 0
        while here != b:
            far = k + 1
            while far + 1 < len(points) and self.sees(here, points[far + 1]):
                far += 1
            legs.append(points[far])
            here = points[far]
            k = far
        return legs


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


def read_panels(map_name):
    with open(os.path.join(LAYOUTS, map_name + "_PanelsDataDetailsProperty.json"), encoding="utf-8") as f:
        return json.load(f)


def panel_chain(rows):
    """The build panels in the order the guided start reveals them: each step's next panel, else the next row."""
    by_name = {r["Name"]: r for r in rows if r["InstantiateType"] != "Panel-UnLock"}
    order = [r["Name"] for r in rows if r["Name"] in by_name]
    chain = [order[0]]
    while True:
        nxt = by_name[chain[-1]]["LookAtObjName"]
        if nxt not in by_name or nxt in chain:
            nxt = next((n for n in order if n not in chain), None)
        if nxt is None:
            return [by_name[n] for n in chain]
        chain.append(nxt)


# The bottom-left corner of the room: a walk held long toward it ends there whatever the drift, so the long run
# starts every errand from it.
HOME = (-7.2, -5.2)
HOME_NEAR = (-7.0, -5.0)
PUSH_HOME = 1.0      # seconds held toward the corner beyond the planned walk


def triggers_to_avoid(at):
    """The triggers a walk passing by must not touch: the machines' pickups and the desks' put-downs (a player who
    takes burgers nobody needs cannot serve) and the offices' areas (they open their panels). Errands that want one
    walk onto it on purpose."""
    boxes = []
    for name, (x, y) in at.items():
        kind = layouts.kind_of(name)
        for who, (sx, sy), half in layouts.spots(name, (x, y)) if kind in layouts.SPOTS else []:
            if who in ("pickup", "put-down", "office area") and half:
                # The player's trigger and room for drift; an open office panel holds the stick.
                grow = 0.3 + (0.35 if who == "office area" else 0.05)
                boxes.append((sx - half[0] - grow, sx + half[0] + grow, sy - half[1] - grow, sy + half[1] + grow))
    return boxes


class Restaurant:
    """The long run's errands in one restaurant, each from the home corner and back to it."""

    def __init__(self, w, map_name, last_panel):
        self.w = w
        self.at = read_layout(map_name)
        self.rows = read_panels(map_name)
        self.chain = panel_chain(self.rows)
        self.chain = self.chain[:[r["Name"] for r in self.chain].index(last_panel) + 1]
        # Walks go around every piece the run builds, whether it stands yet or not.
        pieces = {r["NeedCreateObjName"] for r in self.chain}
        standing = {name: p for name, p in self.at.items() if name in pieces}
        self.floor = Floor(standing, avoid=triggers_to_avoid(standing))
        self.built = set()
        self.rounds = 0

    def off(self, name, d):
        return (self.at[name][0] + d[0], self.at[name][1] + d[1])

    def go(self, goal, wait, note):
        start = self.w.pos if self.w.pos in self._free_points() else self.floor.nearest_free(self.w.pos)
        self.w.pos = start
        goal_free = self.floor.nearest_free(goal)
        legs = self.floor.route(start, goal_free) if start != goal_free else []
        via = legs[:-1] if goal == goal_free else legs
        self.w.walk(goal, wait, note, via=via)

    def _free_points(self):
        c = self.floor.cell(self.w.pos)
        return [self.w.pos] if c in self.floor.free and self.floor.point(c) == self.w.pos else []

    def home(self):
        self.go(HOME_NEAR, 0.0, "back to the corner")
        far = (HOME[0] - 3 * PUSH_HOME, HOME[1] - 3 * PUSH_HOME)
        self.w.pos = HOME_NEAR
        self.w.walk(far, 0.5, "pushed into the corner")
        self.w.pos = HOME

    def tap(self, point, note, wait=0.6):
        self.w.comment(note)
        self.w.lines.append("{:.3f} tap {} {}".format(self.w.t, *point))
        self.w.t += wait

    def builds(self, name):
        return next(r for r in self.rows if r["Name"] == name)["NeedCreateObjName"]

    def panel_at(self, name):
        row = next(r for r in self.rows if r["Name"] == name)
        return (float(row["Pos"]["x"]), float(row["Pos"]["y"])), PANEL_HALF[row["InstantiateType"]]

    def visit(self, name, wait, note):
        """Stands on the edge of panel `name` for `wait` seconds (paying what the purse holds), then steps back off it
        and takes whatever a payment opened. The edge, not the middle: once the piece stands there, the same visit
        only brushes it."""
        (cx, cy), (hx, hy) = self.panel_at(name)
        near = self.floor.nearest_free((cx, cy))
        dx, dy = near[0] - cx, near[1] - cy
        if self.builds(name).startswith("Office"):
            # From straight below, clear of the other office's area.
            near = self.floor.nearest_free((cx, cy - 1.7))
            stand = (cx, cy - hy - EDGE)
        elif math.hypot(dx, dy) < Floor.CELL:
            # On open floor (an area's panel, an upgrade's): its middle.
            stand = near
        elif abs(dx) * hy > abs(dy) * hx:
            stand = (cx + math.copysign(hx + EDGE, dx), cy)
        else:
            stand = (cx, cy + math.copysign(hy + EDGE, dy))
        self.go(near, 0.0, "toward " + name)
        self.w.walk(stand, wait, note)
        self.w.walk(near, 0.0, "off " + name)
        self.take_panels()

    def take_panels(self):
        """The level-up panel a payment may have opened: its reward taken (a tap there on the bare floor does
        nothing)."""
        self.tap(LEVEL_UP_GET, "the level-up panel's reward, if one opened", 2.0)
        self.tap(LEVEL_UP_GET, "and once more if the first was too early", 0.6)


# Half sizes of the panels' triggers by template, and how far inside an edge the player stands to pay.
PANEL_HALF = {"Panel-Horizontal": (0.8, 0.5), "Panel-Vertical": (0.5, 0.8), "Panel-NewZone": (1.0, 1.0),
              "Panel-UnLock": (0.7, 0.5)}
EDGE = 0.15
# Screen points (540 x 960, top-left origin) of the HUD's panels.
# The level-up panel's button, at a point clear of the office panels' rows.
LEVEL_UP_GET = (210, 605)
OFFICE_ROW_MONEY = [(285, 380), (285, 510), (285, 640)]
OFFICE_CLOSE = (474, 266)


def hand_round(r, panel, tables, wait_on_panel=2.0):
    """One round by hand: the tables' garbage (and money) into the bin, with `burgers` a load from the first machine
    to the desk, the queue served, the desk's money collected and the purse paid onto `panel`. The tables are cleared
    first, so the customers served in the round before have eaten; the seats, not the burgers, keep the pace, so every
    other round takes a load."""
    r.rounds += 1
    burgers = r.rounds % 2 == 1
    for table in tables:
        r.go(r.off(table, (0, -1.1)), 0.6, "clear " + table)
    r.go(r.bin_spot, 0.6, "throw the garbage away")
    beside = r.off("Cash-01", (1.4, 0))[0]
    corridor = (r.at["Cash-01"][1] + r.at["HamburgerMachine-01"][1]) / 2
    if burgers:
        r.go((beside, corridor), 2.0, "take burgers from the machine")
        r.w.walk(r.off("Cash-01", (PUT_DOWN[0], corridor - r.at["Cash-01"][1])), 1.0, "hand them to the desk")
        r.w.walk(r.off("Cash-01", SERVE), 6.0, "serve the queue")
    else:
        r.go(r.off("Cash-01", SERVE), 6.0, "serve the queue")
    r.go(r.off("Cash-01", DESK_MONEY), 1.0, "collect the desk's money")
    if panel:
        r.visit(panel, wait_on_panel, "pay what the purse holds on " + panel)
    r.home()


def staff_office(r, name):
    """Pays the staff office's build panel standing on its lower edge: the office then stands on the player, and
    its panel opens at once. The first hire is free; the first close, with the panel's button, ends its first-use
    mode and starts a camera visit, and uncovers the level-up panel the office's stars opened."""
    x, y = r.at[name]
    # A little below the panel's edge: a walk that ends past its mark would leave the player inside the office's
    # footprint, from which it is pushed out along the wall.
    stand = (x, y - PANEL_HALF["Panel-Horizontal"][1] - EDGE - 0.05)
    r.go(r.floor.nearest_free((x, y - 1.7)), 0.0, "toward " + name)
    r.w.walk(stand, 7.0, "pay the office's panel")
    r.tap(OFFICE_ROW_MONEY[0], "hire the first waiter", 1.0)
    r.tap(OFFICE_CLOSE, "close the office's panel", 8.0)
    r.take_panels()
    r.w.walk((x, y - 2.0), 0.0, "out of the office")
    r.home()


def staff_round(r, panel, wait_on_panel=2.0):
    """A round once waiters run the floor: the desk's money collected and paid onto `panel` (none: kept), and
    whatever garbage the walk picked up thrown away."""
    r.go(r.off("Cash-01", DESK_MONEY), 1.0, "collect the desk's money")
    if panel:
        r.visit(panel, wait_on_panel, "pay what the purse holds on " + panel)
    r.go(r.bin_spot, 0.6, "throw away what the walk picked up")
    r.home()


class Purse:
    """What the script expects the player to hold: a round earns `per_round`; panels take what it holds."""

    def __init__(self):
        self.money = 0.0

    def earn(self, amount):
        self.money += amount

    def pay(self, price):
        paid = min(self.money, price)
        self.money -= paid
        return paid


# What a round earns, by the number of tables standing: cautious figures from playing the run.
HAND_ROUND = 7
STAFF_ROUND_PER_TABLE = 5
SAFETY = 1.6
# How far along the hospital's chain the run plays. Beyond it the open-loop walks lose the player: pick-ups on the
# floor change the walking speed and the offices' areas, once they stand, hold the stick.
LAST_PANEL = "Panel-CreateDistrict"


def long_run():
    lines = ["# a new player's long run from a fresh data dir, as pointer gestures.",
             "# Written by tools/gen_play_script.py from the layout tables; do not edit by hand.",
             "2.5 tap 270 720"]
    w = Walker(lines, 9.0, START)
    hospital = Restaurant(w, "HospitalScene", LAST_PANEL)
    hospital.bin_spot = (6.5, -4.7)
    play_first_day(w, hospital.at, "hospital", "Panel-CreateTableTwo01")
    w.t += 5
    hospital.home()
    chain = hospital.chain[4:]
    purse = Purse()
    tables = ["TableTwo-01"]
    for row in chain:
        name, builds = row["Name"], row["NeedCreateObjName"]
        price = int(row["ConstMoney"]) * SAFETY
        waiters = "OfficeHR" in hospital.built
        if builds.startswith("Office"):
            # Paid in one visit (a second would walk into the office's area, whose panel holds the stick): the
            # purse fills first.
            while purse.money < price * 1.5:
                purse.earn((STAFF_ROUND_PER_TABLE if waiters else HAND_ROUND) * len(tables))
                if waiters:
                    staff_round(hospital, None)
                else:
                    hand_round(hospital, None, tables)
            purse.pay(price)
            if builds == "OfficeHR":
                staff_office(hospital, builds)
            else:
                hospital.visit(name, 4.0, "pay " + name + " in one go")
                hospital.home()
        else:
            left = price
            while left > 0:
                purse.earn((STAFF_ROUND_PER_TABLE if waiters else HAND_ROUND) * len(tables))
                left -= purse.pay(left)
                if waiters:
                    staff_round(hospital, name)
                else:
                    hand_round(hospital, name, tables + [t for t in ("TableTwo-02",) if t not in tables])
        hospital.built.add(builds)
        if builds.startswith("Table"):
            tables.append(builds)
    # The waiter runs the floor a while; the purse fills.
    for _ in range(4):
        staff_round(hospital, None)
    lines.append("# the end of the run: {:.1f} s".format(w.t))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for map_name, title, first_table in MAPS:
        with open(os.path.join(args.out, title + "_first_day.input"), "w", encoding="utf-8") as f:
            f.write("\n".join(first_day(map_name, title, first_table)) + "\n")
    with open(os.path.join(args.out, "long_run.input"), "w", encoding="utf-8") as f:
        f.write("\n".join(long_run()) + "\n")


if __name__ == "__main__":
    main()
