#!/usr/bin/env python3
"""Writes chapter five (scenes 54 to 68): the pictures under
assets/art/room54 .. room68, the scene files assets/scenes/54.yaml ..
68.yaml, and the chapter's lines of assets/Language.txt (ids 5001..5999)
and assets/Property.txt (5028..5099). Run from the project folder:

    python3 tools/chapter5_rooms/make_rooms.py

The files it writes are the ones the game reads; edit the room tables here
and run it again rather than editing the output."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import pictures  # noqa: E402
import texts  # noqa: E402
from rooms import Room  # noqa: E402
from set_pieces import fight_scene, ending_scene, MACHINE_ANIM  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ICON = "art/items/icons/{}.svg"

# Modes of a condition: 0 equal, 1 greater, -1 less.
EQ, GT, LT = 0, 1, -1


def take(r, name, x, y, w, h, sprite, entry, carried, text_id, cond=None, scale=None):
    r.say(name, text_id)
    act = r.act(f"take_{name}", say=name, changes=[(entry, carried, EQ)], sfx="pickup")
    r.spot(name, x, y, w, h, act, tip="Take", sprite=sprite, cond=cond or (entry, 0, EQ), scale=scale)


def look(r, name, x, y, w, h, text_id, cond=None, sprite=None, near=None, tip="Check"):
    r.say(name, text_id)
    r.spot(name, x, y, w, h, r.act(f"look_{name}", say=name), tip=tip, cond=cond, sprite=sprite, near=near)


def go(r, name, x, y, w, h, scene, door, cond=None, near=None, tip="Door", changes=()):
    act = r.act(f"go_{name}", go=(scene, door), sfx="door", changes=changes)
    r.spot(name, x, y, w, h, act, tip=tip, cond=cond, near=near)


def fit(r, name, x, y, w, h, entry, before, used, near):
    """A thing the carried item (entry at 1) fits: looked at before the item is
    carried (`before`: name and text id), and used with it (`used`), which
    sets the entry to 2."""
    look(r, before[0], x, y, w, h, before[1], cond=(entry, 1, LT), near=near)
    r.say(used[0], used[1])
    r.spot(name, x, y, w, h, r.act(used[0], say=used[0], changes=[(entry, 2, EQ)], sfx="switch"), tip="Use",
           cond=(entry, 1, EQ), near=near)


def arrival_line(r, name, entry, text_id, changes=()):
    """Said once, the first time the cat arrives (the entry goes from 0 to 1)."""
    r.say(name, text_id)
    r.act(name, say=name, changes=[(entry, 1, EQ), *changes], wait=0.5)
    r.state(f"acts/{name}", (entry, 0, EQ))


def room54():
    r = Room("54", """Room 54, the flooded cellar under the Magpie's tower: the cat arrives from
the control room (53) down the flooded stairs, which stay behind it. Bubbles
rise from the floor; each pop counts in entry 239 (trophy 12 above 9). The
ramp on the right leads up to the stair hall (55).""", "room54")
    r.door(1, -5.6, -3.0)
    r.door(2, 6.4, -3.2, left=True)
    r.prop("barrels", -2.6, 0.1, "art/room54/barrels.svg")
    r.wall("barrels", -2.6, -1.25, 3.8, 0.9)
    arrival_line(r, "intro", 213, 5001)
    look(r, "stairs", -7.4, 0.6, 2.4, 2.4, 5003, near=(-7.7, -2.2, 1.6, 2.2))
    look(r, "oil", -2.6, 0.3, 3.6, 2.8, 5004, near=(-2.6, -2.4, 3.0, 2.0))
    r.say("pop", 5002)
    for i, (x, y) in enumerate(((0.8, -1.5), (2.8, -2.4), (4.6, -1.3))):
        act = r.act(f"pop{i}", say="pop", changes=[(239, 1, GT)], sfx="click", hide=f"bubble{i}", wait=2.5)
        r.spot(f"bubble{i}", x, y, 0.8, 0.8, act, tip="Use", sprite="art/room54/bubble.svg", near=(x, y - 0.6, 2.0, 1.8))
    r.prop("railing", 0, -4.7, "art/room54/railing.svg", order=8)
    r.edge("right", "55", 1)
    return r


def room55():
    r = Room("55", """Room 55, the stair hall: the tower's stairs climb past locked floors. Half
of an old photograph lies on the bottom stair (entry 237; with the other
half, from the cages (64), trophy 10).""", "room55")
    r.door(1, -6.5, -3.2)
    r.door(2, 6.4, -3.2, left=True)
    r.prop("plant", -3.6, -0.5, "art/room55/plant.svg")
    r.wall("plant", -3.6, -1.3, 1.2, 0.6)
    take(r, "photo", 2.4, -0.9, 1.4, 1.1, "art/room55/photo.svg", 237, 1, 5005)
    look(r, "stairs", 5.2, 1.6, 3.0, 2.4, 5006, near=(5.0, -2.2, 2.6, 2.2))
    r.edge("left", "54", 2)
    r.edge("right", "56", 1)
    return r


def room56():
    r = Room("56", """Room 56, the pump corridor: pump room one (57) behind the left door; pump
room two (58) behind the right one, under water until the sluice in 57 is
open (entry 203).""", "room56")
    r.door(1, -6.6, -3.2)
    r.door(2, -4.9, -2.4)
    r.door(3, 5.1, -2.4, left=True)
    go(r, "pumpOne", -4.9, 1.3, 2.6, 3.6, "57", 1, near=(-4.9, -2.0, 2.6, 2.2))
    r.prop("waterDoor", 5.1, 0.6, "art/room56/water_door.svg", order=3, when=(203, 0, EQ))
    look(r, "flooded", 5.1, 1.3, 2.6, 3.6, 5007, cond=(203, 0, EQ), near=(5.1, -2.0, 2.6, 2.2))
    go(r, "pumpTwo", 5.1, 1.3, 2.6, 3.6, "58", 1, cond=(203, 1, EQ), near=(5.1, -2.0, 2.6, 2.2))
    look(r, "gauge", 0.4, 1.6, 1.4, 2.4, 5008, sprite="art/room56/gauge.svg", near=(0.4, -2.2, 2.4, 2.2))
    r.edge("left", "55", 2)
    return r


def room57():
    r = Room("57", """Room 57, pump room one: the big valve wheel. Each turn counts in entry
235 (trophy 9 above 9); the third opens the sluice (203 = 1), which frees
the lever stuck in the grate (057_leverIcon, entry 210: 1 seen stuck, 2
free, 3 carried).""", "room57")
    r.door(1, -6.5, -3.2)
    r.prop("pumpLeft", -5.4, -0.2, "art/room57/pump.svg")
    r.wall("pumpLeft", -5.4, -1.4, 3.0, 0.8)
    r.prop("grate", 3.8, -1.0, "art/room57/grate.svg", order=1)
    r.prop("waterGrate", 3.8, -1.0, "art/room57/water_grate.svg", order=4, when=(203, 0, EQ))
    r.prop("lever", 3.8, -0.9, ICON.format("057_leverIcon"), order=3, active=False, scale=0.8)
    r.state("lever", (210, 3, LT))
    r.say("turn", 5009)
    act = r.act("turn", say="turn", changes=[(235, 1, GT)], ifs=[(235, 2, GT, 203, 1, EQ)], sfx="switch")
    r.spot("wheel", 0, 1.6, 3.2, 3.2, act, tip="Use", sprite="art/room57/wheel.svg", near=(0, -2.2, 2.8, 2.2))
    # The sluice opening is told once, and frees the lever.
    r.say("opened", 5010)
    r.act("opened", say="opened", changes=[(214, 1, EQ)], ifs=[(210, 2, LT, 210, 2, EQ)], sfx="door")
    r.state("acts/opened", [(203, 1), (214, 0)])
    r.say("stuck", 5011)
    r.spot("stuck", 3.8, -0.9, 1.6, 1.0, r.act("stuck", say="stuck", ifs=[(210, 0, EQ, 210, 1, EQ)]), cond=(203, 0, EQ),
           near=(3.8, -2.3, 2.6, 2.0))
    r.say("lever", 5012)
    r.spot("freeLever", 3.8, -0.9, 1.6, 1.0, r.act("take_lever", say="lever", changes=[(210, 3, EQ)], sfx="pickup"),
           tip="Take", cond=[(203, 1), (210, 2)], near=(3.8, -2.3, 2.6, 2.0))
    r.edge("left", "56", 2)
    return r


def room58():
    r = Room("58", """Room 58, pump room two: flooded until the pump has its lever (057_leverIcon,
210 from 3 to 4), which drains the room (204 = 1). Then the red lever
(058_RedLeverIcon, entry 211) lies on the floor and the hatch opens to the
workshop (59).""", "room58")
    r.door(1, -6.6, -3.2)
    r.door(2, 5.6, -2.6, left=True)
    r.prop("flood", 0, -2.5, "art/room58/flood.svg", order=1, when=(204, 0, EQ))
    r.prop("pump", -1.6, 0.2, "art/room58/pump.svg")
    r.wall("pump", -1.6, -1.4, 3.4, 0.8)
    r.prop("pumpLever", -0.3, 1.6, "art/room58/pump_lever.svg", order=3, when=(210, 4, EQ))
    near = (-1.6, -2.4, 3.0, 2.0)
    look(r, "noLever", -1.6, 0.4, 3.4, 3.6, 5013, cond=(210, 3, LT), near=near)
    r.say("fit", 5014)
    r.spot("fitLever", -1.6, 0.4, 3.4, 3.6, r.act("fit", say="fit", changes=[(210, 4, EQ), (204, 1, EQ)], sfx="switch"),
           tip="Use", cond=(210, 3, EQ), near=near)
    take(r, "redLever", 2.2, -2.0, 0.9, 0.9, ICON.format("058_RedLeverIcon"), 211, 1, 5015, cond=[(204, 1), (211, 0)], scale=0.8)
    r.prop("hatch", 5.6, 0.5, "art/room58/hatch.svg")
    look(r, "hatchWet", 5.6, 0.5, 2.4, 3.8, 5016, cond=(204, 0, EQ), near=(5.6, -2.2, 2.6, 2.2))
    go(r, "hatchDry", 5.6, 0.5, 2.4, 3.8, "59", 1, cond=(204, 1, EQ), near=(5.6, -2.2, 2.6, 2.2))
    r.edge("left", "56", 3)
    return r


def room59():
    r = Room("59", """Room 59, the parts workshop: the Magpie's tin feathers on the bench; the
goods lift's control unit on the rack (059_controlUnitIcon, entry 217).""", "room59")
    r.door(1, -6.5, -3.2)
    r.door(2, 6.4, -3.2, left=True)
    r.prop("bench", -2.0, -0.3, "art/room59/bench.svg")
    r.wall("bench", -2.0, -1.5, 5.6, 0.7)
    look(r, "feathers", -2.0, 0.6, 5.0, 1.6, 5018, near=(-2.0, -2.4, 3.0, 2.0))
    r.prop("rack", 4.4, 0.8, "art/room59/rack.svg")
    take(r, "unit", 4.4, 0.3, 1.0, 1.0, ICON.format("059_controlUnitIcon"), 217, 1, 5017, scale=0.9)
    r.edge("left", "58", 2)
    r.edge("right", "60", 1)
    return r


def room60():
    r = Room("60", """Room 60, the assembly line: the crate store (61) through the left door; the
red lever (058_RedLeverIcon, entry 211 from 1 to 2) in the switch box starts
the line, and only then does the right door open to the lift control
room (62).""", "room60")
    r.door(1, -6.8, -3.2)
    r.door(2, -5.7, -2.2)
    r.door(3, 5.8, -2.2, left=True)
    go(r, "crates", -5.7, 1.2, 2.4, 4.4, "61", 1, near=(-5.7, -1.9, 2.4, 2.0))
    r.prop("switchbox", 1.2, 0.6, "art/room60/switchbox.svg")
    r.prop("switchLever", 1.65, 0.9, "art/room60/switch_lever.svg", order=3, when=(211, 2, EQ))
    r.prop("lampOn", 1.2, 2.0, "art/room60/lamp_on.svg", order=3, when=(211, 2, EQ))
    r.prop("lampOff", 1.2, 2.0, "art/room60/lamp_off.svg", order=3, when=(211, 2, LT))
    fit(r, "fitRed", 1.2, 0.6, 1.8, 2.4, 211, ("stopped", 5019), ("start", 5020), near=(1.2, -2.2, 2.6, 2.2))
    look(r, "shut", 5.8, 1.2, 2.4, 4.4, 5021, cond=(211, 2, LT), near=(5.8, -1.9, 2.4, 2.0))
    go(r, "control", 5.8, 1.2, 2.4, 4.4, "62", 1, cond=(211, 2, EQ), near=(5.8, -1.9, 2.4, 2.0))
    r.edge("left", "59", 2)
    return r


def room61():
    r = Room("61", """Room 61, the crate store: stacks of crates full of bolts, and one light
crate by the door (061_boxIcon, entry 209).""", "room61")
    r.door(1, -6.7, -2.4)
    go(r, "line", -6.7, 1.2, 2.4, 4.4, "60", 2, near=(-6.7, -2.0, 2.4, 2.0))
    r.prop("stack", 3.6, 0.6, "art/room61/stack.svg")
    r.wall("stack", 3.6, -1.5, 6.8, 1.0)
    look(r, "heavy", 3.6, 0.8, 6.0, 4.0, 5023, near=(3.6, -2.6, 3.2, 2.0))
    take(r, "crate", -2.6, -1.6, 1.6, 1.3, "art/room61/crate.svg", 209, 1, 5022)
    return r


def room62():
    r = Room("62", """Room 62, the lift control room: the control unit (059_controlUnitIcon,
entry 217 from 1 to 2) wakes the panel, and the goods lift goes up to the
cart garage (63).""", "room62")
    r.door(1, -6.5, -3.2)
    r.door(2, 5.8, -2.4, left=True)
    r.prop("liftOpen", 5.8, 2.1, "art/room62/lift_open.svg", order=1, when=(217, 2, EQ))
    r.prop("panelEmpty", 1.4, 1.0, "art/room62/panel_empty.svg", when=(217, 2, LT))
    r.prop("panelFull", 1.4, 1.0, "art/room62/panel_full.svg", when=(217, 2, EQ))
    fit(r, "fitUnit", 1.4, 1.0, 2.0, 2.8, 217, ("empty", 5024), ("wake", 5025), near=(1.4, -2.2, 2.6, 2.2))
    look(r, "dead", 5.8, 1.6, 4.6, 4.8, 5026, cond=(217, 2, LT), near=(5.8, -2.0, 2.6, 2.2))
    go(r, "lift", 5.8, 1.6, 4.6, 4.8, "63", 1, cond=(217, 2, EQ), near=(5.8, -2.0, 2.6, 2.2))
    r.edge("left", "60", 3)
    return r


def room63():
    r = Room("63", """Room 63, the cart garage: the service cart's key hangs too high until the
crate (061_boxIcon, entry 209 from 1 to 2) stands under it; the key
(063_CarKeyIcon, entry 212) starts the cart up the shaft (65, 212 = 2).
The cages (64) are through the arch.""", "room63")
    r.door(1, -6.8, -3.2)
    r.door(2, 7.0, -2.4, left=True)
    r.door(3, -1.6, -3.4)
    r.prop("cart", -1.6, -0.9, "art/room63/cart.svg")
    r.wall("cart", -1.6, -1.9, 4.6, 0.8)
    r.prop("hook", 3.6, 3.0, "art/room63/hook.svg")
    r.prop("key", 3.3, 2.3, "art/room63/key.svg", order=3, when=(212, 0, EQ))
    r.prop("crate", 3.6, -1.2, "art/room63/crate.svg", order=3, when=(209, 2, EQ))
    # The crate goes down on the floor on the left of the hook; the key is
    # reached from on top, on the right (two places, so one press never does both).
    look(r, "tooHigh", 3.5, 2.5, 1.4, 1.8, 5027, cond=(209, 0, EQ), near=(3.6, -2.2, 2.6, 2.2))
    r.say("place", 5028)
    r.spot("placeCrate", 3.5, -1.2, 1.6, 1.3, r.act("place", say="place", changes=[(209, 2, EQ)], sfx="switch"),
           tip="Use", cond=(209, 1, EQ), near=(2.4, -2.4, 2.0, 2.0))
    r.say("key", 5029)
    r.spot("takeKey", 3.5, 2.5, 1.4, 1.8, r.act("take_key", say="key", changes=[(212, 1, EQ)], sfx="pickup"),
           tip="Take", cond=[(209, 2), (212, 0)], near=(4.6, -2.4, 1.4, 2.0))
    cart_near = (-1.6, -2.8, 3.0, 1.6)
    look(r, "noKey", -1.6, -0.7, 4.6, 3.0, 5030, cond=(212, 0, EQ), near=cart_near)
    go(r, "ride", -1.6, -0.7, 4.6, 3.0, "65", 1, cond=(212, 0, GT), near=cart_near, changes=[(212, 2, EQ)])
    go(r, "cages", 7.3, 1.6, 2.4, 3.6, "64", 1, near=(7.8, -2.0, 1.6, 2.2))
    r.edge("left", "62", 2)
    return r


def room64():
    r = Room("64", """Room 64, the cages: empty; the cat's people and the inventor were taken up
to the roost. The other half of the photograph is pinned to a cage (entry
238; with 237, trophy 10).""", "room64")
    r.door(1, -6.5, -3.2)
    r.prop("straw", 1.0, -1.4, "art/room64/straw.svg", order=1)
    look(r, "cages", -3.0, 2.4, 3.2, 4.4, 5032, near=(-3.0, -2.2, 2.8, 2.2))
    take(r, "photo", 4.2, 1.0, 1.4, 1.1, "art/room64/photo.svg", 238, 1, 5031)
    r.edge("left", "63", 2)
    return r


def room65():
    r = Room("65", """Room 65, the climb: the service cart runs up the shaft inside the tower
(205 = 1 once it is up); the hatch above opens on the Magpie's roost (66).
Walking off the left edge rides back down to the garage (63).""", "room65")
    r.door(1, -2.5, -3.0)
    r.prop("cart", 0, -1.2, "art/room65/cart.svg", order=2)
    r.wall("cart", 0, -2.2, 4.6, 0.6)
    arrival_line(r, "ride", 205, 5033)
    r.prop("hatchPic", 0, 4.1, "art/room65/hatch.svg")
    go(r, "roost", 0, 4.1, 4.0, 1.4, "66", 1, near=(1.8, -3.2, 2.4, 1.6), tip="UpStair")
    r.edge("left", "63", 3)
    return r


def room67():
    r = Room("67", """Room 67, the nest's rooftop: the cat's people and the inventor wait in
the Magpie's cages. One tap opens them (208 = 1); then the toy plane flies
everyone home (68).""", "room67")
    r.door(1, -6.5, -3.2)
    r.prop("family", -2.6, 0.3, "art/room67/family.svg", order=2)
    r.prop("cage", -2.6, 0.4, "art/room67/cage.svg", order=3, when=(208, 0, EQ))
    r.prop("cageOpen", -2.6, 0.4, "art/room67/cage_open.svg", order=3, when=(208, 1, EQ))
    r.prop("inventor", 0.6, 0.0, "art/room67/inventor.svg", order=2)
    r.prop("plane", 5.2, -0.9, "art/room67/plane.svg", order=2)
    r.say("free", 5036)
    r.spot("locks", -2.6, 0.4, 3.2, 3.2, r.act("free", say="free", changes=[(208, 1, EQ)], sfx="door"), tip="Use",
           cond=(208, 0, EQ), near=(-2.6, -2.2, 3.0, 2.2))
    look(r, "inventorThanks", 0.6, 0.0, 1.6, 3.0, 5038, cond=(208, 1, EQ), near=(0.6, -2.2, 2.4, 2.2), tip="Talk")
    look(r, "notYet", 5.2, -0.8, 5.6, 2.6, 5037, cond=(208, 0, EQ), near=(5.0, -2.8, 3.4, 2.0))
    go(r, "flyHome", 5.2, -0.8, 5.6, 2.6, "68", 1, cond=(208, 1, EQ), near=(5.0, -2.8, 3.4, 2.0))
    return r


ROOMS = [room54, room55, room56, room57, room58, room59, room60, room61, room62, room63, room64, room65, room67]
ART = {"54": pictures.room54, "55": pictures.room55, "56": pictures.room56, "57": pictures.room57,
       "58": lambda: pictures.room58(True), "59": pictures.room59, "60": pictures.room60, "61": pictures.room61,
       "62": pictures.room62, "63": pictures.room63, "64": pictures.room64, "65": pictures.room65,
       "66": pictures.room66, "67": pictures.room67, "68": pictures.room68}


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def replace_block(rel, lines, first, last):
    """Puts `lines` in place of the table's lines whose ids lie in [first, last],
    keeping the table sorted by id around them."""
    path = os.path.join(ROOT, rel)
    with open(path, encoding="utf-8") as f:
        rows = f.read().split("\n")
    if rows and rows[-1] == "":
        rows.pop()
    head, body = rows[:1], rows[1:]

    def ident(row):
        try:
            return int(row.split("*", 1)[0])
        except ValueError:
            return -1
    kept = [row for row in body if not first <= ident(row) <= last]
    before = [row for row in kept if ident(row) < first]
    after = [row for row in kept if ident(row) > last]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(head + before + lines + after) + "\n")


def main():
    for scene, make in ART.items():
        for name, text in make().items():
            write(f"assets/art/room{scene}/{name}.svg", text)
    for make in ROOMS:
        room = make()
        write(f"assets/scenes/{room.scene}.yaml", room.text())
    write("assets/scenes/66.yaml", fight_scene())
    write("assets/scenes/68.yaml", ending_scene())
    write("assets/anim/machine66.yaml", MACHINE_ANIM)
    replace_block("assets/Language.txt", texts.language_lines(), 5000, 5999)
    replace_block("assets/Property.txt", texts.property_lines(), 5028, 5099)


if __name__ == "__main__":
    main()
