#!/usr/bin/env python3
"""Writes chapter three's rooms: their scene files (assets/scenes/27.yaml ...
35_2.yaml, 30_comic.yaml, 34.yaml), their drawings (assets/art/room27/ ...)
and their lines in assets/Language.txt (ids 3000 to 3999, one sorted block).

Run from the repository root after changing a room here:
    python3 tools/rooms/make_chapter3.py
"""
import inspect
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import art3 as A  # noqa: E402
from room3 import Room  # noqa: E402
import scene_parts as P  # noqa: E402
from texts3 import T  # noqa: E402

ROOT = pathlib.Path("assets")
ART = {}  # path under assets -> svg text


def art(room, name, text):
    path = f"art/room{room}/{name}.svg"
    ART[path] = text
    return path


def front(r, kinds):
    """Props nearest the viewer along the bottom edge, drawn in front of the
    cat: (kind, x) each, a sprite and nothing else."""
    for n, (kind, x) in enumerate(kinds):
        drawing = A.foreground(kind)
        tall = int(re.search(r'height="(\d+)"', drawing).group(1)) / 100  # units
        r.decor(f"front{n}", art(r.name, f"front_{kind}", drawing), (x, round(tall / 2 - 5.2, 2)), order=8, z=-0.2)


def room(name, doors, drawing, back=None, wider=(1, 1), near=()):
    """A room function's maker: the room with the function's docstring as
    its scene's header, its background from `drawing` (`wider` for a room
    whose camera sees more), the props in front of the cat (`near`) and its
    way back (scene, door) on the left; the function adds the rest."""
    def make(fill):
        def build():
            r = Room(name, inspect.cleandoc(fill.__doc__), doors)
            body = drawing()
            art(name, "background", A.svg(2400, 1400, body) if wider == (1, 1) else A.stretched(2400, 1400, body, *wider))
            if back:
                r.exit("toBack", "left", *back)
            fill(r)
            front(r, near)
            return r
        return build
    return make


# ---- 27 the docks -----------------------------------------------------------------

@room("27", [(-6.5, -3.2, False), (5.9, -3.0, True)], A.docks, near=(("rope", -7.4), ("pot", 7.4)))
def docks(r):
    """Room 27, the docks of the harbour, where the lighthouse boat left the cat.
    Seagulls sit on the bollards (each shoo counts in entry 232); the office
    door leads on. Music: the harbour's tune (the manager's player 6)."""
    r.spot("jetty", art("27", "jetty", A.jetty_end()), (-7.7, -0.9), (2.4, 1.4), "jetty", near_at=(-7.2, -1.6),
           say=("jetty", 3002))
    r.spot("nets", art("27", "nets", A.nets()), (-2.0, -1.3), (2.8, 1.4), "look_nets", say=("nets", 3003))
    art("27", "bollard", A.bollard())
    art("27", "gull", A.gull())
    art("27", "gull_flying", A.gull(True))
    for n, x in enumerate((-4.4, 0.9, 3.4), 1):
        r.decor(f"bollard{n}", "art/room27/bollard.svg", (x, -1.35), order=2)
        r.spot(f"gull{n}", "art/room27/gull.svg", (x, -0.45), (1.1, 0.9), f"shoo{n}", kind="Use", order=3, tip_dy=0.9,
               near_at=(x, -1.8))
        # The flying gull shows while its act runs, and brings the gull back.
        r.objects.append(P.prop(f"gullFly{n}", "art/room27/gull_flying.svg", (x + 0.8, 1.6), order=3, active=False)
                         + "      - OnEn_watingActiveFalse: { _watingTime: 1.5 }\n"
                         + f"      - OnDis_ShowObject: {{ _gameObject1: gull{n} }}\n")
        r.act(f"shoo{n}", say=("shoo", 3001), sets=[(232, 1, 1)], sound="gull", hides=[f"gull{n}"], shows=[f"gullFly{n}"])
    r.spot("board", art("27", "board", A.svg(220, 180, A.rect(10, 10, 200, 120, "#F3E7C9") + A.path("M40,50 h140 M40,90 h100", stroke="#6E8793", width=6) +
                                                  A.path("M60,130 V176 M160,130 V176", width=8))), (-5.6, -0.6), (1.8, 1.6), "look_board",
           say=("harbour", 3000))
    r.spot("door", art("27", "door", A.door(sign="#E9D3B4")), (5.9, 0.45), (1.8, 3.2), "go_office", kind="Door", door=("28", 1))


# ---- 28 the harbourmaster's office --------------------------------------------------

@room("28", [(-6.5, -3.2, False), (6.2, -3.0, True)], A.office, back=("27", 2), near=(("plant", 7.6),))
def office(r):
    """Room 28, the harbourmaster's office. The back door to the warehouse is
    bolted high up: the stool goes under it, then the bolt opens (entry 108).
    Music: player 5."""
    r.decor("cabinet", art("28", "cabinet", A.cabinet()), (-4.6, 0.0), order=2)
    r.decor("desk", art("28", "desk", A.desk()), (-0.6, -0.7), order=2)
    r.spot("logbook", art("28", "logbook", A.logbook()), (-1.2, 0.2), (1.2, 0.6), "look_logbook", order=3,
           say=("logbook", 3013))
    r.spot("window", "art/room28/sparkle.svg", (1.4, 3.1), (5.2, 3.4), "look_window", order=1, tip_dy=-1.2, near_at=(1.4, -1.6))
    ART["art/room28/sparkle.svg"] = A.sparkle()
    r.act("look_window", say=("window", 3014))
    stool = art("28", "stool", A.stool())
    r.spot("stoolDesk", stool, (1.8, -1.6), (1.2, 1.4), "pushStool", kind="Push", cond=(108, 0, 0), order=4,
           say=("stool", 3011), sets=[(108, 1, 0)], sound="switch")
    r.decor("stoolDoor", stool, (4.9, -1.6), order=4, cond=(108, 0, 1))
    door_shut = art("28", "door", A.door("#7A5A3E"))
    door_open = art("28", "door_open", A.door("#7A5A3E", open_=True))
    r.spot("backDoor", door_shut, (6.2, 0.45), (1.8, 3.2), "doorBolted", cond=(108, 2, -1), say=("high", 3010))
    bolt = art("28", "bolt", A.bolt())
    r.decor("boltShut", bolt, (6.2, 2.3), order=3, cond=(108, 2, -1))
    r.spot("bolt", bolt, (6.6, 2.3), (0.9, 0.6), "unbolt", kind="Use", cond=(108, 1, 0), order=4, tip_dy=0.6, near_at=(5.2, -1.6),
           say=("unbolt", 3012), sets=[(108, 2, 0)], sound="door")
    r.spot("backDoorOpen", door_open, (6.2, 0.45), (1.8, 3.2), "go_warehouse", kind="Door", cond=(108, 2, 0),
           door=("29", 1))


# ---- 29 the warehouse ---------------------------------------------------------------

@room("29", [(-6.5, -3.2, False), (6.2, -3.0, True)], A.warehouse, back=("28", 2),
      near=(("barrels", -7.6), ("sacks", 7.5)))
def warehouse(r):
    """Room 29, the warehouse. The laboratory key lies on the high crate until
    the loose crate below is bumped (entry 109); the key (029_key, entry 127)
    opens the laboratory door, which leads to 30, or to 30_broken once the
    laboratory has gone off (entry 111). Music: player 5."""
    big, small = art("29", "crate", A.crate()), art("29", "crate_small", A.crate(150, 130, "#B58A55"))
    for n, (x, y) in enumerate(((-4.6, -0.1), (-2.6, -0.1), (-3.6, 1.7)), 1):
        r.decor(f"stack{n}", big, (x, y), order=2)
    r.decor("highCrate", big, (1.2, 1.7), order=2)
    r.spot("keyHigh", art("29", "key", A.key_small()), (1.3, 2.8), (1.4, 1.0), "keyTooHigh", cond=(109, 0, 0), order=3, tip_dy=0.6,
           near_at=(1.2, -1.6), say=("key", 3020))
    r.spot("looseCrate", big, (1.2, -0.1), (2.0, 1.8), "bump", kind="Push", cond=(109, 0, 0), order=2, near_at=(2.4, -1.6),
           say=("bump", 3021), sets=[(109, 1, 0)], sound="door")
    r.decor("crateBumped", big, (2.1, -0.2), order=2, cond=(109, 1, 0))
    r.spot("keyFloor", "art/room29/key.svg", (0.4, -1.9), (1.0, 0.8), "takeKey", kind="Take", cond=(109, 1, 0), order=4,
           say=("takeKey", 3022), sets=[(127, 1, 0), (109, 2, 0)], sound="pickup")
    r.decor("smallCrate", small, (-6.6, -1.6), order=6, front=True, z=0)
    door = art("29", "door", A.door("#6E7780", sign="#F2C230"))
    door_open = art("29", "door_open", A.door("#6E7780", open_=True))
    r.spot("labDoor", door, (6.2, 0.45), (1.8, 3.2), "labLocked", cond=(127, 0, 0), say=("locked", 3023))
    r.spot("labDoorKey", door, (6.2, 0.45), (1.8, 3.2), "unlock", kind="Use", cond=(127, 1, 0), item="029_key",
           say=("unlock", 3024), sets=[(127, 2, 0)], sound="door")
    # Through the open door: the laboratory, or what is left of it.
    r.spot("labDoorOpen", door_open, (6.2, 0.45), (1.8, 3.2), "go_lab", kind="Door", cond=(127, 2, 0),
           extra=["OnEn_GMShowObject: { _gameObject: acts/go30, _i: 111, _iNum: 0 }",
                           "OnEn_GMShowObject: { _gameObject: acts/go30broken, _i: 111, _iNum: 1 }"], wait=0.5)
    r.act("go30", next_scene=("30", 1))
    r.act("go30broken", next_scene=("30_broken", 1))


# ---- 30 the laboratory and 30_broken ---------------------------------------------------

LABEL = [3031, 3032, 3033, 3034, 3035, 3036]
BOTTLE_COLOURS = ["#8FC7E8", "#F2C230", "#C2503E", "#8FD16A", "#E3C6F0", "#F2A33A"]


def lab_items(r, room):
    """What lies about the laboratory, there to be taken in either state."""
    r.spot("lemonade", art(room, "lemonade", A.small_item("lemonade")), (3.9, 0.15), (0.8, 1.1), "takeLemonade", kind="Take",
           cond=(114, 0, 0), order=4, say=("lemonade", 3037), sets=[(114, 1, 0)], sound="pickup")
    r.spot("oilCan", art(room, "oil", A.small_item("oil")), (-7.0, -0.1), (1.0, 0.9), "takeOil", kind="Take",
           cond=(116, 0, 0), order=4, near_at=(-6.6, -1.6), say=("oil", 3038), sets=[(116, 1, 0)], sound="pickup")
    r.spot("pills", art(room, "pills", A.small_item("pills")), (3.4, 1.7), (0.7, 0.9), "takePills", kind="Take",
           cond=(117, 0, 0), order=4, say=("pills", 3039), sets=[(117, 1, 0)], sound="pickup")


@room("30", [(-6.5, -3.2, False)], A.lab, back=("29", 2), near=(("trolley", 7.4),))
def lab(r):
    """Room 30, the laboratory: the shelf of six bottles (examined one at a
    time: entry 122), the mixing bench whose window takes three bottles at a
    time for the rats, and the syringe of tonic it gives (030_syringe, entry
    124); taking it sets the laboratory off (entry 111) and the comic page
    30_comic follows. The pad also steers a syringe over the room."""
    r.decor("cupboard", art("30", "cupboard", A.cupboard()), (-7.0, -0.6), order=2)
    r.decor("shelf", art("30", "shelf", A.shelf()), (-3.4, 1.7), order=2)
    for i in range(6):
        art("30", f"bottle{i + 1}", A.bottle(BOTTLE_COLOURS[i], i % 3))
    art("30", "light", A.glow())
    r.spot("note", art("30", "note", A.note()), (1.5, 2.7), (1.8, 1.4), "look_note", tip_dy=-1.1, near_at=(0.6, -1.6),
           say=("note", 3030))
    r.decor("sill", art("30", "sill", A.sill()), (3.4, 1.2), order=2)
    r.decor("window", art("30", "window", A.svg(300, 260, A.rect(10, 10, 280, 240, "#BFE3F0") + A.path("M150,10 V250 M10,130 H290", width=6))),
            (3.4, 2.6), order=1)
    r.spot("bench", art("30", "bench", A.bench()), (2.6, -1.2), (3.4, 1.6), "openWindow", kind="Use", order=3, tip_dy=1.2,
           near_at=(2.6, -2.2), shows=["window30"])
    r.decor("flask", art("30", "flask", A.flask()), (2.0, 0.35), order=4)
    r.spot("cages", art("30", "cages", A.cages()), (6.6, -0.3), (3.6, 1.2), "look_rats", order=3, near_at=(6.2, -1.6),
           say=("rats", 3042))
    lab_items(r, "30")
    # The shelf's bottles: a tap (or the pad's X on the one lit) takes it
    # down onto the lamp table and reads its label.
    for i in range(6):
        x = -5.9 + i * 1.0
        r.objects.append(
            f"  - name: bottle{i + 1}\n    position: [{x:.1f}, 1.72, -0.5]\n    components:\n"
            f"      - SpriteRenderer: {{ sprite: art/room30/bottle{i + 1}.svg, sortingLayerName: scene, sortingOrder: 3 }}\n"
            "      - BoxCollider2D: { size: [0.9, 1.6], isTrigger: true }\n"
            "      - sc30_clickChangeObject: { _gameObject: examine }\n"
            f"      - clickShowObject: {{ _gameObject: acts/examine{i + 1} }}\n"
            "    children:\n      - name: light\n        active: false\n        components:\n"
            "          - SpriteRenderer: { sprite: art/room30/light.svg, sortingLayerName: scene, sortingOrder: 2 }\n")
        r.act(f"examine{i + 1}", say=(f"label{i + 1}", LABEL[i]), sets=[(122, i + 1, 0)], shows=["examine"])
    # The lamp table beyond the shelf's reach (x 8.5): examined bottles go there.
    r.decor("lampTable", art("30", "lamp_table", A.svg(200, 200, A.rect(10, 60, 180, 24, "#9A6A44") + A.path("M40,84 V196 M160,84 V196", width=8) +
                                                      A.path("M100,60 V20 M70,20 h60", width=5))), (8.7, -0.4), order=2)
    r.objects.append("  # Where an examined bottle is carried, and how big it is shown.\n"
                     "  - name: examine\n    active: false\n    position: [8.7, 0.6, -0.5]\n    components:\n"
                     "      - OnEn_MoveToPosition: { _speed: 0.2 }\n      - OnEn_zoomObject: { _zoom: 0.8 }\n")
    r.act("examinePad", extra=[f"OnEn_GMShowObject: {{ _gameObject: player/say_label{n}, _i: 122, _iNum: {n} }}" for n in range(1, 7)] +
          ["OnEn_showObject: { _gameObject: examine }"])
    # The pad's shelf control and its steered syringe.
    r.objects.append("  # With the pad: the shelf's lit bottle, the syringe steered with the stick.\n"
                     "  - name: shelfPad\n    components:\n      - sc30_handle:\n"
                     "          _bottle: [bottle1, bottle2, bottle3, bottle4, bottle5, bottle6]\n"
                     "          _load: acts/examinePad\n          _Syringe: steered\n          _backButton: toBack\n"
                     "  - name: steered\n    active: false\n    position: [0, 0, -0.6]\n    components:\n"
                     f"      - SpriteRenderer: {{ sprite: {art('30', 'syringe_small', A.syringe(False))}, sortingLayerName: foreground, sortingOrder: 12 }}\n"
                     "      - sc30_syringe: {}\n      - OnEn_watingActiveFalse: { _watingTime: 6 }\n")
    r.spot("stand", art("30", "stand", A.svg(120, 120, A.rect(10, 80, 100, 30, "#7D9AA0") + A.path("M30,80 V20 M90,80 V20", width=6))),
           (4.4, 0.2), (0.9, 1.0), "steer", kind="Use", order=4, near_at=(4.4, -2.2), shows=["steered"])
    r.objects.append("  # The tonic taken, the flask boils over: the comic page, then the ruins.\n")
    r.act("takeSyringe", say=("tonic", 3041), sets=[(124, 1, 0), (111, 1, 0)], sound="bubbles", wait=2.5,
          hides=["window30"], after=("30_comic", 1))
    r.tail.append(lab_window())


def prompt(name, at, indent=6):
    """A pad button's picture, by the letter after the name's "_"."""
    pad = " " * indent
    return (f"{pad}- name: {name}\n{pad}  position: [{at[0]}, {at[1]}, -0.2]\n{pad}  components:\n"
            f"{pad}    - OnEn_handleTypeShow: {{}}\n{pad}  children:\n{pad}    - name: icon\n{pad}      components:\n"
            f"{pad}        - SpriteRenderer: {{ sortingLayerName: foreground, sortingOrder: 47 }}\n")


def lab_window():
    """The mixing window over the room: six bottles in two rows, four rats,
    the syringe, the reward and the close button."""
    ART["art/room30/window_panel.svg"] = A.window_panel()
    ART["art/room30/frame.svg"] = A.frame_mark()
    ART["art/room30/ok.svg"] = A.ok_mark()
    ART["art/room30/close.svg"] = A.close_x()
    ART["art/room30/syringe.svg"] = A.syringe(True)
    for state in ("idle", "injection", "die", "dieing", "notDie", "fury"):
        ART[f"art/room30/rat_{state}.svg"] = A.rat(state)
    s = ("  # The mixing window: three bottles of six, drawn into the syringe and given\n"
         "  # to the rats one after the other; the rat shows how many were right.\n"
         "  - name: window30\n    active: false\n    position: [0, 0.3, -5]\n    components:\n"
         "      - SpriteRenderer: { sprite: art/room30/window_panel.svg, sortingLayerName: foreground, sortingOrder: 40 }\n"
         "      - BoxCollider2D: { size: [14, 8], isTrigger: true }\n      - sc30_experiment: {}\n"
         "      - OnEn_playerCantMove: {}\n      - OnDis_playerCanMove: {}\n    children:\n"
         "      # The pad's buttons for picking and closing, while the pad is in use.\n"
         + prompt("prompt_A", (-6.0, -3.3)) + prompt("prompt_B", (5.5, 3.3)) +
         "      - name: bottle\n        children:\n")
    for i in range(6):
        x, y = -5.0 + (i % 3) * 1.9, 1.6 - (i // 3) * 2.7
        s += (f"          - name: \"{i + 1}\"\n            position: [{x:.1f}, {y:.1f}, -0.1]\n            components:\n"
              f"              - SpriteRenderer: {{ sprite: art/room30/bottle{i + 1}.svg, sortingLayerName: foreground, sortingOrder: 42 }}\n"
              "            children:\n              - name: button\n                components:\n"
              "                  - BoxCollider2D: { size: [1.2, 1.8], isTrigger: true }\n"
              "                  - sc30_experimentBottleButton: { _manager: window30 }\n"
              "                children:\n"
              "                  - name: frame\n                    active: false\n                    components:\n"
              "                      - SpriteRenderer: { sprite: art/room30/frame.svg, sortingLayerName: foreground, sortingOrder: 43 }\n"
              "                  - name: ok\n                    active: false\n                    position: [0.45, -0.7, 0]\n                    components:\n"
              "                      - SpriteRenderer: { sprite: art/room30/ok.svg, sortingLayerName: foreground, sortingOrder: 44 }\n")
    s += ("      - name: syringe\n        position: [-3.1, -2.9, -0.1]\n        children:\n          - name: syringe\n            active: false\n"
          "            components:\n              - SpriteRenderer: { sprite: art/room30/syringe.svg, sortingLayerName: foreground, sortingOrder: 45 }\n"
          "      - name: MoveSyringe\n        children:\n")
    for n in range(1, 5):
        x, y = 1.9 + ((n - 1) % 2) * 2.7, 1.2 - ((n - 1) // 2) * 2.6
        s += (f"          - name: \"{n}\"\n            active: false\n            position: [{x + 0.4:.1f}, {y + 0.9:.1f}, -0.1]\n            rotation: -30\n"
              "            components:\n              - SpriteRenderer: { sprite: art/room30/syringe.svg, sortingLayerName: foreground, sortingOrder: 45 }\n"
              "              - OnEn_watingActiveFalse: { _watingTime: 2.5 }\n")
    s += "      - name: mouse\n        children:\n"
    for n in range(1, 5):
        x, y = 1.9 + ((n - 1) % 2) * 2.7, 1.2 - ((n - 1) // 2) * 2.6
        s += (f"          - name: \"{n}\"\n            position: [{x:.1f}, {y:.1f}, -0.1]\n            children:\n"
              "              - name: 030_mouseBig\n                components:\n"
              "                  - SpriteRenderer: { sprite: art/room30/rat_idle.svg, sortingLayerName: foreground, sortingOrder: 42 }\n"
              "                  - Animator: { controller: anim/rat }\n")
    s += ("      - name: getSyringe\n        children:\n          - name: reward\n            active: false\n            position: [3.2, -2.9, -0.2]\n"
          "            scale: [1.4, 1.4, 1]\n            components:\n"
          "              - SpriteRenderer: { sprite: art/room30/syringe.svg, sortingLayerName: foreground, sortingOrder: 46 }\n"
          "              - BoxCollider2D: { size: [2.4, 0.8], isTrigger: true }\n"
          "              - HandleButtonShowObject: { _object: acts/takeSyringe, _button: a }\n"
          "            children:\n" + prompt("take_A", (1.1, 0), indent=14) +
          "      - name: close\n        position: [6.3, 3.3, -0.2]\n        components:\n"
          "          - SpriteRenderer: { sprite: art/room30/close.svg, sortingLayerName: foreground, sortingOrder: 46 }\n"
          "          - BoxCollider2D: { size: [0.9, 0.9], isTrigger: true }\n"
          "          - sc30_experimentButtonX: { _manager: window30 }\n")
    return s


@room("30_broken", [(-6.5, -3.2, False), (6.4, -3.0, True)], lambda: A.lab(broken=True), back=("29", 2),
      near=(("trolley", 7.5),))
def lab_broken(r):
    """Room 30_broken, the laboratory after the tonic went off: the back wall
    is a hole onto the quay (31). The rat's cage opens (entry 234, a trophy);
    what was not taken before still lies about."""
    r.decor("cupboard", "art/room30/cupboard.svg", (-7.0, -0.6), order=2)
    r.decor("shelf", "art/room30/shelf.svg", (-3.4, 1.7), order=2)
    r.decor("bench", "art/room30/bench.svg", (2.0, -1.3), order=3)
    lab_items(r, "30_broken")
    cage, cage_open = art("30_broken", "cage", A.cage_one()), art("30_broken", "cage_open", A.cage_one(True))
    r.spot("cage", cage, (-3.6, -1.4), (1.6, 1.2), "freeRat", kind="Use", cond=(234, 0, 0), order=4,
           say=("free", 3051), sets=[(234, 1, 0)], sound="switch")
    r.decor("cageOpen", cage_open, (-3.4, -1.4), order=4, cond=(234, 1, 0))
    r.spot("mess", "art/room30/flask.svg", (0.6, -0.9), (1.4, 1.8), "look_mess", order=4, say=("mess", 3050))
    r.spot("hole", "art/room28/sparkle.svg", (6.4, 1.2), (3.6, 3.0), "look_hole", order=1, near_at=(5.2, -1.6),
           say=("hole", 3052))
    r.exit("toQuay", "right", "31", 1)


# ---- 31 the quay ---------------------------------------------------------------------

@room("31", [(-6.5, -3.2, False), (5.4, -3.0, True)], A.quay, back=("30_broken", 2),
      near=(("pot", -7.4), ("cone", 7.6)))
def quay(r):
    """Room 31, the quay behind the laboratory, where the cargo ship is moored.
    The guard dog at the gangway lets no one by until the sleeping pills
    (030_pillBottle, entry 117) go into its bowl."""
    r.decor("bollard", "art/room27/bollard.svg", (-3.8, -1.35))
    r.decor("crates", "art/room29/crate_small.svg", (-1.4, -0.9))
    r.spot("dog", art("31", "dog", A.dog()), (3.2, -1.0), (2.4, 1.6), "growl", cond=(117, 2, -1), order=4,
           say=("growl", 3060))
    r.spot("bowl", art("31", "bowl", A.bowl()), (1.2, -1.9), (1.2, 0.6), "bowlEmpty", cond=(117, 0, 0), order=4,
           say=("growl", 3060))
    r.spot("bowlPills", "art/room31/bowl.svg", (1.2, -1.9), (1.2, 0.6), "dropPills", kind="Use", cond=(117, 1, 0), item="030_pillBottle", order=4,
           say=("pills", 3061), sets=[(117, 2, 0)], sound="pickup")
    r.decor("bowlFull", art("31", "bowl_full", A.bowl(True)), (1.2, -1.9), order=4, cond=(117, 2, 0))
    r.spot("dogAsleep", art("31", "dog_asleep", A.dog(True)), (3.2, -1.3), (2.4, 1.2), "look_asleep", cond=(117, 2, 0), order=4,
           say=("asleep", 3062))
    gangway = art("31", "gangway", A.svg(300, 420, A.path("M20,400 L280,20 M60,400 L300,60", width=10, stroke="#8A5A3C") +
                                         "".join(A.path(f"M{40 + i * 28},{380 - i * 40} h40", width=6, stroke="#8A5A3C") for i in range(9))))
    r.decor("gangwayShut", gangway, (5.8, 0.2), order=2, cond=(117, 2, -1))
    r.spot("gangway", gangway, (5.8, 0.2), (2.4, 3.6), "go_ship", kind="Door", cond=(117, 2, 0), door=("32", 1), order=2)


# ---- 32 the deck, 33 the hold, 32_2 the deck at sea ------------------------------------------

@room("32", [(-6.5, -3.2, False)], A.deck, back=("31", 2), near=(("rope", 7.5),))
def deck(r):
    """Room 32, the cargo ship's deck in harbour. A sailor sits on the hatch to
    the hold; the lemonade (030_bottle, entry 114) gets him up. Music: player 7."""
    r.decor("crate", "art/room29/crate.svg", (-3.4, -0.2))
    hatch, hatch_open = art("32", "hatch", A.hatch()), art("32", "hatch_open", A.hatch(True))
    r.decor("hatchShut", hatch, (3.6, -1.9), order=3, cond=(114, 2, -1))
    r.spot("sailor", art("32", "sailor", A.sailor()), (3.6, -0.7), (1.8, 2.2), "thirsty", kind="Talk", cond=(114, 0, 0), order=4,
           say=("thirsty", 3070))
    r.spot("sailorDrink", "art/room32/sailor.svg", (3.6, -0.7), (1.8, 2.2), "giveLemonade", kind="Use", cond=(114, 1, 0),
           item="030_bottle", order=4, say=("thanks", 3071), sets=[(114, 2, 0)], sound="pickup")
    r.decor("sailorAside", "art/room32/sailor.svg", (6.6, -0.6), order=4, cond=(114, 2, 0))
    r.spot("hatchOpen", hatch_open, (3.6, -1.9), (2.6, 1.0), "go_hold", kind="Door", cond=(114, 2, 0), door=("33", 1), order=3,
           say=("free", 3072))


@room("33", [(-5.8, -3.2, False), (5.6, -3.0, True)], A.hold, near=(("barrels", -7.6), ("sacks", 7.6)))
def hold(r):
    """Room 33, the hold, full of the Magpie's loot. While the cat is down here
    the ship puts to sea; the fore ladder's rusted wheel turns with oil
    (030_bottle2, entry 116) and leads up to the deck at sea (32_2). Music: 7."""
    ladder = art("33", "ladder", A.ladder())
    r.spot("mainLadder", ladder, (-5.8, 1.5), (1.2, 5.0), "mainShut", tip_dy=-0.6, near_at=(-5.8, -1.6), say=("shut", 3082))
    r.spot("loot", art("33", "loot", A.svg(420, 260, A.rect(10, 80, 200, 170, "#C49A63") + A.rect(210, 110, 200, 140, "#B58A55") +
                                                   "".join(A.circle(40 + i * 60, 70 - (i % 2) * 20, 22, "#F2C230") for i in range(6)))),
           (-1.2, -0.6), (3.6, 2.2), "look_loot", order=3, say=("loot", 3083))
    r.decor("foreLadder", ladder, (5.6, 1.5), order=2)
    wheel = art("33", "wheel", A.wheel())
    r.spot("wheel", wheel, (4.2, 0.2), (1.3, 1.3), "rusted", cond=(116, 0, 0), order=3, near_at=(4.6, -1.6),
           say=("rusted", 3080))
    r.spot("wheelOil", wheel, (4.2, 0.2), (1.3, 1.3), "oilWheel", kind="Use", cond=(116, 1, 0), item="030_bottle2", order=3,
           near_at=(4.6, -1.6), say=("turns", 3081), sets=[(116, 2, 0)], sound="switch")
    r.spot("wheelOiled", art("33", "wheel_oiled", A.wheel(True)), (4.2, 0.2), (1.3, 1.3), "go_deck", kind="UpStair",
           cond=(116, 2, 0), order=3, near_at=(4.6, -1.6), door=("32_2", 1))


@room("32_2", [(5.2, -3.0, True)], lambda: A.deck(at_sea=True), near=(("rope", -7.5),))
def deck_at_sea(r):
    """Room 32_2, the deck again, out at sea: the Magpie's air patrol circles
    the ship. The syringe of tonic (030_syringe, entry 124) fills the little
    seaplane's tank, and the seaplane takes the cat up to the battle (34).
    Music: player 7."""
    r.spot("hatch", "art/room32/hatch_open.svg", (5.6, -2.0), (2.6, 1.0), "go_hold", kind="DownStair", order=3, door=("33", 2))
    r.spot("sky", "art/room28/sparkle.svg", (-1.0, 3.4), (6.0, 2.0), "look_drones", order=1, tip_dy=-1.4, near_at=(-1.0, -1.6),
           say=("drones", 3092))
    plane, plane_full = art("32_2", "seaplane", A.seaplane()), art("32_2", "seaplane_fuelled", A.seaplane(True))
    r.spot("seaplane", plane, (-4.4, -1.0), (4.2, 1.8), "tankEmpty", cond=(124, 1, -1), order=3, say=("empty", 3090))
    r.spot("seaplaneTank", plane, (-4.4, -1.0), (4.2, 1.8), "fillTank", kind="Use", cond=(124, 1, 0), item="030_syringe", order=3,
           say=("fly", 3091), sets=[(124, 2, 0)], sound="bubbles")
    r.spot("seaplaneReady", plane_full, (-4.4, -1.0), (4.2, 1.8), "takeOff", kind="ClimbUp", cond=(124, 2, 0), order=3,
           door=("34", 1))


# ---- 35_2 the island ---------------------------------------------------------------------

# The manager's camera sees more of this room (up to 27.2 units wide on the
# widest phones): the picture is wider, to reach every edge.
@room("35_2", [(-6.4, -3.2, False)], A.island, wider=(1.15, 1.0), near=(("fern", -7.4), ("fern", 7.6)))
def island(r):
    """Room 35_2, the island where the seaplane comes down after the battle.
    The plank from the wreck (035_board, entry 128) bridges the jetty's gap;
    under it lies the shovel (035_shovel, entry 132), which digs up the chest
    at the cross (entry 118) with the drink (035_drink, 143) and the hook
    (035_hook, 148): the hook pulls the ferry in, the drink pleases the
    ferryman, and the ferry sails to the city of towers (41). The camera
    follows this room's own size rule. Music: player 8."""
    r.decor("wreck", art("35_2", "wreck", A.wreck()), (-6.2, -0.9), order=2)
    r.spot("plank", art("35_2", "plank", A.small_item("plank")), (-5.4, -1.8), (2.8, 0.6), "takePlank", kind="Take",
           cond=(128, 0, 0), order=4, say=("plank", 3101), sets=[(128, 1, 0), (132, 1, 0)], sound="pickup")
    r.spot("shovel", art("35_2", "shovel", A.small_item("shovel")), (-5.2, -1.9), (2.0, 0.6), "takeShovel", kind="Take",
           cond=(132, 1, 0), order=3, say=("shovel", 3102), sets=[(132, 2, 0)], sound="pickup")
    cross = art("35_2", "cross", A.small_item("cross"))
    r.spot("cross", cross, (-1.6, -2.4), (1.2, 0.8), "look_cross", cond=(132, 2, -1), order=3, say=("cross", 3103))
    r.spot("crossDig", cross, (-1.6, -2.4), (1.2, 0.8), "dig", kind="Use", cond=(132, 2, 0), item="035_shovel", order=3,
           say=("dig", 3104), sets=[(132, 3, 0), (118, 1, 0), (143, 1, 0), (148, 1, 0)], sound="pickup")
    r.decor("hole", art("35_2", "hole", A.small_item("hole")), (-1.6, -2.4), order=3, cond=(118, 1, 0))
    r.decor("chest", art("35_2", "chest", A.small_item("chest")), (-0.6, -2.0), order=4, cond=(118, 1, 0))
    jetty, jetty_done = art("35_2", "jetty", A.jetty()), art("35_2", "jetty_bridged", A.jetty(False))
    r.spot("gap", jetty, (3.6, -0.7), (3.4, 1.4), "look_gap", cond=(128, 1, -1), order=2, near_at=(2.6, -1.6),
           say=("gap", 3100))
    r.spot("gapPlank", jetty, (3.6, -0.7), (3.4, 1.4), "layPlank", kind="Put", cond=(128, 1, 0), item="035_board", order=2,
           near_at=(2.6, -1.6), say=("laid", 3105), sets=[(128, 2, 0)], sound="door")
    r.decor("jettyBridged", jetty_done, (3.6, -0.7), order=2, cond=(128, 2, 0))
    ferry = art("35_2", "ferry", A.ferry())
    # Left of where the item bar's icons lie at the screen's right edge,
    # which would otherwise hand the hook over the moment it is found.
    r.spot("ferryFar", ferry, (6.3, 0.2), (2.0, 1.2), "adrift", cond=(148, 1, -1), order=1, near_at=(6.6, -1.6),
           say=("adrift", 3106))
    r.spot("ferryHook", ferry, (6.3, 0.2), (2.0, 1.2), "hookFerry", kind="Use", cond=(148, 1, 0), item="035_hook", order=1,
           near_at=(6.6, -1.6), say=("hooked", 3107), sets=[(148, 2, 0)], sound="switch")
    r.decor("ferryIn", ferry, (6.6, -0.5), order=3, cond=(148, 2, 0))
    man = art("35_2", "ferryman", A.ferryman())
    # The ferryman, once his ferry is in: the drink, then he is ready to sail.
    r.spot("ferryman", man, (6.4, 0.6), (1.4, 1.8), "askFerryman", kind="Talk", cond=(148, 2, 0), item="035_drink", order=4,
           near_at=(5.8, -1.6), extra=["OnEn_GMShowObject: { _gameObject: acts/giveDrink, _i: 143, _iNum: 1 }",
                                "OnEn_GMShowObject: { _gameObject: player/say_sail, _i: 143, _iNum: 2 }"], wait=0.3)
    r.act("giveDrink", say=("sail", 3109), sets=[(143, 2, 0)], sound="pickup")
    # Aboard the ferry, over the plank: on to the city of towers.
    r.exit("toCity", "right", "41", 1, cond=(143, 2, 0))
    # The gap in the jetty stops the cat until the plank lies over it.
    r.extra_walls.append(("gapWall", 4.2, -3, 0.6, 6))
    r.toggles.append(("walls/gapWall", 128, 2, -1))


# ---- 30_comic and 34 -------------------------------------------------------------------------

def comic():
    for n in range(1, 5):
        ART[f"art/room30_comic/panel{n}.svg"] = A.comic_panel(n)
    ART["art/room30_comic/background.svg"] = A.svg(2400, 1400, A.rect(0, 0, 2400, 1400, "#2B1B14", ink=False))
    s = ("# Scene 30_comic, the comic page between the laboratory (30) and its ruins\n"
         "# (30_broken): four panels, one a tap, each with its caption; after the\n"
         "# last the page goes on to 30_broken.\nobjects:\n")
    from scene_parts import camera, background, COVER
    s += camera() + background("30_comic") + COVER
    s += ("  - name: page\n    components:\n      - comicPage: { _panels: panels, _next: next, _end: end, _dialogIndex: 3200 }\n"
          "  - name: panels\n    children:\n")
    for n, (x, y) in enumerate(((-2.9, 2.3), (2.9, 2.3), (-2.9, -2.3), (2.9, -2.3)), 1):
        s += (f"      - name: panel{n}\n        position: [{x}, {y}, 0]\n        scale: [0.74, 0.74, 1]\n        components:\n"
              f"          - SpriteRenderer: {{ sprite: art/room30_comic/panel{n}.svg, sortingLayerName: scene, sortingOrder: {n} }}\n"
              "        children:\n          - name: caption\n            position: [-3.6, -2.05, -0.1]\n            components:\n"
              "              - TextMesh: { fontSize: 30, anchor: MiddleLeft, color: [0.29, 0.2, 0.16, 1], sortingLayerName: scene, sortingOrder: 20 }\n")
    s += ("  # The \"go on\" prompt: the tap circle, and A while the pad is in use.\n"
          "  - name: next\n    active: false\n    position: [8.3, -4.5, -0.2]\n    components:\n"
          "      - SpriteRenderer: { sprite: art/ui/click_circle.svg, sortingLayerName: foreground, sortingOrder: 30 }\n"
          "    children:\n" + prompt("pad_A", (-0.6, 0)).replace("sortingOrder: 47", "sortingOrder: 31") +
          "  - name: end\n    active: false\n    components:\n      - OnEn_toNextScene: { _scene: \"30_broken\", _doorNum: 1 }\n")
    return s


def shooter():
    ART["art/room34/background.svg"] = A.sky_field()
    for name, text in (("plane", A.player_plane()), ("drone", A.drone()), ("drone_hit", A.drone(True)), ("boss", A.boss_drone()),
                       ("boss_hit", A.boss_drone(True)), ("bullet", A.bullet()), ("enemy_bullet", A.bullet(True)),
                       ("boom", A.boom()), ("muzzle", A.muzzle()), ("bar", A.hp_bar()),
                       ("left", A.touch_button("left")), ("right", A.touch_button("right")), ("fire", A.touch_button("fire")),
                       ("drone_icon", A.drone())):
        ART[f"art/room34/{name}.svg"] = text
    return None  # the scene file itself is written by hand


# ---- writing -------------------------------------------------------------------------------

def write_language():
    path = ROOT / "Language.txt"
    lines = path.read_text(encoding="utf-8").split("\n")
    def ident(l):
        head = l.split("*", 1)[0]
        return int(head) if head.isdigit() else None
    kept = [l for l in lines if not (ident(l) is not None and 3000 <= ident(l) <= 3999)]
    block = [f"{i}*1*" + "*".join(T[i]) for i in sorted(T)]
    at = len(kept)
    for n, l in enumerate(kept):
        if ident(l) is not None and ident(l) > 3999:
            at = n
            break
    while at > 0 and kept[at - 1] == "":
        at -= 1
    out = kept[:at] + block + kept[at:]
    path.write_text("\n".join(out), encoding="utf-8")


def main():
    rooms = [docks(), office(), warehouse(), lab(), lab_broken(), quay(), deck(), hold(), deck_at_sea(), island()]
    for r in rooms:
        (ROOT / "scenes" / f"{r.name}.yaml").write_text(r.text())
    (ROOT / "scenes" / "30_comic.yaml").write_text(comic())
    shooter()
    for p, text in ART.items():
        f = ROOT / p
        f.parent.mkdir(parents=True, exist_ok=True)
        f.write_text(text)
    write_language()
    print(f"{len(rooms) + 2} scenes, {len(ART)} drawings, {len(T)} lines")


if __name__ == "__main__":
    main()
