"""Scene-file pieces for chapter five's rooms, in the demo rooms' form: the
camera and cover, the floor that takes taps with its arrival doors, walking
exits, things with their acts, tips and near zones, state polls over the
game-state table, walls and footprints, and the player with its bubbles."""

import os
import sys

sys.path.append(os.path.join(os.path.dirname(__file__), "..", "rooms"))
from scene_parts import edge_exit  # noqa: E402

TIP_BUTTONS = ("A", "B", "X", "Y")


# The black cover every scene has, switched on when the player leaves.
BLACK_COVER = ("  # The black cover, switched on when the player leaves.\n  - name: black2\n    position: [0, 0, -1]\n"
               "    scale: [50, 50, 1]\n    components:\n"
               "      - SpriteRenderer: { sprite: art/common/black.svg, sortingLayerName: foreground, sortingOrder: 100, enabled: false }\n")


def head(name, x, y, z, active=True, scale=None):
    """A root object's first lines: its name, whether it starts hidden, where
    it stands and its scale."""
    s = f"  - name: {name}\n"
    if not active:
        s += "    active: false\n"
    s += f"    position: {vec(x, y, z)}\n"
    if scale:
        s += f"    scale: {vec(scale, scale, 1)}\n"
    return s


def q(v):
    return f'"{v}"' if isinstance(v, str) else str(v)


def vec(*a):
    return "[" + ", ".join(f"{x:g}" for x in a) + "]"


class Room:
    def __init__(self, scene, comment, art):
        self.scene, self.comment, self.art = scene, comment, art
        self.doors = {}          # n -> (x, y, front, left)
        self.exits = []          # walking edges
        self.objects = []        # text blocks at the root
        self.acts = []
        self.tips = []
        self.near = []
        self.states = []
        self.walls = []
        self.says = []           # (key, text id)
        self.player_at = None

    # ---- building blocks --------------------------------------------------------

    def door(self, n, x, y, front=True, left=False):
        self.doors[n] = (x, y, front, left)
        if self.player_at is None:
            self.player_at = (x, y)

    def prop(self, name, x, y, sprite, order=2, layer="scene", active=True, scale=None, z=0, when=None):
        """A picture; with `when`, shown exactly while that condition holds (see state)."""
        s = head(name, x, y, z, active and when is None, scale)
        s += f"    components:\n      - SpriteRenderer: {{ sprite: {sprite}, sortingLayerName: {layer}, sortingOrder: {order} }}\n"
        self.objects.append(s)
        if when is not None:
            self.state(name, when)

    def edge(self, side, scene, door, cond=None):
        name = "toBack" if side == "left" else "toNext"
        self.objects.append(edge_exit(name, side, scene, door))
        if cond:
            self.state(name, cond)

    def say(self, key, text_id):
        self.says.append((key, text_id))
        return f"player/say_{key}"

    def act(self, name, say=None, changes=(), ifs=(), sfx=None, go=None, hide=None, show=None, wait=1.2):
        s = f"      - name: {name}\n        active: false\n        components:\n"
        s += f"          - OnEn_watingActiveFalse: {{ _watingTime: {wait} }}\n"
        kids = []
        for i, (entry, value, mode) in enumerate(changes):
            c = f"OnEn_changeGM: {{ _i1: {entry}, _i1Num: {value}, _greatEqualLess: {mode} }}"
            if i == 0:
                s += f"          - {c}\n"
            else:
                kids.append((f"change{i}", [c]))
        for i, (ie, iv, im, entry, value, mode) in enumerate(ifs):
            kids.append((f"if{i}", [f"OnEn_ifGM_changeGM: {{ _if1: {ie}, _if1Num: {iv}, _ifGreatEqualLess: {im}, "
                                    f"_i1: {entry}, _i1Num: {value}, _greatEqualLess: {mode} }}"]))
        # The act's own components, each when its argument is given.
        own = [(say, f"OnEn_showObject: {{ _gameObject: player/say_{say} }}"),
               (hide, f"OnEn_hideObject: {{ _gameObject: {hide} }}"),
               (hide, f"OnDis_ShowObject: {{ _gameObject1: {hide} }}"),
               (show, f"OnEn_showObject: {{ _gameObject: {show} }}"),
               (go, go and f"OnEn_toNextScene: {{ _scene: {q(go[0])}, _doorNum: {go[1]} }}")]
        s += "".join(f"          - {line}\n" for given, line in own if given)
        if sfx:
            kids.append(("sfx", [f"AudioSource: {{ clip: audio/sfx/{sfx}, playOnAwake: true }}"]))
        if kids:
            s += "        children:\n"
            for kname, comps in kids:
                s += f"          - name: {kname}\n            components:\n"
                for c in comps:
                    s += f"              - {c}\n"
        self.acts.append(s)
        return f"acts/{name}"

    def spot(self, name, x, y, w, h, act, tip="Check", sprite=None, order=3, cond=None, near=None, tip_dy=None,
             active=None, scale=None):
        """Something to tap: its picture (optional), its collider, the act it
        shows, its tip and the zone where the tip appears."""
        if active is None:
            active = cond is None
        s = head(name, x, y, -0.5, active, scale)
        s += "    components:\n"
        if sprite:
            s += f"      - SpriteRenderer: {{ sprite: {sprite}, sortingLayerName: scene, sortingOrder: {order} }}\n"
        s += f"      - BoxCollider2D: {{ size: {vec(w / (scale or 1), h / (scale or 1))}, isTrigger: true }}\n"
        s += f"      - clickShowObject: {{ _gameObject: {act} }}\n"
        self.objects.append(s)
        ty = y + h / 2 + 0.35 if tip_dy is None else y + tip_dy
        t = f"      - name: {name}\n        active: false\n        position: {vec(x, ty, -0.6)}\n        components:\n"
        t += "          - SpriteRenderer: { sprite: art/ui/tip.svg, sortingLayerName: foreground, sortingOrder: 30 }\n"
        t += "          - CircleCollider2D: { radius: 0.4, isTrigger: true }\n"
        t += f"          - tipsShowObject: {{ tipsType: {tip}, _gameObject: {act} }}\n"
        t += "        children:\n          - name: ABXY\n            children:\n"
        for i, b in enumerate(TIP_BUTTONS):
            t += f"              - name: {b}\n                position: {vec(-0.63 + 0.42 * i, 0.55, 0)}\n"
            t += f"                components:\n                  - SpriteRenderer: {{ sprite: art/ui/pad_{b.lower()}.svg, sortingLayerName: foreground, sortingOrder: 31 }}\n"
        self.tips.append(t)
        nx, ny, nw, nh = near if near else (x, -2.2, 2.6, 2.2)
        n = f"      - name: {name}\n"
        if not active:
            n += "        active: false\n"
        n += f"        position: {vec(nx, ny, 1)}\n        components:\n"
        n += f"          - BoxCollider2D: {{ size: {vec(nw, nh)}, isTrigger: true }}\n"
        n += f"          - collTagShowObject: {{ _tag: Player, _gameObject: tips/{name} }}\n"
        self.near.append(n)
        if cond:
            self.state(name, cond)
            self.state(f"near/{name}", cond)

    def state(self, target, cond):
        """Shown exactly while the condition holds: (entry, value, mode) with
        mode 0 equal, 1 greater, -1 less; or two equalities [(e, v), (e, v)]."""
        i = len(self.states)
        label = target.replace("/", "_")
        if isinstance(cond, list):
            (e1, v1), (e2, v2) = cond
            c = (f"Update_GmShowHide: {{ _gameObject: {target}, _showOrHide: true, _gm1: {e1}, _gmNum1: {v1}, "
                 f"_gm2: {e2}, _gmNum2: {v2}, _time: 0.1, _showHideAgain: true }}")
        else:
            e, v, m = cond
            c = f"Update_GMShowObject: {{ _gameObject: {target}, _i: {e}, _iNum: {v}, _greatEqualLess: {m}, _time: 0.1 }}"
        self.states.append(f"      - name: {label}_{i}\n        components:\n          - {c}\n")

    def wall(self, name, x, y, w, h):
        self.walls.append(f"      - name: {name}\n        position: {vec(x, y, 2)}\n        components:\n"
                          f"          - BoxCollider2D: {{ size: {vec(w, h)} }}\n")

    # ---- the file ---------------------------------------------------------------

    def bubble(self, key, text_id):
        p = f"player/say_{key}"
        s = f"      - name: say_{key}\n        active: false\n        position: [0.35, 2.3, 0]\n"
        s += "        components:\n          - chatBubble: {}\n        children:\n          - name: ng\n            components:\n"
        s += (f"              - NgTextMesh: {{ autoDir: true, dialogIndex: {text_id}, width: 2.2, topOffsetY: 0.3, "
              f"textMesh: {p}/ng/text, animObj2: {p}/ng/bg, bgRoot: {p}/ng/bg }}\n")
        s += "            children:\n"
        s += "              - name: pointer\n                position: [0.45, -0.2, 0]\n                components:\n"
        # In front of the tips (30, 31); the body and shadow stretch by their borders.
        s += "                  - SpriteRenderer: { sprite: art/bubble/tail.svg, sortingLayerName: foreground, sortingOrder: 41 }\n"
        s += "              - name: bg\n                position: [2.45, 0.85, 0]\n                children:\n"
        for part, order, sliced in (("shadow", 40, "drawMode: Sliced, border: 60, "), ("body", 42, "drawMode: Sliced, border: 56, "),
                                    ("paws", 44, "")):
            s += f"                  - name: {part}\n                    components:\n"
            s += (f"                      - SpriteRenderer: {{ sprite: art/bubble/{part}.svg, {sliced}sortingLayerName: foreground, "
                  f"sortingOrder: {order} }}\n")
        s += "              - name: text\n                components:\n"
        s += "                  - TextMesh: { fontSize: 30, color: [0.29, 0.2, 0.16, 1], sortingLayerName: foreground, sortingOrder: 45 }\n"
        return s

    def text(self):
        out = [f"# {line}\n" if line else "#\n" for line in self.comment.strip().split("\n")]
        out.append("objects:\n")
        out.append("  - name: Main Camera\n    tag: MainCamera\n    position: [0, 0, -10]\n    components:\n"
                   "      - Camera: { orthographicSize: 5, backgroundColor: [0, 0, 0, 1] }\n")
        out.append(f"  - name: background\n    components:\n      - SpriteRenderer: {{ sprite: art/{self.art}/background.svg, sortingLayerName: background }}\n")
        out.append(BLACK_COVER)
        fields = []
        for n, (x, y, front, left) in sorted(self.doors.items()):
            fields.append(f"_positon{n}: doors/{n}, _front{n}: {str(front).lower()}, _left{n}: {str(left).lower()}")
        out.append("  # The floor takes the taps; it lies in front of the player for the pointer.\n"
                   "  - name: clickScene\n    position: [0, -3, 0]\n    components:\n"
                   "      - BoxCollider2D: { size: [17.8, 4], isTrigger: true }\n"
                   f"      - clickScene: {{ _speed: 0.03, {', '.join(fields)} }}\n")
        out.append("  - name: doors\n    children:\n")
        for n, (x, y, _, _) in sorted(self.doors.items()):
            out.append(f"      - name: \"{n}\"\n        position: {vec(x, y, 0)}\n        children:\n"
                       "          - name: arrival\n            active: false\n            components:\n"
                       "              - SpriteRenderer: { sprite: art/ui/click_circle.svg, sortingLayerName: scene, sortingOrder: 1 }\n"
                       "              - Animator: { controller: anim/click_circle }\n")
        out.extend(self.objects)
        out.append("  # What the cat cannot walk through: the room's edges and its furniture.\n  - name: walls\n    children:\n")
        base = [("top", 0, 0, 30, 1), ("bottom", 0, -5.5, 30, 1), ("left", -9.7, -3, 1, 6), ("right", 9.7, -3, 1, 6)]
        for b in base:
            out.append(f"      - name: {b[0]}\n        position: {vec(b[1], b[2], 2)}\n        components:\n"
                       f"          - BoxCollider2D: {{ size: {vec(b[3], b[4])} }}\n")
        out.extend(self.walls)
        if self.acts:
            out.append("  # What taps and tips do: each shows one of these, which acts and hides again.\n  - name: acts\n    children:\n")
            out.extend(self.acts)
        if self.tips:
            out.append("  # Tips over what can be used, shown while the cat is near (pad: the button on them).\n  - name: tips\n    children:\n")
            out.extend(self.tips)
            out.append("  # Where the cat is near enough for a tip.\n  - name: near\n    children:\n")
            out.extend(self.near)
        if self.states:
            out.append("  # What the game-state table shows and hides in this room.\n  - name: state\n    children:\n")
            out.extend(self.states)
        x, y = self.player_at
        out.append("  # The player: movement goes to this root; \"cat2\" carries the animator,\n"
                   "  # is drawn by its height and only mirrors to face left or right. The circle\n"
                   "  # at the paws is what walls stop (untagged, so zones hear only the cat's\n"
                   "  # box). The bubbles are what the cat says.\n")
        out.append(f"  - name: player\n    position: {vec(x, y, 0.5)}\n    components:\n"
                   "      - Rigidbody2D: { bodyType: Dynamic, gravityScale: 0, freezeRotation: true }\n"
                   "      - CircleCollider2D: { radius: 0.3, offset: [0, 0.2] }\n    children:\n"
                   "      - name: cat2\n        tag: Player\n        components:\n"
                   "          - SpriteRenderer: { sprite: art/cat2/stand.svg, sortingLayerName: scene, sortingOrder: 5 }\n"
                   "          - BoxCollider2D: { size: [1.3, 1.9], offset: [0, 0.95], isTrigger: true }\n"
                   "          - Animator: { controller: anim/cat2 }\n          - up_ChangeChildLayer: {}\n"
                   "        children:\n"
                   "          - name: umbrella\n            active: false\n            position: [0.1, 1.88, 0]\n            components:\n"
                   "              - SpriteRenderer: { sprite: art/cat2/umbrella.svg, sortingLayerName: scene, sortingOrder: 4 }\n"
                   "          - name: thought\n            active: false\n            position: [-0.75, 2.45, 0]\n            components:\n"
                   "              - SpriteRenderer: { sprite: art/cat2/thought.svg, sortingLayerName: scene, sortingOrder: 6 }\n"
                   "          - name: steps\n            active: false\n            components:\n"
                   "              - AudioSource: { clip: audio/sfx/footsteps, loop: true, playOnAwake: true, volume: 0.5 }\n")
        for key, tid in self.says:
            out.append(self.bubble(key, tid))
        return "".join(out)
