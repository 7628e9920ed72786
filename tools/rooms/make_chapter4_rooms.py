#!/usr/bin/env python3
"""Builds chapter four, the city of towers (scenes 41 to 53): every room's
scene file, its pictures, the puzzle views (the toy cabinet's wheels, the
drum-off, the elevator panel, the hatch keypad) and the chapter's lines in
the seven languages (ids 4000 to 4999 of assets/Language.txt).

    tools/rooms/make_chapter4_rooms.py        # from the project folder

Run it again after changing a room here; the files it writes are kept in
the repository like the hand-written rooms of the demo chapter."""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import svg_art as A  # noqa: E402
import art4 as F  # noqa: E402
from scene_writer import Act, Obj, Room, Variant, abxy, box, comp, fmt, sprite  # noqa: E402
from chapter4_text import TEXT  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def write(rel, text):
    full = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


# ---- shared pieces ----------------------------------------------------------

def item_picture(item):
    """The room picture of an item: its icon without the icon's card."""
    src = open(os.path.join(ASSETS, "art/items/icons/%s.svg" % item)).read()
    body = re.sub(r"^(<svg[^>]*>\s*)<rect[^>]*/><rect[^>]*/>", r"\1", src, count=1, flags=re.S)
    write("art/items/%s.svg" % item, body)
    return "art/items/%s.svg" % item


class Lines:
    """Text ids handed out per room, in order."""

    def __init__(self, room, first):
        self.room, self.next = room, first

    def __call__(self, key):
        tid = self.next
        self.next += 1
        assert key in TEXT, key
        USED.append((tid, key))
        return self.room.say("say_" + key, tid)


USED = []


def look(room, L, name, key):
    return room.act(Act(name, say=L(key)))


def take(room, L, name, key, entry, value, extra_sets=()):
    return room.act(Act(name, say=L(key), sets=[(entry, value)] + list(extra_sets), sfx="pickup"))


def go(room, name, scene, door, sfx="door", sets=()):
    return room.act(Act(name, sfx=sfx, go=(scene, door), sets=sets, wait=1.5))


def prompt(name, pos, pc=None, pad=None, order=62):
    """A prompt of the input style in use: a keycap, a pad button, or none on touch."""
    kids, fields = [], {}
    if pc:
        kids.append(Obj("pc", active=False, comps=[sprite(pc, order, "foreground")]))
        fields["_Pc"] = "%s/pc"
    if pad in ("art/ui/pad_a.svg", "art/ui/pad_b.svg"):
        # The face buttons follow the pad in hand (a PlayStation pad's cross and circle).
        button = "pad_" + pad[-5].upper()
        kids.append(Obj(button, active=False, comps=[comp("OnEn_handleTypeShow")],
                        children=[Obj("icon", comps=[sprite(pad, order, "foreground")])]))
        fields["_XboxPsSwitch"] = "%s/" + button
    elif pad:
        kids.append(Obj("pad", active=False, comps=[sprite(pad, order, "foreground")]))
        fields["_XboxPsSwitch"] = "%s/pad"
    return Obj(name, pos=pos, children=kids), fields


def styled(parent_path, name, pos, pc=None, pad=None, order=62):
    o, fields = prompt(name, pos, pc, pad, order)
    path = parent_path + "/" + name
    o.comps.append(comp("OnEn_ControlTypeShow", **{k: v % path for k, v in fields.items()}))
    return o


def keycap(label, wide=False):
    """A keyboard key with its label drawn as strokes (text does not render)."""
    w = 130 if wide else 84
    glyphs = {
        "A": "M22,66 L42,18 L62,66 M30,48 H54", "S": "M60,24 Q42,12 28,24 Q20,36 42,42 Q64,48 56,62 Q42,74 24,62",
        "D": "M26,18 V66 H40 Q64,66 64,42 Q64,18 40,18 Z", "F": "M58,18 H28 V66 M28,42 H52",
        "ENTER": "M96,22 V50 H34 M48,36 L34,50 L48,64", "ESC": "M30,24 L60,60 M60,24 L30,60",
        "ARROWS": "M42,20 L42,64 M30,32 L42,20 L54,32 M30,52 L42,64 L54,52",
    }
    body = (A.rect(4, 8, w - 8, 76, "#B9835A", rx=14) + A.rect(4, 2, w - 8, 76, "#FBEBD2", rx=14) +
            A.path(glyphs[label], sw=7))
    write("art/ui/key_%s.svg" % label.lower(), A.svg(w, 86, body))
    return "art/ui/key_%s.svg" % label.lower()


def pad_icon(kind):
    """Shoulder buttons and the direction pad's down, beside the face buttons."""
    if kind in ("lb", "rb"):
        body = (A.rect(6, 20, 108, 56, "#5B6770", rx=26) +
                A.path("M30,34 V62 H48" if kind == "lb" else "M28,34 V62 M28,34 H44 Q56,34 56,42 Q56,50 44,50 H28 M44,50 L58,62", line=False) +
                A.path("M30,34 V62 H48" if kind == "lb" else "M28,34 V62 M28,34 H44 Q56,34 56,42 Q56,50 44,50 H28 M44,50 L58,62", sw=6)
                .replace(A.INK, "#FFFFFF") +
                A.path("M70,34 V62 M70,34 H84 Q94,34 94,41 Q94,48 84,48 H70 M84,48 Q96,48 96,55 Q96,62 84,62 H70", sw=6).replace(A.INK, "#FFFFFF"))
        w = 120
    else:
        body = (A.rect(32, 6, 36, 88, "#5B6770", rx=8) + A.rect(6, 32, 88, 36, "#5B6770", rx=8) +
                A.path("M38,62 L50,80 L62,62 Z", "#FFFFFF", line=False))
        w = 100
    write("art/ui/pad_%s.svg" % kind, A.svg(w, 100, body))
    return "art/ui/pad_%s.svg" % kind


def close_button(view_path, pos):
    """The view's close button: a tap, Escape or the pad's B."""
    return Obj("close", pos=pos, comps=[
        sprite("art/puzzles/close.svg", 61, "foreground"), box((0.9, 0.9)),
        comp("HandleButtonShowObject", _object=view_path, _button="b", _showOrHide=False)], children=[
        styled(view_path + "/close", "keys", (0, -0.75, 0), pc="art/ui/key_esc.svg", pad="art/ui/pad_b.svg")])


def backdrop():
    # Takes the taps that would otherwise walk the cat under the view.
    return Obj("backdrop", pos=(0, 0, 0.2), scale=(17, 15, 1),
               comps=[sprite("art/puzzles/dim.svg", 40, "foreground"), box((2.4, 1.4))])


def common_art():
    write("art/puzzles/dim.svg", A.svg(240, 140, A.rect(0, 0, 240, 140, "#1E1410", line=False, opacity=0.55)))
    write("art/puzzles/close.svg", A.svg(90, 90, A.circle(45, 45, 38, "#E86F7E") + A.path("M30,30 L60,60 M60,30 L30,60", sw=8)))
    write("art/puzzles/frame.svg", A.svg(120, 120, '<rect x="6" y="6" width="108" height="108" rx="18" fill="none" stroke="#FFD23F" stroke-width="10"/>'))
    for d in range(9):
        glyph = {0: "M50,20 Q80,20 80,60 Q80,100 50,100 Q20,100 20,60 Q20,20 50,20 Z", 1: "M36,34 L54,20 V100 M36,100 H72",
                 2: "M24,40 Q30,20 52,20 Q78,20 76,44 Q74,62 24,100 H78", 3: "M26,28 Q50,10 72,30 Q80,52 50,58 Q82,62 74,88 Q52,110 24,92",
                 4: "M64,100 V20 L20,76 H82", 5: "M74,20 H32 L28,56 Q50,46 68,56 Q84,72 68,92 Q48,106 26,92",
                 6: "M72,28 Q52,12 34,30 Q20,50 24,76 Q32,102 56,100 Q78,96 76,74 Q72,52 48,56 Q30,60 26,76",
                 7: "M22,20 H78 L42,100", 8: "M50,58 Q24,52 28,34 Q34,16 52,18 Q72,20 72,36 Q70,54 50,58 Q24,64 26,84 Q32,102 52,102 Q76,100 76,82 Q74,62 50,58 Z"}[d]
        write("art/puzzles/digit_%d.svg" % d, A.svg(100, 120, A.rect(4, 4, 92, 112, "#FBEBD2", rx=12) + A.path(glyph, sw=9)))
    for k in ("A", "S", "D", "F", "ENTER", "ESC", "ARROWS"):
        keycap(k, wide=k == "ENTER")
    for k in ("lb", "rb", "down"):
        pad_icon(k)


# ---- the rooms --------------------------------------------------------------

def city_background(name, wall_top, wall_color, detail, floor_y=780, sky=("#9ED3E6", "#F6E6C8"), floor_color="#C9B79A", seam="#9C8565"):
    defs, s = A.sky(*sky)
    body = s + A.towers(["#B7C4CE", "#A9B8C4", "#C3CDD4"], base=wall_top + 120, seed=len(name) * 7 + ord(name[-1]))
    body += detail + A.floor(floor_y, floor_color, seam, tiles=True)
    write("art/room%s/background.svg" % name, A.svg(2400, 1400, body, defs))
    return "art/room%s/background.svg" % name


def interior_background(name, wall, trim, detail, floor_color="#B98E64", seam="#8A5A3C", floor_y=780, on_floor=""):
    body = A.rect(0, 0, 2400, floor_y, wall, line=False) + A.rect(0, 0, 2400, 90, trim, line=False)
    body += A.rect(0, floor_y - 60, 2400, 60, trim, line=False) + detail + A.floor(floor_y, floor_color, seam) + on_floor
    write("art/room%s/background.svg" % name, A.svg(2400, 1400, body))
    return "art/room%s/background.svg" % name


def prop(room, name, w, h, body):
    write("art/room%s/%s.svg" % (room, name), A.svg(w, h, body))
    return "art/room%s/%s.svg" % (room, name)


def room41():
    r = Room("41", "the city gate", ["The barge's last stop. The gate is locked; its key hangs in the",
                                    "gatehouse window (041_key, entry 152). Music: player 1."])
    L = Lines(r, 4000)
    detail = (A.bricks(0, 330, 2400, 460, "#C98A6A", "#8A5A3C") + A.rect(1380, 250, 520, 540, "#A86E52") +
              A.path("M1420,790 V420 Q1640,240 1860,420 V790 Z", "#5A3A30") +
              A.rect(400, 380, 520, 410, "#E8D2B0") + A.path("M370,390 L660,250 L950,390 Z", "#C94C5E") +
              A.window(470, 470, 170, 150) + A.rect(720, 540, 150, 250, "#8A5A3C") + A.rect(300, 700, 100, 90, "#6FA8C8", line=False) +
              A.lamp(1100, 790) + A.lamp(2150, 790) + A.text_plate(1520, 300, 240, 80))
    r.layer("background", city_background("41", 330, "#C98A6A", detail))
    r.layer("quay", prop("41", "quay", 500, 260, A.rect(0, 150, 500, 110, "#6FA8C8", line=False) +
                          A.path("M0,160 Q60,135 125,160 T250,160 T375,160 T500,160", sw=4) +
                          A.path("M40,150 H420 L380,215 H80 Z", "#B0744E") + A.rect(170, 80, 130, 70, "#E8D2B0") +
                          A.rect(440, 60, 30, 160, "#8A5A3C")), (-7.4, -1.2), 1, "scene")
    r.layer("bollards", prop("41", "bollards", 400, 160, A.rect(40, 40, 60, 110, "#5B6770", rx=20) + A.rect(300, 40, 60, 110, "#5B6770", rx=20) +
                             A.shadow(70, 150, 60) + A.shadow(330, 150, 60)), (3.2, -4.8), 8, "scene", front=True)
    r.door(1, -6.2)
    r.door(2, 4.8, left=True)
    r.start = (-6.2, -3.2)
    key = item_picture("041_key")
    r.thing("hook", (-6.45, 1.2), (1.4, 1.4), [
        Variant("key", take(r, L, "take_key", "key_found", 152, 1).name, when=(152, 0), art=key, tip="Take"),
        Variant("empty", look(r, L, "look_window", "gatehouse").name, when=(152, 0, 1))])
    gate_open = prop("41", "gate_open", 460, 520, A.path("M20,520 V200 Q230,20 440,200 V520 Z", "#3E2A24") +
                     A.rect(20, 200, 60, 320, "#7A8A94") + A.rect(380, 200, 60, 320, "#7A8A94"))
    gate_shut = prop("41", "gate_shut", 460, 520, A.path("M20,520 V200 Q230,20 440,200 V520 Z", "#7A8A94") +
                     "".join(A.path("M%d,90 V520" % x, sw=8) for x in range(70, 420, 60)) + A.rect(200, 300, 60, 70, "#D9A441", rx=8))
    r.thing("gate", (4.4, 1.6), (3.6, 4.2), [
        Variant("locked", look(r, L, "locked", "gate_locked").name, when=(152, 0), art=gate_shut, tip="Check"),
        Variant("key", r.act(Act("unlock", say=L("gate_unlock"), sets=[(152, 2)], sfx="door")).name, when=(152, 1),
                art=gate_shut, tip="Use", drag="041_key"),
        Variant("open", go(r, "go_avenue", "42", 1).name, when=(152, 2), art=gate_open, tip="Door")])
    r.thing("barge", (-7.6, -0.9), (2.6, 1.4), [Variant("", look(r, L, "look_barge", "barge").name, tip="Check",
                                                     near=(1.2, -2.3, 2.6, 1.6), tip_at=(0.4, 1.2))])
    r.wall("bollards", (3.2, -4.7), (3.6, 0.6))
    return r


def room42():
    r = Room("42", "the avenue", ["The toy shop, the security office (its card reader takes",
                                 "043_IdCard, entry 157) and the road barrier to the plaza (entry 153)."])
    L = Lines(r, 4040)
    detail = (A.rect(250, 260, 800, 530, "#F2B8A0") + A.awning(280, 300, 740) + A.window(330, 430, 300, 250) +
              A.rect(700, 450, 220, 340, "#8A5A3C") + A.text_plate(500, 380, 300, 60, "#FFE9A8") +
              A.rect(1250, 220, 760, 570, "#9BB0BE") + A.rect(1260, 220, 740, 70, "#5B6770") +
              A.window(1320, 400, 240, 200) + A.rect(1640, 450, 220, 340, "#5B6770") + A.rect(1880, 560, 50, 80, "#2F3A40", rx=8) +
              A.lamp(1130, 790) + A.plant(150, 790))
    r.layer("background", city_background("42", 260, "#F2B8A0", detail))
    r.layer("bench", prop("42", "bench", 420, 200, A.rect(10, 40, 400, 40, "#B0744E") + A.rect(10, 100, 400, 30, "#B0744E") +
                          A.rect(40, 130, 24, 60, "#5B6770") + A.rect(356, 130, 24, 60, "#5B6770") + A.shadow(210, 190, 200)), (-1.6, -4.6), 8, "scene", front=True)
    r.door(1, -6.5)
    r.door(2, -3.3)
    r.door(3, 5.0, left=True)
    r.door(4, 6.8, left=True)
    r.edge("left", "41", 2)
    r.edge("right", "46", 1, when=(153, 1))
    r.thing("toyshop", (-3.9, -0.6), (2.2, 3.4), [Variant("", go(r, "go_toyshop", "43", 1).name, tip="Door")])
    r.thing("office", (4.5, -0.6), (2.2, 3.4), [
        Variant("shut", look(r, L, "office_shut", "card_reader").name, when=(157, 0), tip="Check"),
        Variant("card", r.act(Act("swipe", say=L("card_ok"), sets=[(157, 2)], sfx="switch")).name, when=(157, 1), tip="Use", drag="043_IdCard"),
        Variant("open", go(r, "go_office", "44", 1).name, when=(157, 2), tip="Door")])
    down = prop("42", "barrier_down", 500, 300, A.rect(30, 110, 60, 190, "#5B6770") + A.rect(60, 120, 440, 40, "#E86F7E") +
                "".join(A.rect(100 + i * 100, 120, 50, 40, "#FBEBD2", line=False) for i in range(4)))
    up = prop("42", "barrier_up", 500, 300, A.rect(30, 110, 60, 190, "#5B6770") + '<g transform="rotate(-80 60 140)">' +
              A.rect(60, 120, 440, 40, "#E86F7E") + "</g>")
    r.thing("barrier", (7.3, -2.6), (1.6, 3), [
        Variant("down", look(r, L, "barrier_down", "barrier").name, when=(153, 0), art=down, tip="Check",
                near=(-1.2, -0.6, 2.4, 1.8), tip_at=(-1.0, 1.6))])
    r.layer("barrierUp", up, (7.3, -2.6), 2, "scene")
    r.watch("barrierUp", (153, 1))
    r.wall("barrier", (7.9, -2.8), (1.0, 3.6))
    r.state.append(("walls/barrier", (153, 0)))
    r.wall("bench", (-1.6, -4.7), (4.2, 0.5))
    return r


def room43():
    r = Room("43", "the toy shop", ["Eight finds; the glass cabinet's wheel lock (2 6 4, the toy blocks on",
                                   "the counter) holds the car's remote and a switch (entry 156). Music: player 8."])
    L = Lines(r, 4080)
    shelves = "".join(A.rect(120 + i * 300, 240, 260, 440, "#C89B6A") + "".join(
        A.path("M%d,%d H%d" % (120 + i * 300, 240 + j * 110, 380 + i * 300), sw=6) for j in range(1, 4)) +
        "".join(A.circle(170 + i * 300 + k * 60, 330 + (k % 2) * 110, 22, ["#E86F7E", "#7BAF6A", "#6FA8C8", "#FFD23F"][(i + k) % 4]) for k in range(4))
        for i in range(3))
    detail = shelves + A.window(1500, 160, 300, 220) + A.plant(1450, 720, 0.8)
    r.layer("background", interior_background("43", "#F6D7B0", "#D9A441", detail))
    counter = prop("43", "counter", 700, 300, A.rect(10, 60, 680, 240, "#B0744E") + A.rect(0, 40, 700, 40, "#8A5A3C") +
                   A.rect(440, -10, 160, 70, "#5B6770") + "".join(A.rect(80 + i * 90, -30, 70, 70, c) for i, c in enumerate(["#E86F7E", "#7BAF6A", "#6FA8C8"])) +
                   A.path("M100,-12 Q115,-22 122,-8 L98,20 H126 M190,-14 Q170,-22 170,0 Q170,20 186,18 Q200,14 196,2 Q190,-6 172,2 M300,20 V-16 L270,10 H312".replace("-", "-"), sw=5))
    r.layer("counter", counter, (-0.6, -1.3), 6, "scene", front=True)
    r.layer("mat", prop("43", "mat", 600, 240, A.ellipse(300, 120, 290, 110, "#7BAF6A", line=True) + A.ellipse(300, 120, 200, 60, "#F6D7B0", line=True) +
                        '<ellipse cx="300" cy="120" rx="245" ry="85" fill="none" stroke="#FBEBD2" stroke-width="6" stroke-dasharray="24 18"/>'), (3.4, -3.9), 1, "scene")
    r.door(1, -6.8)
    r.edge("left", "42", 2)
    r.thing("blocks", (-0.6, -0.1), (1.8, 0.8), [Variant("", look(r, L, "look_blocks", "blocks").name, tip="Check",
                                                     near=(0, -2.9, 3, 1.4))])
    cab_shut = prop("43", "cabinet_shut", 340, 560, A.rect(10, 10, 320, 540, "#BFE3EC", opacity=0.5) + A.rect(10, 10, 320, 540, "none") +
                    A.rect(120, 260, 100, 70, "#D9A441", rx=10) + A.path("M10,280 H330", sw=4))
    cab_open = prop("43", "cabinet_open", 340, 560, A.rect(10, 10, 320, 540, "#F6D7B0") + A.rect(10, 10, 320, 540, "none") +
                    A.path("M10,280 H330", sw=4) + A.rect(-60, 10, 70, 540, "#BFE3EC", opacity=0.5))
    opened = r.act(Act("open_lock", show=["lockView"], wait=0.1))
    r.thing("cabinet", (6.5, 0.4), (2.6, 4.2), [
        Variant("shut", opened.name, when=(156, 0), art=cab_shut, tip="Use", near=(0, -3.6, 2.6, 1.6)),
        Variant("open", look(r, L, "look_cabinet", "cabinet_open").name, when=(156, 1), art=cab_open, tip=None)], order=2)
    handle, switch = item_picture("043_toyCarHandle"), item_picture("043_switch")
    r.thing("remote", (6.0, 1.2), (0.9, 0.9), [Variant("", take(r, L, "take_remote", "remote", 164, 1).name,
                                                      when=[(156, 1), (164, 0)], art=handle, tip="Take", near=(0, -4.4, 2.4, 1.6))], order=3, z=-0.7)
    r.thing("switch", (7.0, -0.7), (0.9, 0.9), [Variant("", take(r, L, "take_switch", "switch", 155, 1).name,
                                                       when=[(156, 1), (155, 0)], art=switch, tip="Take", near=(0, -2.5, 2.4, 1.6))], order=3, z=-0.7)
    car = item_picture("043_toyCar")
    r.thing("car", (-6.2, -0.5), (0.9, 0.8), [Variant("", take(r, L, "take_car", "car", 154, 1).name, when=(154, 0), art=car, tip="Take",
                                                    near=(0, -2.7, 2.4, 1.6))], order=3)
    r.thing("track", (3.4, -3.9), (5.4, 1.8), [
        Variant("empty", look(r, L, "look_mat", "mat").name, when=(154, 0), tip="Check", near=(0, 0, 5.6, 2.2), tip_at=(0, 1.4)),
        Variant("put", r.act(Act("put_car", say=L("car_down"), sets=[(154, 2)], sfx="switch")).name, when=(154, 1), tip="Put", drag="043_toyCar",
                near=(0, 0, 5.6, 2.2), tip_at=(0, 1.4)),
        Variant("waiting", look(r, L, "look_car", "car_waits").name, when=[(154, 2), (164, 0)], tip="Check", near=(0, 0, 5.6, 2.2), tip_at=(0, 1.4)),
        Variant("drive", r.act(Act("drive", say=L("car_drive"), sets=[(164, 2), (236, 1)], sfx="switch", show=["carRun"])).name,
                when=[(154, 2), (164, 1)], tip="Use", drag="043_toyCarHandle", near=(0, 0, 5.6, 2.2), tip_at=(0, 1.4))], order=2)
    r.layer("carOnMat", car, (3.0, -3.6), 3, "scene")
    r.watch("carOnMat", (154, 2))
    # The car's lap: it circles the mat and bumps the tall shelf.
    r.extra.append(Obj("carRun", active=False, pos=(3.4, -3.9, 0), comps=[
        comp("OnEn_watingActiveFalse", _watingTime=3.1), comp("OnEn_rotateObject", _gameObject="carRun/car", _rotation=-3.6, _count=100)],
        children=[Obj("car", children=[Obj("pic", pos=(2.0, 0, 0), comps=[sprite(car, 4)])])]))
    screwdriver = item_picture("043_screwDriverIcon")
    r.thing("screwdriver", (-5.2, -2.2), (0.9, 0.9), [Variant("", take(r, L, "take_screwdriver", "screwdriver", 173, 1).name,
                                                              when=[(164, 2), (173, 0)], art=screwdriver, tip="Take", near=(0, -1.0, 2.4, 1.6))], order=3)
    r.thing("apron", (-8.2, 0.6), (1.2, 2.0), [
        Variant("card", take(r, L, "take_card", "apron_card", 157, 1).name, when=(157, 0), art=prop("43", "apron", 140, 220,
                A.rect(20, 20, 100, 190, "#6FA8C8", rx=20) + A.rect(45, 90, 50, 40, "#FBEBD2")), tip="Take", near=(0.6, -3.8, 2.4, 1.6)),
        Variant("empty", look(r, L, "look_apron", "apron").name, when=(157, 0, 1), art="art/room43/apron.svg", tip=None)])
    r.thing("till", (0.9, -0.2), (1.4, 1.0), [
        Variant("card", take(r, L, "take_gold", "till_card", 159, 1).name, when=(159, 0), tip="Take", near=(0, -2.8, 2.4, 1.4)),
        Variant("empty", look(r, L, "look_till", "till").name, when=(159, 0, 1), tip=None)])
    r.thing("mannequin", (1.6 + 3.5, 0.0), (1.4, 3.2), [
        Variant("dressed", take(r, L, "take_uniform", "uniform", 176, 2).name, when=(176, 0),
                art=prop("43", "mannequin_dressed", 160, 340, A.circle(80, 40, 34, "#E8D2B0") + A.rect(30, 80, 100, 150, "#3E5A78", rx=14) +
                         A.rect(40, 10, 80, 30, "#3E5A78", rx=8) + A.rect(74, 230, 12, 90, "#8A5A3C") + A.rect(40, 320, 80, 14, "#8A5A3C")), tip="Take",
                near=(0, -3.2, 2.4, 1.6)),
        Variant("bare", look(r, L, "look_mannequin", "mannequin").name, when=(176, 0, 1),
                art=prop("43", "mannequin", 160, 340, A.circle(80, 40, 34, "#E8D2B0") + A.rect(50, 80, 60, 150, "#E8D2B0", rx=14) +
                         A.rect(74, 230, 12, 90, "#8A5A3C") + A.rect(40, 320, 80, 14, "#8A5A3C")), tip=None)])
    board = item_picture("043_boardIcon")
    r.thing("plank", (3.6, -0.2), (1.2, 2.2), [Variant("", take(r, L, "take_plank", "plank", 172, 1).name, when=(172, 0),
                                                      art=prop("43", "plank", 90, 260, A.rect(10, 10, 70, 240, "#C89B6A", rx=6)), tip="Take",
                                                      near=(0, -2.6, 2.2, 1.4))], order=1)
    r.extra.append(wheel_lock_view())
    r.wall("counter", (-0.6, -1.6), (6.4, 0.8))
    r.wall("cabinet", (6.5, -1.6), (2.8, 0.8))
    return r


def wheel_lock_view():
    """The cabinet's lock up close: three rows of digits turned by arrows."""
    V = "lockView"
    rows = []
    for w in range(3):
        y = 1.3 - 0.9 * w
        digits = [Obj(str(k + 1), pos=(-1.0 + 1.0 * k, 0, 0), comps=[sprite("art/puzzles/digit_0.svg", 52 if k == 1 else 51, "foreground")],
                      scale=(0.7, 0.7, 1) if k != 1 else (0.8, 0.8, 1)) for k in range(3)]
        rows.append(Obj("wheel%d" % w, pos=(0, y, 0), children=digits))
        rows.append(Obj("down%d" % w, pos=(-2.2, y, 0), comps=[sprite("art/puzzles/arrow_left.svg", 53, "foreground"), box((0.8, 0.8)),
                                                             comp("sc43_button", _num=w, _LOrR=True, _manager=V + "/lock")]))
        rows.append(Obj("up%d" % w, pos=(2.2, y, 0), comps=[sprite("art/puzzles/arrow_right.svg", 53, "foreground"), box((0.8, 0.8)),
                                                          comp("sc43_button", _num=w, _LOrR=False, _manager=V + "/lock")]))
        rows.append(Obj("place%d" % w, pos=(-3.1, y, 0)))
    write("art/puzzles/arrow_left.svg", A.svg(80, 80, A.circle(40, 40, 34, "#FFD23F") + A.path("M48,22 L28,40 L48,58", sw=7)))
    write("art/puzzles/arrow_right.svg", A.svg(80, 80, A.circle(40, 40, 34, "#FFD23F") + A.path("M32,22 L52,40 L32,58", sw=7)))
    write("art/puzzles/marker.svg", A.svg(70, 70, A.path("M10,10 L60,35 L10,60 Z", "#FFD23F")))
    write("art/puzzles/row_glow.svg", A.svg(360, 90, '<rect x="4" y="4" width="352" height="82" rx="20" fill="#FFF3B0" opacity="0.35" stroke="#FFD23F" stroke-width="6"/>'))
    write("art/puzzles/lock_panel.svg", A.svg(720, 460, A.rect(10, 10, 700, 440, "#7A8A94", rx=30) + A.rect(40, 40, 640, 380, "#5B6770", rx=20) +
                                           A.circle(360, 30, 18, "#D9A441")))
    write("art/puzzles/confirm.svg", A.svg(200, 90, A.rect(6, 6, 188, 78, "#7BAF6A", rx=30) + A.path("M60,46 L88,70 L140,22", sw=10)))
    lock = Obj("lock", comps=[
        "sc43_codedLock: { _3num: [%s], _numPic: [%s], _handleChoose: %s/lock/marker, _handleChoosePosition: [%s], _button_A: %s/lock/confirm, "
        "_wrong: %s/lock/wrong, _correct: %s/lock/correct }" % (
            ", ".join("%s/lock/wheel%d" % (V, w) for w in range(3)), ", ".join("art/puzzles/digit_%d.svg" % d for d in range(9)),
            V, ", ".join("%s/lock/place%d" % (V, w) for w in range(3)), V, V, V),
        "AudioSource: { clip: audio/sfx/click, playOnAwake: false }"], children=rows + [
        Obj("marker", pos=(-3.1, 1.3, 0), comps=[sprite("art/puzzles/marker.svg", 54, "foreground")]),
        Obj("highlight", pos=(0, 1.3, 0), comps=[comp("sc43_HandleChoose", _password1=V + "/lock/highlight/h1", _password2=V + "/lock/highlight/h2",
                                                      _password3=V + "/lock/highlight/h3", _lowest=-0.45, _highest=1.3)],
            children=[Obj("h%d" % (k + 1), active=k == 0, pos=(0, -0.9 * k, 0) if False else (0, 0, 0),
                          comps=[sprite("art/puzzles/row_glow.svg", 50, "foreground")]) for k in range(3)]),
        Obj("confirm", pos=(0, -1.7, 0), comps=[sprite("art/puzzles/confirm.svg", 53, "foreground"), box((2, 0.9)),
                                               comp("sc43_buttonA", _manager=V + "/lock")], children=[
            styled(V + "/lock/confirm", "keys", (1.6, 0, 0), pc="art/ui/key_enter.svg", pad="art/ui/pad_a.svg")]),
        Obj("tips_X", pos=(0, 2.3, 0), children=[styled(V + "/lock/tips_X", "keys", (0, 0, 0), pc="art/ui/key_arrows.svg", pad="art/ui/pad_down.svg")]),
        Obj("wrong", active=False, comps=[comp("OnEn_watingShowObject", _watingTime=0.6, _gameObject=V + "/lock/confirm", _hideSelf=True)],
            children=[Obj("sfx", comps=["AudioSource: { clip: audio/sfx/buzz, playOnAwake: true }"]),
                      Obj("flash", pos=(0, 0.4, 0), comps=[sprite("art/puzzles/red_flash.svg", 49, "foreground")])]),
        Obj("correct", active=False, comps=[comp("OnEn_changeGM", _i1=156, _i1Num=1),
                                             comp("OnEn_watingHideObject", _watingTime=0.9, _gameObject=V)],
            children=[Obj("sfx", comps=["AudioSource: { clip: audio/sfx/unlock, playOnAwake: true }"])])])
    write("art/puzzles/red_flash.svg", A.svg(720, 460, A.rect(10, 10, 700, 440, "#E86F7E", rx=30, line=False, opacity=0.35)))
    return Obj(V, active=False, pos=(0, 0.4, -2), note="The cabinet's wheel lock up close (the cat waits while it is open).",
               comps=[comp("OnEn_playerCantMove", _OndisPCanMove=True)], children=[
        backdrop(), Obj("panel", pos=(0, 0.2, 0), comps=[sprite("art/puzzles/lock_panel.svg", 45, "foreground")]), lock,
        close_button(V, (3.9, 2.3, 0))])


def room44():
    r = Room("44", "the security office", ["The guard lets anyone in uniform near the barrier button (entries",
                                          "176 and 153); the boat hook hangs on the coat rack (044_hookIcon, entry 175). Music: player 8."])
    L = Lines(r, 4120)
    screens = "".join(A.rect(900 + i * 230, 160 + j * 170, 200, 140, "#2F3A40") + A.rect(915 + i * 230, 175 + j * 170, 170, 110,
                      ["#6FA8C8", "#7BAF6A", "#E86F7E"][(i + j) % 3], line=False, opacity=0.8) for i in range(4) for j in range(2))
    detail = office_wall() + screens + A.rect(1950, 300, 260, 480, "#8A5A3C") + A.rect(1975, 330, 210, 200, "#9C6A48") + A.circle(1980, 560, 12, "#D9A441")
    r.layer("background", interior_background("44", "#B8C9D3", "#5B6770", detail, floor_color="#8FA0A8", seam="#5B6770",
                                              on_floor=F.light_pool(1300, 850, 420, opacity=0.18) + A.shadow(860, 900, 420, 40, opacity=0.15)))
    r.layer("desk", prop("44", "desk", 760, 260, A.rect(10, 50, 740, 200, "#7A8A94") + A.rect(0, 30, 760, 40, "#5B6770") +
                         A.rect(520, -10, 120, 50, "#2F3A40", rx=10) + A.circle(580, 0, 24, "#E86F7E")), (0.6, -1.6), 6, "scene", front=True)
    r.door(1, -6.8)
    r.edge("left", "42", 3)
    guard = prop("44", "guard", 260, 380, A.rect(50, 120, 160, 200, "#3E5A78", rx=30) + A.circle(130, 80, 62, "#C3CDD4") +
                 A.rect(80, 20, 100, 34, "#3E5A78", rx=10) + A.circle(108, 82, 10, "#2F3A40", line=False) + A.circle(152, 82, 10, "#2F3A40", line=False) +
                 A.rect(70, 320, 40, 50, "#2F3A40") + A.rect(150, 320, 40, 50, "#2F3A40") + A.shadow(130, 372, 110))
    r.thing("guard", (-1.8, -1.2), (1.8, 3.4), [
        Variant("blocks", look(r, L, "guard_no", "guard_no").name, when=(176, 0), art=guard, tip="Talk"),
        Variant("uniform", r.act(Act("wear", say=L("guard_salute"), sets=[(176, 3)], sfx="pickup")).name, when=(176, 2), art=guard, tip="Use",
                drag="043_SecurityUniformIcon"),
        Variant("salutes", look(r, L, "guard_ok", "guard_ok").name, when=(176, 3), art=guard, tip="Talk")], order=7)
    r.thing("button", (2.4, -0.9), (1.0, 0.9), [
        Variant("blocked", look(r, L, "button_no", "button_blocked").name, when=(176, 3, -1), tip="Use", near=(0, -2.3, 2.6, 1.4)),
        Variant("press", r.act(Act("press", say=L("barrier_up"), sets=[(153, 1)], sfx="switch")).name, when=[(176, 3), (153, 0)], tip="Use",
                near=(0, -2.3, 2.6, 1.4)),
        Variant("done", look(r, L, "button_done", "barrier_is_up").name, when=(153, 1), tip="Check", near=(0, -2.3, 2.6, 1.4))])
    hook = item_picture("044_hookIcon")
    r.thing("rack", (6.8, -0.6), (1.4, 3.2), [
        Variant("hook", take(r, L, "take_hook", "hook", 175, 1).name, when=(175, 0), art=prop("44", "rack_hook", 160, 360,
                A.rect(70, 20, 20, 330, "#8A5A3C") + A.rect(30, 340, 100, 16, "#8A5A3C") + A.path("M110,30 V300 M110,30 Q140,20 130,50", sw=8)), tip="Take"),
        Variant("bare", look(r, L, "look_rack", "rack").name, when=(175, 0, 1), art=prop("44", "rack", 160, 360,
                A.rect(70, 20, 20, 330, "#8A5A3C") + A.rect(30, 340, 100, 16, "#8A5A3C")), tip=None)])
    r.thing("screens", (-1.2 + 3.5, 2.3), (4.4, 2.2), [Variant("", look(r, L, "look_screens", "screens").name, tip="Check", near=(0, -5.3, 3, 1.4))])
    r.wall("desk", (0.6, -1.7), (7.2, 0.8))
    r.wall("guard", (-1.8, -2.2), (1.2, 0.4))
    return r


def office_wall():
    """The guards' office: a dado of panels, a window on the avenue's towers, the
    notice board, the clock and the filing cabinet."""
    out = F.panels(0, 560, 2400, 160, "#9BB0BE", "#5B6770", step=200) + F.stripes(0, 90, 2400, 460, "#FFFFFF", step=120, opacity=0.12, width=30)
    out += F.tower_view(380, 200, 300, 240, seed=44)
    out += A.rect(420, 470, 80, 100, "#C3CDD4") + A.rect(440, 440, 40, 40, "#9ED3E6", rx=10)
    out += A.rect(560, 470, 220, 60, "#B0744E") + F.poster(575, 480, 60, 40, "#FFE9A8", marks=1) + F.poster(660, 478, 70, 44, "#FBEBD2", marks=1, tilt=5)
    out += A.circle(1740, 200, 44, "#FBEBD2") + A.path("M1740,200 V170 M1740,200 L1760,210", sw=5)
    out += A.rect(1620, 480, 150, 240, "#7A8A94") + "".join(A.rect(1635, 495 + i * 76, 120, 62, "#9BB0BE") + A.rect(1675, 520 + i * 76, 40, 10, "#5B6770")
                                                            for i in range(3))
    out += F.ceiling_lamp(1300, 90, drop=30)
    return out


def hall_wall(broken):
    """The generator hall: brick courses, pipes on brackets, gauges, hazard stripes on the skirting."""
    out = A.bricks(0, 90, 2400, 630, "#6E5A50" if broken else "#A88A78", "#5B4A40", step=60)
    out += F.pipe(0, 2400, 170, "#8A7260") + F.pipe(0, 2400, 240, "#9BB0BE", r=12, brackets=320) + F.pipe(0, 2400, 300, "#C9744E", r=10, brackets=400)
    for x in (470, 1650):
        out += A.circle(x, 420, 46, "#FBEBD2") + A.path("M%d,420 L%d,392" % (x, x + (30 if broken else -18)), sw=6) + A.rect(x - 8, 466, 16, 60, "#5B6770")
    out += "".join(A.path("M%d,720 L%d,720 L%d,780 L%d,780 Z" % (x, x + 40, x + 20, x - 20), "#FFD23F", line=False, opacity=0.8) for x in range(0, 2400, 80))
    if broken:
        out += A.path("M1300,150 L1360,260 L1330,300 L1400,420", sw=6) + A.circle(1100, 300, 200, "#2A2A2A", line=False, opacity=0.25)
    return out


def generator_art(broken):
    body = (A.rect(40, 120, 760, 420, "#7A8A94", rx=30) + "".join(A.rect(80 + i * 120, 170, 80, 300, "#5B6770", rx=16) for i in range(6)) +
            A.circle(420, 80, 70, "#D9A441") + A.rect(380, 0, 80, 60, "#5B6770"))
    if broken:
        body += (A.path("M200,120 L260,40 L240,90 L300,20", sw=8).replace(A.INK, "#FFD23F") +
                 A.circle(500, 40, 60, "#6B6B6B", line=False, opacity=0.6) + A.circle(560, -10, 80, "#8A8A8A", line=False, opacity=0.5) +
                 A.path("M600,150 L640,90 L620,140 L680,80", sw=8).replace(A.INK, "#FFD23F"))
        body = body.replace("#7A8A94", "#4E575E")
    return body


def room45(broken=False):
    name = "45_broken" if broken else "45"
    r = Room(name, "the generator hall after the overload" if broken else "the generator hall",
             ["Smoke and sparks: the tower's alarm is off (entry 158)."] if broken else
             ["The control board (screwdriver, entry 173; switch, entry 155; 165 unscrewed), the lever",
              "in the cable pit (hook, entry 175; 045_leverIcon, entry 177); pulling it overloads (158). Music: player 8."])
    L = Lines(r, 4200 if broken else 4160)
    detail = hall_wall(broken) + A.window(1900, 150, 300, 200, lit=False) + "".join(A.lamp(300 + i * 800, 790, h=160, on=not broken) for i in range(3))
    wall = "#5E5048" if broken else "#9C8A7A"
    write("art/room%s/generator.svg" % name, A.svg(840, 560, generator_art(broken)))
    pools = "" if broken else "".join(F.light_pool(300 + i * 800, 830, 200) for i in range(3))
    r.layer("background", interior_background(name, wall, "#5B4A40", detail, floor_color="#7A6A5E", seam="#4E4038",
                                              on_floor=pools + A.shadow(1240, 900, 440, 50, opacity=0.2)))
    r.layer("generator", "art/room%s/generator.svg" % name, (0.4, 0.2), 2, "scene")
    r.door(1, -6.8)
    r.edge("left", "46", 2)
    if broken:
        r.layer("smoke", prop(name, "smoke", 600, 400, A.circle(200, 200, 160, "#3A3A3A", line=False, opacity=0.4) +
                              A.circle(380, 160, 180, "#4A4A4A", line=False, opacity=0.35)), (0.8, 2.6), 9, "scene")
        r.thing("wreck", (0.4, 0.2), (7, 4), [Variant("", look(r, L, "look_wreck", "wreck").name, tip="Check", near=(0, -3.4, 4, 1.6))])
        r.wall("generator", (0.4, -1.6), (8, 0.8))
        return r
    r.thing("board", (6.2, -0.2), (1.8, 2.4), [
        Variant("screwed", look(r, L, "board_shut", "board_shut").name, when=[(165, 0), (173, 0)], art=prop(name, "board_shut", 200, 260,
                A.rect(10, 10, 180, 240, "#7A8A94", rx=12) + "".join(A.circle(x, y, 10, "#D9A441") for x in (30, 170) for y in (30, 230))), tip="Check"),
        Variant("screwdriver", r.act(Act("unscrew", say=L("board_open"), sets=[(173, 2), (165, 1)], sfx="switch")).name, when=(173, 1),
                art="art/room45/board_shut.svg", tip="Use", drag="043_screwDriverIcon"),
        Variant("empty", look(r, L, "board_empty", "board_missing").name, when=[(165, 1), (155, 0)], art=prop(name, "board_open", 200, 260,
                A.rect(10, 10, 180, 240, "#2F3A40", rx=12) + A.circle(100, 130, 40, "#5B6770")), tip="Check"),
        Variant("switch", r.act(Act("fit_switch", say=L("switch_in"), sets=[(155, 2)], sfx="switch")).name, when=[(165, 1), (155, 1)],
                art="art/room45/board_open.svg", tip="Use", drag="043_switch"),
        Variant("ready", look(r, L, "board_ready", "board_ready").name, when=(155, 2), art=prop(name, "board_ready", 200, 260,
                A.rect(10, 10, 180, 240, "#2F3A40", rx=12) + A.circle(100, 130, 40, "#7BAF6A") + A.rect(90, 80, 20, 60, "#FBEBD2")), tip="Check")])
    r.thing("pit", (-3.8, -3.9), (2.6, 1.0), [
        Variant("lever", look(r, L, "pit_deep", "pit").name, when=[(177, 0), (175, 0)], art=prop(name, "pit", 300, 120,
                A.ellipse(150, 60, 140, 50, "#2A1A14", line=True) + A.rect(120, 40, 60, 14, "#D9A441", rx=6)), tip="Check", near=(0, 0.6, 3, 1.4), tip_at=(0, 1.0)),
        Variant("hook", r.act(Act("fish", say=L("lever_fished"), sets=[(175, 2), (177, 2)], sfx="pickup")).name, when=(175, 1),
                art="art/room45/pit.svg", tip="Use", drag="044_hookIcon", near=(0, 0.6, 3, 1.4), tip_at=(0, 1.0)),
        Variant("empty", look(r, L, "pit_empty", "pit_empty").name, when=(177, 1, 1), art=prop(name, "pit_empty", 300, 120,
                A.ellipse(150, 60, 140, 50, "#2A1A14", line=True)), tip=None)], order=1)
    pull = r.act(Act("pull", say=L("overload"), sets=[(177, 3), (158, 1)], sfx="switch", go=("45_broken", 1), wait=2.0))
    socket = prop(name, "socket", 140, 160, A.rect(20, 40, 100, 110, "#5B6770", rx=12) + A.circle(70, 90, 20, "#2F3A40"))
    r.thing("socket", (2.6, -0.6), (1.2, 1.6), [
        Variant("none", look(r, L, "no_lever", "socket").name, when=(177, 2, -1), art=socket, tip="Check", near=(0, -2.6, 2.4, 1.4)),
        Variant("unready", look(r, L, "not_ready", "not_ready").name, when=[(177, 2), (155, 0)], art=socket, tip="Check", near=(0, -2.6, 2.4, 1.4)),
        Variant("unready2", "not_ready", when=[(177, 2), (155, 1)], art=socket, tip="Check", near=(0, -2.6, 2.4, 1.4)),
        Variant("pull", pull.name, when=[(177, 2), (155, 2)], art=socket, tip="Pull", drag="045_leverIcon", near=(0, -2.6, 2.4, 1.4))], order=3)
    r.wall("generator", (0.4, -1.6), (8, 0.8))
    r.wall("pit", (-3.8, -3.9), (2.4, 0.7))
    return r


def room46():
    r = Room("46", "the plaza", ["The fruit stall (046_appleIcon, entry 187), the trench before the generator hall",
                                "(the plank, entry 172), the stage, and the tower's door: the laser alarm (158), then the elevator (181)."])
    L = Lines(r, 4240)
    tower = (A.rect(1350, 0, 620, 790, "#6B5A78") + "".join(A.window(1400 + i * 180, 60 + j * 170, 120, 120, lit=(i + j) % 2 == 0) for i in range(3) for j in range(3)) +
             A.rect(1540, 560, 240, 230, "#3E2A24"))
    hall = A.rect(420, 330, 660, 460, "#9C8A7A") + A.rect(420, 330, 660, 60, "#5B4A40") + A.rect(760, 560, 200, 230, "#5B4A40") + A.window(500, 450, 180, 150)
    detail = hall + tower + A.lamp(1250, 790) + A.lamp(2050, 790) + A.plant(1180, 790, 0.8)
    r.layer("background", city_background("46", 300, "#9C8A7A", detail, sky=("#F2C6A0", "#F6E6C8")))
    r.layer("stall", prop("46", "stall", 420, 380, A.awning(10, 20, 400) + A.rect(30, 200, 360, 170, "#B0744E") +
                          "".join(A.circle(80 + i * 55, 190, 26, ["#E86F7E", "#7BAF6A", "#FFD23F"][i % 3]) for i in range(6))), (0.9, -1.4), 3, "scene")
    r.door(1, -6.8)
    r.door(2, -3.6)
    r.door(3, 6.8, left=True)
    r.door(4, 4.6, left=True)
    r.edge("left", "42", 4)
    r.edge("right", "47", 1)
    apple = item_picture("046_appleIcon")
    r.thing("fruit", (0.9, -1.0), (3.6, 2.0), [
        Variant("apple", take(r, L, "take_apple", "apple", 187, 1).name, when=(187, 0), tip="Take", near=(0, -2.2, 3, 1.4)),
        Variant("look", look(r, L, "look_fruit", "fruit").name, when=(187, 0, 1), tip="Check", near=(0, -2.2, 3, 1.4))])
    trench = prop("46", "trench", 520, 160, A.rect(10, 40, 500, 90, "#3E2A24") + A.path("M10,40 H510", sw=4) +
                  "".join(A.rect(30 + i * 120, 10, 60, 40, "#E86F7E" if i % 2 else "#FBEBD2") for i in range(4)))
    bridged = prop("46", "bridged", 520, 160, A.rect(10, 40, 500, 90, "#3E2A24") + A.rect(160, 30, 200, 110, "#C89B6A", rx=8))
    r.thing("hallDoor", (-3.4, 0.2), (2.2, 2.6), [
        Variant("gap", look(r, L, "too_wide", "trench").name, when=(172, 0), tip="Check"),
        Variant("plank", r.act(Act("bridge", say=L("bridged"), sets=[(172, 2)], sfx="pickup")).name, when=(172, 1), tip="Put", drag="043_boardIcon"),
        Variant("hall", go(r, "go_hall", "45", 1).name, when=[(172, 2), (158, 0)], tip="Door"),
        Variant("broken", go(r, "go_broken", "45_broken", 1).name, when=[(172, 2), (158, 1)], tip="Door")])
    r.layer("trench", trench, (-3.4, -2.3), 1, "scene")
    r.layer("bridged", bridged, (-3.4, -2.3), 1, "scene")
    r.watch("trench", (172, 2, -1))
    r.watch("bridged", (172, 2))
    lasers = prop("46", "lasers", 260, 260, "".join('<path d="M10,%d H250" stroke="#FF3B3B" stroke-width="6" opacity="0.85"/>' % y for y in range(30, 250, 45)))
    r.layer("lasers", lasers, (4.6, 0.7), 4, "scene")
    r.watch("lasers", (158, 0))
    open_door = prop("46", "lift_open", 260, 240, A.rect(10, 10, 240, 220, "#FFE9A8") + A.rect(10, 10, 30, 220, "#7A8A94") + A.rect(220, 10, 30, 220, "#7A8A94"))
    shut = prop("46", "lift_shut", 260, 240, A.rect(10, 10, 120, 220, "#7A8A94") + A.rect(130, 10, 120, 220, "#7A8A94") + A.circle(270 - 30, 120, 0.1, "#000", line=False))
    call = r.act(Act("call", say=L("lift_coming"), sets=[(181, 0)], sfx="bell"))
    r.thing("tower", (4.6, 0.7), (2.4, 2.4), [
        Variant("alarm", look(r, L, "alarm", "alarm").name, when=(158, 0), tip="Check", near=(0, -3.9, 2.6, 1.4)),
        Variant("open", go(r, "go_lift", "48", 1).name, when=[(158, 1), (181, 0)], art=open_door, tip="Door", near=(0, -3.9, 2.6, 1.4)),
        Variant("call1", call.name, when=[(158, 1), (181, 1)], art=shut, tip="Use", near=(0, -3.9, 2.6, 1.4)),
        Variant("call2", call.name, when=[(158, 1), (181, 2)], art=shut, tip="Use", near=(0, -3.9, 2.6, 1.4))])
    r.wall("stall", (0.9, -1.6), (3.8, 0.6))
    return r


def drum_game_view():
    """The drum-off: four lanes falling to four drums, the score, the prompts."""
    V = "drumGame"
    write("art/effect/drum_burst.svg", A.svg(160, 160, "".join(
        '<path d="M80,80 L%d,%d" stroke="#FFD23F" stroke-width="10" stroke-linecap="round"/>' % (80 + 70 * c, 80 + 70 * s)
        for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))) +
        A.circle(80, 80, 26, "#FFF3B0", line=False)))
    write("effect/011_drumEffect.yaml", "# A struck note bursts: it swells and fades, then removes itself.\nobjects:\n"
          "  - name: drumEffect\n    components:\n"
          "      - SpriteRenderer: { sprite: art/effect/drum_burst.svg, sortingLayerName: foreground, sortingOrder: 66 }\n"
          "      - OnEn_scalingObject: { _x: 0.04, _y: 0.04, _count: 10, _active: false }\n"
          "      - OnEn_alphaHideObject: { _gameObject: drumEffect, _num: 0.1, _hideGameObject: false }\n"
          "      - watingToDestroySelf: { _watingTime: 0.35 }\n")
    write("art/room47/note.svg", A.svg(80, 80, A.circle(40, 40, 34, "#FFF3B0", line=False, opacity=0.5) + A.circle(40, 40, 24, "#FFD23F")))
    write("art/room47/drum.svg", A.svg(160, 120, A.ellipse(80, 80, 72, 34, "#B0744E", line=True) + A.ellipse(80, 50, 72, 34, "#FBEBD2", line=True)))
    write("art/room47/strike.svg", A.svg(180, 140, A.ellipse(90, 60, 86, 50, "#FFD23F", line=False, opacity=0.7)))
    write("art/room47/lane.svg", A.svg(100, 560, A.rect(20, 0, 60, 560, "#FFFFFF", line=False, opacity=0.12)))
    write("art/room47/board.svg", A.svg(1100, 820, A.rect(10, 10, 1080, 800, "#2F2238", rx=40) + A.rect(40, 40, 1020, 740, "#3E2F4A", rx=30, line=False)))
    write("art/room47/win.svg", A.svg(600, 200, A.rect(10, 10, 580, 180, "#FFD23F", rx=60) + A.path("M180,110 L260,160 L420,50", sw=14)))
    xs = [-3.0, -1.0, 1.0, 3.0]
    spawn_y, drum_y = 3.0, -2.2   # 2.6 s of fall at 2 units a second: the music's beat
    keys = ["a", "s", "d", "f"]
    pads = ["art/ui/pad_lb.svg", "art/ui/pad_down.svg", "art/ui/pad_a.svg", "art/ui/pad_rb.svg"]
    # The circles fall a little behind the drums, so a touch on a drum reaches it.
    lanes = [Obj("lane%d" % (i + 1), pos=(x, spawn_y, 0.1)) for i, x in enumerate(xs)]
    drums = []
    for i, x in enumerate(xs):
        p = "%s/drums/d%d" % (V, i + 1)
        drums.append(Obj("d%d" % (i + 1), pos=(x, drum_y, 0), comps=[sprite("art/room47/drum.svg", 62, "foreground"), box((1.5, 1.3)),
                                                                   comp("drumButton_011", _drum=p + "/strike")], children=[
            Obj("strike", active=False, comps=[sprite("art/room47/strike.svg", 61, "foreground")],
                children=[Obj("drumCollider", comps=["CircleCollider2D: { radius: 0.45, isTrigger: true }"])]),
            styled(p, "keys", (0, -1.0, 0), pc="art/ui/key_%s.svg" % keys[i], pad=pads[i], order=63)]))
    art = [Obj("lanes", children=[Obj("l%d" % i, pos=(x, 0.5, 0), comps=[sprite("art/room47/lane.svg", 46, "foreground")]) for i, x in enumerate(xs)])]
    return Obj(V, active=False, pos=(0, 0.3, -2), note="The drum-off: shown while entry 161 is 1; a lost round reloads the room and plays again.",
               comps=[comp("OnEn_playerCantMove", _OndisPCanMove=True)], children=[
        backdrop(), Obj("board", comps=[sprite("art/room47/board.svg", 44, "foreground")])] + art + [
        Obj("circle", active=False, comps=[sprite("art/room47/note.svg", 64, "foreground"), "CircleCollider2D: { radius: 0.3, isTrigger: true }",
                                            comp("lightCircle_011")]),
        Obj("chart", comps=[comp("music_011", _light=V + "/circle", _musicGameManager=V + "/musicgameManager", _win=V + "/win"),
                            "AudioSource: { clip: audio/music/drumoff, playOnAwake: false, volume: 0.8 }"], children=lanes),
        Obj("musicgameManager", comps=[comp("musicgameManager_011", _count=104, _scoreText=V + "/score", _countText=V + "/count",
                                            _drum1=V + "/drums/d1/strike", _drum2=V + "/drums/d2/strike", _drum3=V + "/drums/d3/strike",
                                            _drum4=V + "/drums/d4/strike")]),
        Obj("drums", children=drums),
        Obj("outsideScreen", pos=(0, -3.9, 0), comps=[box((10, 0.6))]),
        Obj("score", pos=(-4.6, 3.3, 0), comps=["TextMesh: { text: \"0\", fontSize: 64, color: [1, 0.82, 0.25, 1], anchor: MiddleCenter, sortingLayerName: foreground, sortingOrder: 65 }"]),
        Obj("count", pos=(-4.6, 2.5, 0), comps=["TextMesh: { text: \"104\", fontSize: 36, color: [0.98, 0.92, 0.82, 1], anchor: MiddleCenter, sortingLayerName: foreground, sortingOrder: 65 }"]),
        Obj("win", active=False, pos=(0, 0.6, 0), comps=[sprite("art/room47/win.svg", 70, "foreground"), comp("OnEn_changeGM", _i1=160, _i1Num=1),
                                                        comp("OnEn_watingShowObject", _watingTime=3.0, _gameObject="acts/drum_end")],
            children=[Obj("sfx", comps=["AudioSource: { clip: audio/sfx/pickup, playOnAwake: true }"])]),
        Obj("giveUp", pos=(4.6, 3.3, 0), comps=[sprite("art/puzzles/close.svg", 61, "foreground"), box((0.9, 0.9)),
                                                comp("HandleButtonShowObject", _object="acts/drum_stop", _button="b")], children=[
            styled(V + "/giveUp", "keys", (0, -0.75, 0), pc="art/ui/key_esc.svg", pad="art/ui/pad_b.svg")])])


def stage_props():
    """Bunting, spotlight beams, the speakers and the bills on the stage's sides."""
    out = A.path("M300,330 Q750,420 1200,330 Q1650,420 2100,330", sw=3)
    out += "".join(A.path("M%d,%d l30,0 l-15,40 Z" % (x, 330 + 45 * (1 - ((x - 300) % 900 - 450) ** 2 / 202500.0)),
                          ["#FFD23F", "#7BD389", "#5B8FA8", "#E86F7E"][i % 4]) for i, x in enumerate(range(340, 2080, 90)))
    out += "".join(A.path("M%d,180 L%d,180 L%d,780 L%d,780 Z" % (x - 20, x + 20, x + 200 * d, x + 200 * d - 220 * d), "#FFF3B0", line=False, opacity=0.14)
                   for x, d in ((700, 1), (1700, -1)))
    for x in (380, 1900):
        out += A.rect(x, 520, 130, 180, "#2F3A40", rx=10) + A.circle(x + 65, 575, 30, "#5B6770") + A.circle(x + 65, 650, 20, "#5B6770")
    out += F.poster(180, 440, 90, 130, "#FFE9A8", tilt=-4) + F.poster(2150, 450, 90, 130, "#9ED3E6", tilt=5)
    return out


def room47():
    r = Room("47", "the busker's stage", ["The drummer of the music hall plays for coins; fed the apple (entry 187) he",
                                         "takes on the cat: the drum-off (161 while on, 160 won; trophies 1 and 2)."])
    L = Lines(r, 4280)
    curtains = A.path("M0,0 H2400 V160 Q2100,260 1800,160 Q1500,260 1200,160 Q900,260 600,160 Q300,260 0,160 Z", "#C94C5E")
    detail = (A.rect(300, 420, 1800, 370, "#7C4F6B") + F.stripes(300, 420, 1800, 280, "#5A3650", step=90, opacity=0.35, width=30) + curtains +
              A.rect(300, 700, 1800, 90, "#5A3650") + "".join(A.path("M%d,700 V790" % x, sw=3) for x in range(380, 2100, 160)) +
              "".join(A.circle(400 + i * 230, 260, 14, "#FFF0A8") for i in range(8)) + A.lamp(150, 790) + A.lamp(2250, 790) + stage_props())
    r.layer("background", city_background("47", 300, "#7C4F6B", detail, sky=("#F2C6A0", "#F6E6C8")))
    r.door(1, -6.8)
    r.edge("left", "46", 3)
    busker = "art/room11/drummer.svg"
    r.thing("busker", (1.0, -0.6), (2.6, 2.8), [
        Variant("hungry", look(r, L, "hungry", "hungry").name, when=(187, 0), art=busker, tip="Talk"),
        Variant("apple", r.act(Act("feed", say=L("fed"), sets=[(187, 2)], sfx="pickup")).name, when=(187, 1), art=busker, tip="Use", drag="046_appleIcon"),
        Variant("challenge", r.act(Act("challenge", say=L("challenge"), sets=[(161, 1)], wait=1.0)).name, when=[(187, 2), (160, 0)], art=busker, tip="Talk"),
        Variant("rhythm", look(r, L, "rhythm", "rhythm").name, when=(160, 1), art=busker, tip="Talk")], order=3)
    chalk = prop("47", "chalk", 360, 120, A.rect(6, 6, 348, 108, "#2F3A40", rx=10) +
                 "".join('<circle cx="%d" cy="60" r="%d" fill="#FBEBD2"/>' % (50 + i * 86, 10 + 4 * (i % 2)) for i in range(4)) +
                 '<path d="M30,92 H330" stroke="#FBEBD2" stroke-width="4" stroke-dasharray="10 10"/>')
    r.thing("chalk", (-3.6, -1.6), (2.2, 1.0), [Variant("", look(r, L, "look_chalk", "chalk").name, when=(160, 1), art=chalk, tip="Check",
                                                     near=(0, -1.6, 2.6, 1.4))])
    r.act(Act("drum_end", say=L("won"), sets=[(161, 0)], wait=1.5))
    r.act(Act("drum_stop", sets=[(161, 0)], wait=0.2))
    r.extra.append(drum_game_view())
    r.watch("drumGame", (161, 1))
    r.layer("speaker", prop("47", "speaker", 180, 240, A.shadow(90, 228, 80) + A.rect(20, 20, 140, 200, "#2F3A40", rx=12) +
                            A.circle(90, 80, 40, "#5B6770") + A.circle(90, 80, 16, "#2F3A40") + A.circle(90, 170, 26, "#5B6770")), (7.6, -4.1), 8, "scene", front=True)
    r.wall("stage", (1.0, -1.8), (5, 0.6))
    return r


def lift_cabin_art():
    """The cabin: brushed steel walls seen in depth, wood panels, a handrail, a
    strip light, a mirror and the inspection sheet; the doors in the middle."""
    steel, dark = "#A9B8C4", "#7A8A94"
    out = A.rect(0, 0, 2400, 1400, "#8FA0A8", line=False)
    for x0, x1, inner in ((0, 700, 700), (2400, 1700, 1700)):
        # side walls run from the cabin's corner out to the camera
        out += A.path("M%d,60 L%d,120 L%d,980 L%d,1180 Z" % (x0, inner, inner, x0), steel)
        out += A.path("M%d,700 L%d,760 L%d,980 L%d,1180 Z" % (x0, inner, inner, x0), "#B0744E")
        out += "".join('<path d="M%d,%d L%d,%d" stroke="%s" stroke-width="3" opacity="0.5"/>' % (x0 + (inner - x0) * t, 60 + 60 * t, x0 + (inner - x0) * t,
                                                                                          1180 - 200 * t, dark) for t in (0.25, 0.5, 0.75))
        out += A.path("M%d,640 L%d,710" % (x0, inner), sw=14).replace(A.INK, "#D9DEE2") + A.path("M%d,640 L%d,710" % (x0, inner), sw=3)
    out += A.rect(0, 0, 2400, 90, "#5B6770", line=False) + A.rect(400, 20, 1600, 40, "#FFF3B0", rx=20)
    out += A.path("M400,60 L2000,60 L2300,300 L100,300 Z", "#FFF3B0", line=False, opacity=0.10)
    out += A.rect(700, 120, 1000, 860, "#C3CDD4")
    out += F.rivets(720, 1700, 140, 70, "#9BB0BE")
    for x in (740, 1220):
        out += A.rect(x, 160, 440, 820, "#9BB0BE") + '<path d="M%d,170 V970" stroke="#FFFFFF" stroke-width="10" opacity="0.25"/>' % (x + 60)
        out += A.rect(x + 40, 560, 360, 12, "#7A8A94", line=False, opacity=0.6)
    out += A.rect(1180, 160, 40, 820, "#5B6770")
    out += A.rect(0, 980, 2400, 420, "#5B6770", line=False) + A.path("M0,980 H2400")
    out += "".join('<path d="M%d,980 L%d,1400" stroke="#4E575E" stroke-width="3" opacity="0.5"/>' % (1200 + (i * 120 - 1200) * 0.5, i * 120) for i in range(21))
    out += A.path("M820,1020 L1580,1020 L1760,1260 L640,1260 Z", "#6B5A78") + A.path("M860,1040 L1540,1040 L1700,1240 L700,1240 Z", "none", sw=3)
    out += F.light_pool(1200, 1080, 520, opacity=0.18)
    # the mirror on the left wall, the sheet and the panel on the right
    out += A.path("M300,260 L560,300 L560,600 L300,580 Z", "#DCE8EE") + A.path("M340,300 L420,310 L360,560 Z", "#FFFFFF", line=False, opacity=0.5)
    out += F.poster(1760, 360, 110, 150, "#FBEBD2", marks=4, tilt=4)
    out += A.rect(1900, 380, 180, 300, "#5B6770", rx=18) + "".join(A.circle(1990, 440 + i * 90, 30, "#D9A441") for i in range(3))
    out += A.rect(1930, 700, 120, 40, "#2F3A40", rx=8) + F.knobs(1950, 720, 3, step=40)
    return out


def room48():
    r = Room("48", "the elevator cabin", ["The panel sends the cabin (entry 181: 0 plaza, 1 workshop, 2 control floor;",
                                         "the top button 2, the middle 0, the bottom 1); rides count in 233 (trophy 7)."])
    L = Lines(r, 4320)
    write("art/room48/background.svg", A.svg(2400, 1400, lift_cabin_art()))
    r.layer("background", "art/room48/background.svg")
    r.floor = (0, -3.2, 8, 3.4)
    r.door(1, 0.0, -3.4)
    r.start = (0.0, -3.4)
    for k in range(3):
        lamp = prop("48", "floor_lamp", 60, 60, A.circle(30, 30, 24, "#7BAF6A"))
        r.layer("floor%d" % k, lamp, (-1.0 + k * 1.0, 4.4), 3, "scene")
        r.watch("floor%d" % k, (181, k))
    r.layer("lampBox", prop("48", "lamp_box", 340, 90, A.rect(6, 6, 328, 78, "#2F3A40", rx=20)), (0, 4.4), 2, "scene")
    r.thing("panel", (8.0, 0.3), (1.8, 3.0), [Variant("", r.act(Act("open_panel", show=["panelView"], wait=0.1)).name, tip="Use",
                                                   near=(-4.6, -3.6, 2.0, 2.0), tip_at=(0, 1.9))])
    r.thing("cabinDoors", (0.0, 0.6), (9, 8.0), [Variant("", look(r, L, "look_doors", "choose_floor").name, tip=None)], order=1)
    r.wall("cabinLeft", (-4.3, -3), (0.6, 6))
    r.wall("cabinRight", (4.3, -3), (0.6, 6))
    r.extra.append(panel_view())
    r.extra.append(Obj("ride", note="The ride and the door (the panel's _running and _openDoor).", children=[
        Obj("running", active=False, comps=[comp("OnEn_changeGM", _i1=233, _i1Num=1, _greatEqualLess=1),
                                            comp("OnEn_cameraShoke", _shokeRange=0.04),
                                            comp("OnEn_watingShowObject", _watingTime=2.2, _gameObject="ride/arrive")],
            children=[Obj("sfx", comps=["AudioSource: { clip: audio/sfx/lift, playOnAwake: true }"])]),
        Obj("openDoor", active=False, comps=[comp("OnEn_watingShowObject", _watingTime=0.5, _gameObject="ride/arrive")]),
        Obj("arrive", active=False, comps=[comp("OnEn_GMShowObject", _gameObject="ride/arrive/to0", _i=181, _iNum=0),
                                           comp("OnEn_GMShowObject", _gameObject="ride/arrive/to1", _i=181, _iNum=1),
                                           comp("OnEn_GMShowObject", _gameObject="ride/arrive/to2", _i=181, _iNum=2)], children=[
            Obj("sfx", comps=["AudioSource: { clip: audio/sfx/bell, playOnAwake: true }"]),
            Obj("to0", active=False, comps=[comp("OnEn_toNextScene", _scene="46", _doorNum=4)]),
            Obj("to1", active=False, comps=[comp("OnEn_toNextScene", _scene="50", _doorNum=1)]),
            Obj("to2", active=False, comps=[comp("OnEn_toNextScene", _scene="51", _doorNum=1)])]),
        Obj("pressed", active=False, comps=[comp("OnEn_watingActiveFalse", _watingTime=0.4)], children=[
            Obj("sfx", comps=["AudioSource: { clip: audio/sfx/click, playOnAwake: true }"])])]))
    return r


def panel_view():
    V = "panelView"
    write("art/room48/panel_big.svg", A.svg(360, 620, A.rect(10, 10, 340, 600, "#5B6770", rx=40) + A.rect(40, 40, 280, 540, "#7A8A94", rx=30, line=False)))
    icons = {0: "M-30,20 L0,-25 L30,20 Z", 1: "M-25,25 V-25 H25 V25", 2: "M0,-28 A28,28 0 1 1 -0.1,-28 M0,-12 A12,12 0 1 0 0.1,-12"}
    for k, d in icons.items():
        write("art/room48/button%d.svg" % k, A.svg(160, 160, A.circle(80, 80, 66, "#D9A441") + '<g transform="translate(80 80)">' + A.path(d, sw=8) + "</g>"))
    write("art/room48/button_light.svg", A.svg(180, 180, A.circle(90, 90, 84, "#FFF3B0", line=False, opacity=0.6)))
    buttons = []
    for k in range(3):
        y = 1.5 - 1.5 * k
        buttons.append(Obj("h%d" % k, active=False, pos=(0, y, 0), comps=[sprite("art/puzzles/frame.svg", 55, "foreground")], scale=(1.5, 1.5, 1)))
        buttons.append(Obj("b%d" % k, pos=(0, y, 0), comps=[sprite("art/room48/button%d.svg" % k, 53, "foreground"), "CircleCollider2D: { radius: 0.65, isTrigger: true }",
                                                            comp("sc48_button", _control=V, _light="%s/b%d/light" % (V, k), _count=k)],
                            children=[Obj("light", active=False, comps=[sprite("art/room48/button_light.svg", 52, "foreground")])]))
    return Obj(V, active=False, pos=(0, 0.3, -2), note="The panel up close; a press closes it and rides or opens the door.", comps=[
        comp("sc48_elevatorControl", _button1=V + "/h0", _button2=V + "/h1", _button3=V + "/h2", _button4="ride/pressed",
             _running="ride/running", _openDoor="ride/openDoor"),
        comp("OnEn_playerCantMove", _OndisPCanMove=True)], children=[
        backdrop(), Obj("panel", comps=[sprite("art/room48/panel_big.svg", 45, "foreground")])] + buttons + [
        styled(V, "keys", (2.6, 0, 0), pc="art/ui/key_arrows.svg", pad="art/ui/pad_down.svg"),
        close_button(V, (3.0, 3.0, 0))])


def lift_door(r, L, pos, floor, call_key):
    open_door = prop(r.name, "lift_open", 260, 300, A.rect(10, 10, 240, 280, "#FFE9A8") + A.rect(10, 10, 30, 280, "#7A8A94") + A.rect(220, 10, 30, 280, "#7A8A94"))
    shut = prop(r.name, "lift_shut", 260, 300, A.rect(10, 10, 120, 280, "#7A8A94") + A.rect(130, 10, 120, 280, "#7A8A94"))
    call = r.act(Act("call", say=L(call_key), sets=[(181, floor)], sfx="bell"))
    others = [f for f in range(3) if f != floor]
    r.thing("lift", pos, (2.4, 3.0), [
        Variant("open", go(r, "go_lift", "48", 1).name, when=(181, floor), art=open_door, tip="Door"),
        Variant("call%d" % others[0], call.name, when=(181, others[0]), art=shut, tip="Use"),
        Variant("call%d" % others[1], call.name, when=(181, others[1]), art=shut, tip="Use")])


def room50():
    r = Room("50", "the parts workshop", ["Floor 1 of the tower: the Magpie's parts on a conveyor (its brake, entry 162)",
                                         "and the machine's plan on the wall."])
    L = Lines(r, 4360)
    r.layer("background", interior_background("50", "#A9B8C4", "#5B6770", workshop_wall(), floor_color="#7A8A94", seam="#5B6770",
                                                      on_floor=F.light_pool(900, 840, 240) + F.light_pool(1700, 840, 240)))
    belt = prop("50", "belt", 1200, 300, A.rect(10, 140, 1180, 90, "#2F3A40", rx=40) + "".join(A.circle(60 + i * 120, 185, 30, "#5B6770") for i in range(10)) +
                "".join(A.path("M%d,140 L%d,60 L%d,60 L%d,140 Z" % (120 + i * 260, 150 + i * 260, 230 + i * 260, 260 + i * 260), "#C3CDD4") for i in range(4)))
    r.layer("belt", belt, (2.2, -1.2), 6, "scene", front=True)
    r.door(1, -5.6)
    r.start = (-5.6, -3.2)
    lift_door(r, L, (-5.6, -0.3), 1, "lift_coming")
    r.thing("brake", (-2.6, -0.6), (1.0, 1.8), [
        Variant("on", r.act(Act("stop_belt", say=L("belt_stops"), sets=[(162, 1)], sfx="switch")).name, when=(162, 0),
                art=prop("50", "brake", 120, 200, A.rect(40, 80, 40, 110, "#5B6770") + '<g transform="rotate(-30 60 90)">' + A.rect(50, 10, 20, 90, "#E86F7E") + "</g>"), tip="Pull"),
        Variant("off", look(r, L, "look_belt", "belt_quiet").name, when=(162, 1),
                art=prop("50", "brake_off", 120, 200, A.rect(40, 80, 40, 110, "#5B6770") + '<g transform="rotate(30 60 90)">' + A.rect(50, 10, 20, 90, "#7BAF6A") + "</g>"), tip="Check")])
    r.thing("plan", (-4.0 + 0.2, 2.0), (4.2, 3.0), [Variant("", look(r, L, "look_plan", "plan").name, tip="Check", near=(1.0, -5.2, 3, 1.4))])
    r.layer("drums", prop("50", "drums", 300, 230, A.shadow(150, 214, 140) + A.rect(20, 60, 120, 150, "#5B8FA8", rx=14) +
                          A.rect(150, 80, 120, 130, "#E86F7E", rx=14) + A.path("M20,110 H140 M20,160 H140 M150,125 H270 M150,170 H270", sw=3) +
                          A.ellipse(80, 62, 60, 14, "#7BA8BE", line=True)), (-7.6, -4.2), 8, "scene", front=True)
    r.wall("belt", (2.2, -1.5), (12, 0.8))
    return r


def workshop_wall():
    """Riveted sheet steel over a brick course, pipes under the ceiling, the
    pegboard of tools, shelves of parts, the machine's plan, a window on the towers."""
    out = F.tiles(0, 90, 2400, 480, "#A9B8C4", "#7A8A94", step=120) + "".join(F.rivets(20, 2400, y, 120, "#C3CDD4") for y in (100, 220, 340, 460))
    out += A.bricks(0, 560, 2400, 160, "#B0745A", "#7A4A3A")
    out += F.pipe(0, 2400, 130, "#C9744E") + F.pipe(0, 2400, 180, "#9BB0BE", r=12, brackets=300)
    out += F.tower_view(1560, 260, 420, 240, seed=50)
    # the plan: a blueprint of the walking machine
    out += A.rect(620, 300, 400, 250, "#5B8FA8") + F.tiles(630, 310, 380, 230, "#5B8FA8", "#9ED3E6", step=38)
    out += (A.path("M720,480 L760,400 H880 L920,480 M760,400 V360 H880 V400 M700,500 L740,480 M940,500 L900,480", sw=5).replace(A.INK, "#FBEBD2") +
            A.circle(820, 380, 16, "none").replace(A.INK, "#FBEBD2") + A.circle(820, 300, 10, "#E86F7E"))
    # pegboard with tools
    out += A.rect(1100, 300, 380, 230, "#D8B48A") + "".join(A.circle(1120 + i * 30, 320 + j * 30, 3, "#8A5A3C", line=False) for i in range(12) for j in range(7))
    out += (A.path("M1150,330 V440 M1130,330 H1170", sw=10) + A.path("M1220,340 L1260,470", sw=8) + A.circle(1216, 336, 18, "none") +
            A.path("M1320,330 V420 Q1320,450 1340,450 Q1360,450 1360,420 V330", "#E86F7E") + A.rect(1400, 340, 40, 120, "#FFD23F", rx=8))
    out += F.shelf(2000, 420, 300, [(20, 70, 60, "#C3CDD4"), (110, 50, 90, "#E86F7E"), (180, 90, 50, "#7BAF6A")])
    out += F.shelf(300, 420, 260, [(20, 80, 60, "#D9A441"), (120, 60, 40, "#C3CDD4")])
    out += F.poster(360, 160, 150, 110, "#FFE9A8", tilt=-3)
    out += F.ceiling_lamp(900, 90, drop=60) + F.ceiling_lamp(1700, 90, drop=60)
    out += A.crate(1980, 780, 1.3) + A.crate(2110, 780, 1.0, "#B08A5A") + A.crate(2010, 624, 0.9, "#D8B48A")
    out += A.shadow(2100, 786, 200, 20)
    return out


def room51():
    r = Room("51", "the control floor", ["Floor 2 of the tower: the sweeper's start key on the desk (051_pupuStartIcon,",
                                        "entry 188) and the control door's reader (043_IdCard2, entry 159), then the comic page (166)."])
    L = Lines(r, 4400)
    r.layer("background", interior_background("51", "#C3B2D0", "#6B5A78", control_floor_wall(), floor_color="#8A7A98", seam="#5A4A66",
                                                      on_floor=F.light_pool(600, 840, 240) + F.light_pool(1250, 840, 240)))
    r.layer("desk", prop("51", "desk", 520, 220, A.rect(10, 40, 500, 170, "#B0744E") + A.rect(0, 20, 520, 40, "#8A5A3C")), (-1.0, -1.6), 6, "scene", front=True)
    r.door(1, -5.6)
    r.door(2, 5.6, left=True)
    r.start = (-5.6, -3.2)
    lift_door(r, L, (-5.6, -0.3), 2, "lift_coming")
    key = item_picture("051_pupuStartIcon")
    r.thing("key", (-1.0, -0.6), (1.0, 0.8), [Variant("", take(r, L, "take_key", "start_key", 188, 2).name, when=(188, 0), art=key, tip="Take",
                                                    near=(0, -2.6, 2.6, 1.4))], order=7)
    r.thing("door", (6.0, -0.6), (2.6, 4.6), [
        Variant("shut", look(r, L, "door_shut", "gold_reader").name, when=(159, 0), tip="Check"),
        Variant("card", r.act(Act("swipe", say=L("gold_ok"), sets=[(159, 2)], sfx="switch", go=("51_comic", 1), wait=1.5)).name,
                when=(159, 1), tip="Use", drag="043_IdCard2"),
        Variant("comic", go(r, "go_comic", "51_comic", 1).name, when=[(159, 2), (166, 0)], tip="Door"),
        Variant("open", go(r, "go_corridor", "52", 1).name, when=[(159, 2), (166, 1)], tip="Door")])
    r.thing("view", (0.5, 2.7), (7, 3.6), [Variant("", look(r, L, "look_view", "view").name, tip=None)], order=1)
    r.layer("chair", prop("51", "chair", 200, 260, A.shadow(100, 246, 80) + A.rect(40, 20, 120, 120, "#5A4A66", rx=30) +
                          A.rect(30, 130, 140, 40, "#6B5A78", rx=14) + A.path("M100,170 V220 M50,240 L100,220 L150,240", sw=8)), (1.9, -3.9), 8, "scene", front=True)
    r.wall("desk", (-1.0, -1.7), (5.2, 0.6))
    return r


def control_floor_wall():
    """The Magpie's control floor: panelled violet walls, a wide window on the
    towers at dusk, consoles of screens and knobs, the gold-lit control door."""
    out = F.stripes(0, 90, 2400, 630, "#FBEBD2", step=80, opacity=0.15)
    out += F.panels(0, 560, 2400, 160, "#9C8AAE", "#5A4A66", step=200)
    out += F.tower_view(880, 180, 740, 400, seed=51, sky=("#F2B8A0", "#FFE9A8"))
    out += A.path("M880,180 Q1000,260 880,420 Z M1620,180 Q1500,260 1620,420 Z", "#8A5A7A", opacity=0.9)
    for x in (380, 1680):
        out += F.screen(x, 250, 170, 120) + F.screen(x + 10, 390, 150, 90, glow="#FFD23F", trace=False) + F.knobs(x + 30, 510, 3)
    out += A.rect(1640, 420, 320, 370, "#3E2F4A") + A.rect(1680, 460, 240, 320, "#5A4A66") + A.path("M1800,460 V780", sw=4)
    out += A.rect(1660, 400, 280, 40, "#D9A441", rx=8) + A.rect(1930, 560, 40, 70, "#D9A441", rx=8) + A.circle(1950, 580, 8, "#7BD389", line=False)
    out += A.circle(1950, 594, 60, "#FFF3B0", line=False, opacity=0.25)
    out += F.ceiling_lamp(600, 90, drop=80) + F.ceiling_lamp(1250, 90, drop=40)
    out += A.plant(2200, 780, 1.1) + A.shadow(2200, 784, 70)
    return out


def room51_comic():
    """A page of three panels, one a tap (or Enter, or the pad's A), then on to 52."""
    name = "51_comic"
    write("art/room51_comic/page.svg", A.svg(2400, 1400, A.rect(0, 0, 2400, 1400, "#FBEBD2", line=False)))
    panels = [
        A.rect(0, 0, 700, 900, "#9ED3E6") + A.towers(["#6B5A78", "#7C6B88"], base=900, seed=3) +
        A.path("M120,300 Q350,160 580,300 Q350,250 120,300 Z", "#2F3A40") + A.circle(350, 280, 40, "#C3CDD4"),
        A.rect(0, 0, 700, 900, "#F2C6A0") + A.rect(200, 300, 300, 360, "none", sw=10) + "".join(A.path("M%d,300 V660" % x, sw=8) for x in range(230, 500, 50)) +
        A.circle(350, 480, 60, "#E8D2B0") + A.path("M310,470 H390", sw=6),
        A.rect(0, 0, 700, 900, "#C3B2D0") + A.window(150, 150, 400, 400) + A.circle(350, 720, 120, "#F2A05A") + A.path("M270,640 L300,580 L330,640 M370,640 L400,580 L430,640", "#F2A05A"),
    ]
    for i, p in enumerate(panels):
        write("art/room51_comic/panel%d.svg" % (i + 1), A.svg(700, 900, '<g>%s</g>' % p + A.rect(4, 4, 692, 892, "none", sw=10)))
    objs = [Obj("Main Camera", tag="MainCamera", pos=(0, 0, -10), comps=["Camera: { orthographicSize: 5, backgroundColor: [0, 0, 0, 1] }"]),
            Obj("background", comps=[sprite("art/room51_comic/page.svg", 0, "background")]),
            Obj("black2", pos=(0, 0, -1), scale=(50, 50, 1), comps=["SpriteRenderer: { sprite: art/common/black.svg, sortingLayerName: foreground, sortingOrder: 100, enabled: false }"]),
            Obj("page", comps=[comp("comicPage", _panels="panels", _next="next", _end="go")])]
    kids = []
    for i in range(3):
        kids.append(Obj("p%d" % (i + 1), active=i == 0, pos=(-5.7 + 5.7 * i, 0.3, 0), scale=(0.75, 0.75, 1), comps=[
            sprite("art/room51_comic/panel%d.svg" % (i + 1), 2 + i)]))
    objs.append(Obj("panels", children=kids))
    write("art/room51_comic/next.svg", A.svg(200, 120, A.rect(6, 6, 188, 108, "#FFD23F", rx=40) + A.path("M70,30 L130,60 L70,90 Z", "#4A2F27")))
    objs.append(Obj("next", active=False, pos=(7.4, -4.3, -0.5), note="The \"go on\" prompt, shown while a panel waits: Enter's keycap or A by the input in use.",
                    comps=[sprite("art/room51_comic/next.svg", 10)],
                    children=[styled("next", "keys", (-1.4, 0, 0), pc="art/ui/key_enter.svg", pad="art/ui/pad_a.svg", order=11)]))
    objs.append(Obj("go", active=False, comps=[comp("OnEn_changeGM", _i1=166, _i1Num=1), comp("OnEn_toNextScene", _scene="52", _doorNum=1)]))
    out = ["# Room 51_comic, the Magpie at the window: three panels in turn, then on to 52.", "objects:"]
    for o in objs:
        out += o.lines(2)
    write("scenes/51_comic.yaml", "\n".join(out) + "\n")


def room52():
    r = Room("52", "the corridor", ["The robot sweeper blocks the control room until its start key (051_pupuStartIcon,",
                                   "entry 188) sets it going."])
    L = Lines(r, 4440)
    r.layer("background", interior_background("52", "#D8CCE2", "#6B5A78", corridor_wall(), floor_color="#9A8AA8", seam="#6B5A78",
                                                      on_floor=corridor_floor()))
    r.door(1, -6.6)
    r.door(2, 5.0, left=True)
    r.edge("left", "51", 2)
    sweeper = prop("52", "sweeper", 260, 160, A.ellipse(130, 100, 120, 50, "#7A8A94", line=True) + A.ellipse(130, 80, 100, 36, "#C3CDD4", line=True) +
                   A.circle(130, 70, 14, "#E86F7E") + A.shadow(130, 150, 120))
    r.thing("sweeper", (6.2, -2.6), (2.2, 1.4), [
        Variant("asleep", look(r, L, "sweeper", "sweeper").name, when=(188, 2, -1), art=sweeper, tip="Check", near=(-1.2, -0.4, 2.4, 1.8), tip_at=(0, 1.2)),
        Variant("key", r.act(Act("start", say=L("sweeper_off"), sets=[(188, 3)], sfx="switch")).name, when=(188, 2), art=sweeper, tip="Use",
                drag="051_pupuStartIcon", near=(-1.2, -0.4, 2.4, 1.8), tip_at=(0, 1.2))], order=6)
    r.thing("door", (7.0, -0.2), (2.2, 3.8), [Variant("", go(r, "go_control", "53", 1).name, when=(188, 3), tip="Door")])
    r.state.append(("walls/sweeper", (188, 3, -1)))
    r.layer("vase", prop("52", "vase", 160, 260, A.shadow(80, 248, 60) + A.path("M50,240 Q20,170 50,110 H110 Q140,170 110,240 Z", "#5B8FA8") +
                         A.circle(60, 70, 34, "#E86F7E") + A.circle(100, 60, 30, "#FFD23F") + A.circle(80, 36, 26, "#E86F7E") +
                         A.path("M80,110 V80", sw=4)), (-7.4, -4.1), 8, "scene", front=True)
    r.wall("sweeper", (6.6, -2.8), (2.8, 2.2))
    return r


def corridor_wall():
    """The tower's long corridor: striped paper over a wainscot, the Magpie's
    portraits between sconces, a runner on the floor, the steel control-room door."""
    out = F.stripes(0, 90, 2400, 540, "#9C8AAE", step=70, opacity=0.3, width=18)
    out += F.panels(0, 560, 2400, 160, "#B8A6C6", "#6B5A78", step=180)
    magpie = (A.rect(0, 0, 180, 220, "#9ED3E6", line=False) + A.ellipse(90, 140, 50, 60, "#2F3A40") + A.circle(90, 80, 34, "#2F3A40") +
              A.ellipse(90, 150, 26, 36, "#FBEBD2") + A.circle(100, 74, 7, "#FFD23F") + A.path("M120,80 L150,88 L120,94 Z", "#D9A441"))
    skyline = A.rect(0, 0, 180, 220, "#F2B8A0", line=False) + "".join(
        A.rect(10 + i * 40, 220 - h, 32, h, "#6B5A78" if i % 2 else "#8A7A98", line=False) for i, h in enumerate((90, 160, 120, 190)))
    for i, x in enumerate((430, 930, 1430)):
        out += F.frame_picture(x, 270, 180, 220, magpie if i != 1 else skyline, frame="#D9A441")
        out += F.sconce(x + 330, 330)
    out += A.rect(1760, 400, 280, 390, "#5B6770") + A.rect(1790, 440, 220, 340, "#7A8A94") + A.path("M1900,440 V780", sw=4)
    out += "".join(A.path("M%d,400 L%d,370 L%d,370 L%d,400 Z" % (1760 + i * 56, 1790 + i * 56, 1818 + i * 56, 1788 + i * 56),
                          "#FFD23F" if i % 2 == 0 else "#2F3A40", line=False) for i in range(5))
    out += A.rect(1756, 356, 288, 44, "none")
    return out


def corridor_floor():
    return F.runner(1100, 780, 900, 1500, "#8A5A7A", "#D9A441") + F.light_pool(760, 830, 200) + F.light_pool(1260, 830, 200)


def keypad_view():
    V = "keypadView"
    write("art/room53/keypad.svg", A.svg(860, 700, A.rect(10, 10, 840, 680, "#5B6770", rx=40) + A.rect(40, 40, 780, 620, "#7A8A94", rx=30, line=False)))
    write("art/room53/key_up.svg", A.svg(140, 140, A.rect(10, 14, 120, 116, "#2F3A40", rx=22) + A.rect(10, 6, 120, 116, "#C3CDD4", rx=22)))
    write("art/room53/key_down.svg", A.svg(140, 140, A.rect(10, 14, 120, 116, "#9BB0BE", rx=22)))
    write("art/room53/lamp_green.svg", A.svg(80, 80, A.circle(40, 40, 30, "#7BAF6A")))
    write("art/room53/lamp_off.svg", A.svg(80, 80, A.circle(40, 40, 30, "#2F3A40")))
    write("art/room53/lamp_red.svg", A.svg(80, 80, A.circle(40, 40, 30, "#E86F7E")))
    buttons, frames, fields = [], [], []
    for k in range(1, 13):
        x, y = -2.25 + 1.5 * ((k - 1) % 4), 1.2 - 1.3 * ((k - 1) // 4)
        dots = "".join('<circle cx="%d" cy="%d" r="7" fill="#4A2F27"/>' % (40 + 20 * (j % 4), 50 + 22 * (j // 4)) for j in range(k))
        write("art/room53/label_%d.svg" % k, A.svg(140, 140, dots))
        buttons.append(Obj(str(k), pos=(x, y, 0), comps=[box((1.2, 1.2)), comp("sc53_button", _controler=V + "/keypad")], children=[
            Obj("down", active=False, comps=[sprite("art/room53/key_down.svg", 52, "foreground")]),
            Obj("up", comps=[sprite("art/room53/key_up.svg", 52, "foreground")]),
            Obj("label", comps=[sprite("art/room53/label_%d.svg" % k, 53, "foreground")])]))
        frames.append(Obj("f%d" % k, active=False, pos=(x, y, 0), comps=[sprite("art/puzzles/frame.svg", 54, "foreground")], scale=(1.2, 1.2, 1)))
        fields.append("_buttonFrame%d: %s/frames/f%d" % (k, V, k))
    lamps = [Obj("off%d" % k, pos=(-1.2 + 0.8 * (k - 1), 2.55, 0), comps=[sprite("art/room53/lamp_off.svg", 51, "foreground")]) for k in range(1, 5)]
    greens = [Obj("g%d" % k, active=False, pos=(-1.2 + 0.8 * (k - 1), 2.55, 0), comps=[sprite("art/room53/lamp_green.svg", 52, "foreground")]) for k in range(1, 5)]
    fields += ["_greenLight%d: %s/lamps/g%d" % (k, V, k) for k in range(1, 5)]
    return Obj(V, active=False, pos=(0, 0.2, -2), note="The hatch's keypad up close (the busker's rhythm opens it).",
               comps=[comp("OnEn_playerCantMove", _OndisPCanMove=True)], children=[
        backdrop(), Obj("panel", pos=(0, 0.3, 0), comps=[sprite("art/room53/keypad.svg", 45, "foreground")]),
        Obj("keypad", comps=["sc53_codedLockControl: { _button: %s/keypad/buttons, _redLight: %s/keypad/red, _correct: %s/keypad/correct, %s }" % (
            V, V, V, ", ".join(f.replace(V + "/frames", V + "/keypad/frames").replace(V + "/lamps", V + "/keypad/lamps") for f in fields))], children=[
            Obj("buttons", children=buttons), Obj("frames", children=frames), Obj("lamps", children=lamps + greens),
            Obj("red", active=False, pos=(2.25, 2.55, 0), comps=[sprite("art/room53/lamp_red.svg", 52, "foreground"), comp("OnEn_watingActiveFalse", _watingTime=0.8)],
                children=[Obj("sfx", comps=["AudioSource: { clip: audio/sfx/buzz, playOnAwake: true }"])]),
            Obj("correct", active=False, comps=[comp("OnEn_watingHideObject", _watingTime=0.9, _gameObject=V)],
                children=[Obj("sfx", comps=["AudioSource: { clip: audio/sfx/unlock, playOnAwake: true }"])])]),
        styled(V, "keys", (3.6, -1.2, 0), pc="art/ui/key_arrows.svg", pad="art/ui/pad_a.svg"),
        close_button(V, (3.6, 2.6, 0))])


def room53():
    r = Room("53", "the control room", ["The keypad opens the hatch (entry 201); the torch (053_flashlightIcon, 200) lights it,",
                                       "the diving helmet (053_DivingHelmetIcon, 202) takes the cat down to 54. Music: player 5."])
    L = Lines(r, 4480)
    r.layer("background", interior_background("53", "#8F9FB8", "#3E4A60", control_room_wall(), floor_color="#6B7A90", seam="#3E4A60",
                                              on_floor=control_room_floor()))
    r.layer("console", prop("53", "console", 900, 240, A.rect(10, 60, 880, 170, "#5B6770") + "".join(A.circle(80 + i * 90, 110, 18, ["#E86F7E", "#7BAF6A", "#FFD23F"][i % 3]) for i in range(9))),
            (-0.4, -1.5), 6, "scene", front=True)
    r.door(1, -6.6)
    r.edge("left", "52", 2)
    r.thing("keypad", (6.2, 0.6), (1.2, 1.4), [
        Variant("locked", r.act(Act("open_keypad", show=["keypadView"], wait=0.1)).name, when=(201, 0),
                art=prop("53", "keypad_small", 120, 140, A.rect(10, 10, 100, 120, "#5B6770", rx=14) + "".join(A.rect(24 + 26 * (i % 3), 24 + 26 * (i // 3), 18, 18, "#C3CDD4", line=False) for i in range(12))),
                tip="Use", near=(-1.2, -3.6, 2.6, 1.6)),
        Variant("open", look(r, L, "keypad_ok", "hatch_unlocked").name, when=(201, 1), art="art/room53/keypad_small.svg", tip=None)])
    hatch_shut = prop("53", "hatch_shut", 300, 140, A.ellipse(150, 70, 140, 60, "#5B6770", line=True) + A.path("M60,70 H240 M150,20 V120", sw=6))
    hatch_open = prop("53", "hatch_open", 300, 140, A.ellipse(150, 70, 140, 60, "#1E1410", line=True))
    hatch_lit = prop("53", "hatch_lit", 300, 140, A.ellipse(150, 70, 140, 60, "#2E5C78", line=True) + A.path("M60,80 Q100,60 150,80 T240,80", sw=4))
    down = go(r, "dive", "54", 1, sfx="pickup")
    r.thing("hatch", (4.6, -3.9), (2.8, 1.2), [
        Variant("locked", look(r, L, "hatch_locked", "hatch_locked").name, when=(201, 0), art=hatch_shut, tip="Check", near=(0, 0.6, 3, 1.6), tip_at=(0, 1.2)),
        Variant("dark", look(r, L, "hatch_dark", "hatch_dark").name, when=[(201, 1), (200, 0)], art=hatch_open, tip="Check", near=(0, 0.6, 3, 1.6), tip_at=(0, 1.2)),
        Variant("torch", r.act(Act("light", say=L("water"), sets=[(200, 2)], sfx="switch")).name, when=[(201, 1), (200, 1)], art=hatch_open, tip="Use",
                drag="053_flashlightIcon", near=(0, 0.6, 3, 1.6), tip_at=(0, 1.2)),
        Variant("deep", look(r, L, "hatch_deep", "need_air").name, when=[(200, 2), (202, 0)], art=hatch_lit, tip="Check", near=(0, 0.6, 3, 1.6), tip_at=(0, 1.2)),
        Variant("helmet", r.act(Act("wear", say=L("helmet_on"), sets=[(202, 2)], sfx="pickup", go=("54", 1), wait=2.0)).name, when=[(200, 2), (202, 1)],
                art=hatch_lit, tip="Diving", drag="053_DivingHelmetIcon", near=(0, 0.6, 3, 1.6), tip_at=(0, 1.2)),
        Variant("down", down.name, when=(202, 2), art=hatch_lit, tip="Diving", near=(0, 0.6, 3, 1.6), tip_at=(0, 1.2))], order=1)
    torch, helmet = item_picture("053_flashlightIcon"), item_picture("053_DivingHelmetIcon")
    r.thing("drawer", (-0.4, -0.6), (1.2, 0.8), [
        Variant("torch", take(r, L, "take_torch", "torch", 200, 1).name, when=(200, 0), art=torch, tip="Take", near=(0, -2.6, 2.6, 1.4))], order=7)
    r.thing("rack", (-4.4, -0.3), (1.4, 2.2), [
        Variant("helmet", take(r, L, "take_helmet", "helmet", 202, 1).name, when=(202, 0), art=helmet, tip="Take", near=(0, -2.9, 2.6, 1.4)),
        Variant("bare", look(r, L, "look_rack", "rack53").name, when=(202, 0, 1), tip=None)], order=3)
    r.thing("screens", (0.4, 2.5), (11, 2.2), [Variant("", look(r, L, "look_screens", "map").name, tip=None)], order=1)
    r.extra.append(keypad_view())
    r.wall("console", (-0.4, -1.7), (9, 0.7))
    r.wall("hatch", (4.6, -3.9), (2.4, 0.8))
    return r


def control_room_wall():
    """The Magpie's control room: tiled steel walls, the wall of screens with the
    city's map, cable trunking, a warning beacon, the helmet rack, the steel locker."""
    out = F.tiles(0, 90, 2400, 630, "#8F9FB8", "#6B7A90", step=90)
    out += F.pipe(0, 2400, 140, "#5B6770", r=14, brackets=280)
    for i in range(4):
        x = 560 + i * 320
        out += F.screen(x, 220, 290, 200, glow="#6FA8C8", trace=False)
    out += A.path("M600,380 Q700,260 860,330 Q1000,380 1120,270 Q1300,230 1420,330 Q1560,400 1760,300", sw=6).replace(A.INK, "#FBEBD2")
    out += "".join(A.circle(x, y, 12, "#E86F7E", line=False) for x, y in ((860, 330), (1420, 330), (1760, 300)))
    out += A.rect(540, 440, 1320, 30, "#3E4A60") + F.rivets(560, 1860, 455, 80, "#9BB0BE")
    out += A.rect(690, 600, 140, 160, "#B0744E") + A.path("M730,630 V660 M790,630 V660", sw=8)
    out += A.circle(1960, 250, 36, "#E86F7E") + A.circle(1960, 250, 90, "#E86F7E", line=False, opacity=0.18) + A.rect(1930, 280, 60, 20, "#3E4A60")
    out += A.rect(2000, 250, 240, 500, "#5B6770") + A.rect(2020, 270, 200, 460, "#7A8A94", line=False) + A.path("M2120,270 V730", sw=4)
    out += "".join('<path d="M2040,%d H2100 M2140,%d H2200" stroke="%s" stroke-width="4" opacity="0.6"/>' % (y, y, A.INK) for y in (300, 320, 340))
    out += F.ceiling_lamp(900, 90, drop=40, color="#DCE8EE") + F.ceiling_lamp(1600, 90, drop=40, color="#DCE8EE")
    return out


def control_room_floor():
    """Hazard stripes round the hatch and the lamps' cold pools."""
    stripes = "".join(A.path("M%d,%d L%d,%d" % (1660 + 190 * c, 1090 + 90 * sn, 1660 + 220 * c, 1090 + 110 * sn), sw=18)
                      .replace(A.INK, "#FFD23F" if i % 2 == 0 else "#2F3A40") for i, (c, sn) in enumerate(
                          (math.cos(a * math.pi / 12), math.sin(a * math.pi / 12)) for a in range(24)))
    return (F.light_pool(900, 840, 240, color="#DCE8EE") + F.light_pool(1600, 840, 240, color="#DCE8EE") +
            A.ellipse(1660, 1090, 210, 100, "#5B6770", opacity=0.5) + stripes)


# ---- sounds -----------------------------------------------------------------

SOUNDS = {
    "buzz": "# A wrong code: a low double buzz.\ntempo 240\nvoice buzz wave=square volume=0.25 attack=0.005 decay=0.05 sustain=0.8 release=0.05\nA2:0.5 r:0.25 A2:0.75\n",
    "unlock": "# A lock gives: a rising chirp and a click.\ntempo 240\nvoice chime wave=triangle volume=0.3 attack=0.005 decay=0.1 sustain=0.4 release=0.2\nC5:0.5 E5:0.5 G5:0.5 C6:1.5\nvoice clack wave=noise volume=0.2 attack=0.001 decay=0.05 sustain=0 release=0.02\nr:1.5 C4:0.5\n",
    "lift": "# The elevator's ride: a hum that rises and settles.\ntempo 120\nvoice hum wave=saw volume=0.12 attack=0.3 decay=0.2 sustain=0.8 release=0.4\nA1:1 B1:1 C#2:1 B1:1\n",
}


# ---- texts ------------------------------------------------------------------

def write_texts():
    path = os.path.join(ASSETS, "Language.txt")
    rows = open(path, encoding="utf-8").read().split("\n")
    header, rest = rows[0], [r for r in rows[1:] if r]
    keep = [r for r in rest if not r.split("*", 1)[0].isdigit() or not 4000 <= int(r.split("*", 1)[0]) <= 4999]
    mine = []
    for tid, key in sorted(USED):
        zh, en, ja, fr, es, de, ko = TEXT[key]
        mine.append("*".join([str(tid), "1", zh, en, ja, fr, es, de, ko]))
    before = [r for r in keep if r.split("*", 1)[0].isdigit() and int(r.split("*", 1)[0]) < 4000]
    after = [r for r in keep if r not in before]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join([header] + before + mine + after) + "\n")


def main():
    common_art()
    rooms = [room41(), room42(), room43(), room44(), room45(), room45(True), room46(), room47(), room48(), room50(), room51(), room52(), room53()]
    for r in rooms:
        r.write(os.path.join(ASSETS, "scenes", r.name + ".yaml"))
    room51_comic()
    for name, score in SOUNDS.items():
        write("audio/sfx/%s.score" % name, score)
    write_texts()


if __name__ == "__main__":
    main()
