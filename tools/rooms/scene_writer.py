"""Writes a room's scene file from a short description: the camera, the
background layers, the black cover, the floor with its arrival doors, the
exits, the things the cat can look at, take or use (each in the states the
game-state table gives it, with its tip and the zone that shows the tip),
walls and furniture footprints, what the cat says, and the player.

Used by make_chapter4_rooms.py; the rooms of the demo chapter follow the
same layout, written by hand."""


def fmt(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        s = ("%.3f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    if isinstance(v, (list, tuple)):
        return "[" + ", ".join(fmt(x) for x in v) + "]"
    if isinstance(v, str):
        if v == "" or v[0] in "0123456789-" or any(c in v for c in ":#{}[],&*"):
            return '"%s"' % v
        return v
    return str(v)


def comp(name, **fields):
    if not fields:
        return "%s: {}" % name
    return "%s: { %s }" % (name, ", ".join("%s: %s" % (k, fmt(v)) for k, v in fields.items()))


class Obj:
    def __init__(self, name, pos=None, active=True, comps=(), children=(), scale=None, rotation=None, tag=None,
                 note=None):
        self.name, self.pos, self.active = name, pos, active
        self.comps, self.children = list(comps), list(children)
        self.scale, self.rotation, self.tag, self.note = scale, rotation, tag, note

    def lines(self, indent):
        pad = " " * indent
        out = []
        if self.note:
            out.append(pad + "# " + self.note)
        out.append(pad + "- name: " + fmt(self.name))
        inner = pad + "  "
        if self.tag:
            out.append(inner + "tag: " + self.tag)
        if not self.active:
            out.append(inner + "active: false")
        if self.pos is not None:
            out.append(inner + "position: " + fmt([float(x) for x in self.pos]))
        if self.rotation is not None:
            out.append(inner + "rotation: " + fmt(self.rotation))
        if self.scale is not None:
            out.append(inner + "scale: " + fmt([float(x) for x in self.scale]))
        if self.comps:
            out.append(inner + "components:")
            out += [inner + "  - " + c for c in self.comps]
        if self.children:
            out.append(inner + "children:")
            for ch in self.children:
                out += ch.lines(indent + 4)
        return out


def sprite(path, order=2, layer="scene", **more):
    return comp("SpriteRenderer", sprite=path, sortingLayerName=layer, sortingOrder=order, **more)


def box(size, trigger=True, offset=None):
    f = {"size": list(size)}
    if offset:
        f["offset"] = list(offset)
    if trigger:
        f["isTrigger"] = True
    return comp("BoxCollider2D", **f)


def abxy():
    kids = []
    for i, b in enumerate("ABXY"):
        kids.append(Obj(b, pos=(-0.63 + 0.42 * i, 0.55, 0),
                        comps=[sprite("art/ui/pad_%s.svg" % b.lower(), 31, "foreground")]))
    return Obj("ABXY", children=kids)


def arrival(n, x, y):
    return Obj(str(n), pos=(x, y, 0), children=[
        Obj("arrival", active=False, comps=[sprite("art/ui/click_circle.svg", 1), comp("Animator", controller="anim/click_circle")])])


def bubble(name, text_id):
    base = "player/" + name + "/ng"
    return Obj(name, active=False, pos=(0.35, 2.3, 0), comps=[comp("chatBubble")], children=[
        Obj("ng", comps=["NgTextMesh: { autoDir: true, dialogIndex: %d, width: 2.2, topOffsetY: 0.3, textMesh: %s/text, "
                         "animObj2: %s/bg, bgRoot: %s/bg }" % (text_id, base, base, base)],
            children=[
                # In front of the tips and the puzzles' prompts, whose markers would cover the first letters.
                Obj("pointer", pos=(0.45, -0.2, 0), comps=[sprite("art/bubble/tail.svg", 71, "foreground")]),
                Obj("bg", pos=(2.45, 0.85, 0), children=[
                    Obj("shadow", comps=["SpriteRenderer: { sprite: art/bubble/shadow.svg, drawMode: Sliced, border: 60, "
                                         "sortingLayerName: foreground, sortingOrder: 70 }"]),
                    Obj("body", comps=["SpriteRenderer: { sprite: art/bubble/body.svg, drawMode: Sliced, border: 56, "
                                       "sortingLayerName: foreground, sortingOrder: 72 }"]),
                    Obj("paws", comps=[sprite("art/bubble/paws.svg", 74, "foreground")])]),
                Obj("text", comps=["TextMesh: { fontSize: 30, color: [0.29, 0.2, 0.16, 1], sortingLayerName: foreground, "
                                   "sortingOrder: 75 }"])])])


def player(start, bubbles):
    cat = Obj("cat2", tag="Player", comps=[
        sprite("art/cat2/stand.svg", 5),
        box((1.3, 1.9), offset=(0, 0.95)),
        comp("Animator", controller="anim/cat2"),
        comp("up_ChangeChildLayer")], children=[
        Obj("umbrella", active=False, pos=(0.1, 1.88, 0), comps=[sprite("art/cat2/umbrella.svg", 4)]),
        Obj("thought", active=False, pos=(-0.75, 2.45, 0), comps=[sprite("art/cat2/thought.svg", 6)]),
        Obj("steps", active=False, comps=["AudioSource: { clip: audio/sfx/footsteps, loop: true, playOnAwake: true, volume: 0.5 }"])])
    return Obj("player", pos=(start[0], start[1], 0.5), note="The player: movement goes to this root; \"cat2\" carries "
               "the animator; the bubbles are what the cat says.", comps=[
        comp("Rigidbody2D", bodyType="Dynamic", gravityScale=0, freezeRotation=True),
        "CircleCollider2D: { radius: 0.3, offset: [0, 0.2] }"], children=[cat] + [bubble(n, t) for n, t in bubbles])


class Act:
    """What a tap or a tip does: says a line, writes entries, plays a sound,
    shows objects, changes scene; it hides itself again after a moment."""

    def __init__(self, name, say=None, sets=(), sfx=None, go=None, show=(), hide=(), wait=1.2, extra=()):
        self.name, self.say, self.sets, self.sfx, self.go = name, say, list(sets), sfx, go
        self.show, self.hide, self.wait, self.extra = list(show), list(hide), wait, list(extra)


class Variant:
    """One look of a thing while a condition on the table holds: `when` is
    None (always), (entry, value[, mode]) or [(e1, v1), (e2, v2)] (both equal)."""

    def __init__(self, suffix, act, when=None, art=None, tip="Check", drag=None, near=None, tip_at=None):
        self.suffix, self.act, self.when, self.art, self.tip = suffix, act, when, art, tip
        self.drag, self.near, self.tip_at = drag, near, tip_at


class Room:
    def __init__(self, name, title, lines_comment):
        self.name, self.title, self.comment = name, title, lines_comment
        self.layers = []      # (name, art, pos, order, layer)
        self.doors = {}       # n -> (x, y, left)
        self.start = (-6.5, -3.2)
        self.edge_exits = []  # (side, scene, door, when)
        self.things = []      # (name, pos, size, variants, order)
        self.walls = []       # (name, pos, size)
        self.acts = []
        self.lines = []       # (bubble name, text id)
        self.extra = []       # further objects (puzzle views)
        self.state = []       # (target path, when)
        self.floor = (0, -3, 17.8, 4)

    def layer(self, name, art, pos=(0, 0), order=0, layer="background", front=False, comps=()):
        self.layers.append((name, art, pos, order, layer, front, list(comps)))

    def door(self, n, x, y=-3.2, left=False):
        self.doors[n] = (x, y, left)

    def edge(self, side, scene, door, when=None):
        self.edge_exits.append((side, scene, door, when))

    def thing(self, name, pos, size, variants, order=2, z=-0.5):
        """`z` nearer the camera (more negative) takes a tap before things behind it."""
        self.things.append((name, pos, size, variants, order, z))

    def wall(self, name, pos, size):
        self.walls.append((name, pos, size))

    def act(self, a):
        self.acts.append(a)
        return a

    def say(self, name, text_id):
        self.lines.append((name, text_id))
        return name

    def watch(self, path, when):
        self.state.append((path, when))

    # ---- writing ----

    def acts_obj(self):
        kids = []
        for a in self.acts:
            comps = ["OnEn_watingActiveFalse: { _watingTime: %s }" % fmt(float(a.wait))]
            for s in a.sets:
                e, v = s[0], s[1]
                mode = s[2] if len(s) > 2 else 0
                comps.append(comp("OnEn_changeGM", _i1=e, _i1Num=v, _greatEqualLess=mode) if mode else
                             comp("OnEn_changeGM", _i1=e, _i1Num=v))
            if a.say:
                comps.append(comp("OnEn_showObject", _gameObject="player/" + a.say))
            for path in a.show:
                comps.append(comp("OnEn_showObject", _gameObject=path))
            for path in a.hide:
                comps.append(comp("OnEn_hideObject", _gameObject=path))
            if a.go:
                comps.append(comp("OnEn_toNextScene", _scene=a.go[0], _doorNum=a.go[1]))
            comps += a.extra
            children = []
            if a.sfx:
                children.append(Obj("sfx", comps=["AudioSource: { clip: audio/sfx/%s, playOnAwake: true }" % a.sfx]))
            kids.append(Obj(a.name, active=False, comps=comps, children=children))
        return Obj("acts", children=kids, note="What taps and tips do: each shows one of these, which acts and hides again.")

    def cond_comp(self, target, when):
        if isinstance(when, list):
            (e1, v1), (e2, v2) = when
            return comp("Update_GmShowHide", _gameObject=target, _showOrHide=True, _gm1=e1, _gmNum1=v1, _gm2=e2,
                        _gmNum2=v2, _time=0.1, _showHideAgain=True)
        e, v = when[0], when[1]
        mode = when[2] if len(when) > 2 else 0
        return comp("Update_GMShowObject", _gameObject=target, _i=e, _iNum=v, _greatEqualLess=mode, _time=0.1)

    def write(self, path):
        objs = [Obj("Main Camera", tag="MainCamera", pos=(0, 0, -10),
                    comps=["Camera: { orthographicSize: 5, backgroundColor: [0, 0, 0, 1] }"])]
        state = []
        for name, art, pos, order, layer, front, comps in self.layers:
            z = 0
            c = [sprite(art, order, layer)] + comps
            if front:
                c.append(comp("OnEn_AutoLayer"))
            objs.append(Obj(name, pos=(pos[0], pos[1], z), comps=c))
        objs.append(Obj("black2", pos=(0, 0, -1), scale=(50, 50, 1), note="The black cover, switched on when the player leaves.",
                        comps=["SpriteRenderer: { sprite: art/common/black.svg, sortingLayerName: foreground, sortingOrder: 100, enabled: false }"]))
        fx, fy, fw, fh = self.floor
        cs = {"_speed": 0.03}
        for n in sorted(self.doors):
            cs["_positon%d" % n] = "doors/%d" % n
            cs["_front%d" % n] = True
            cs["_left%d" % n] = self.doors[n][2]
        objs.append(Obj("clickScene", pos=(fx, fy, 0), note="The floor takes the taps.",
                        comps=[box((fw, fh)), comp("clickScene", **cs)]))
        objs.append(Obj("doors", children=[arrival(n, self.doors[n][0], self.doors[n][1]) for n in sorted(self.doors)]))
        for i, (side, scene, door, when) in enumerate(self.edge_exits):
            x = -8.55 if side == "left" else 8.55
            name = "to_%s_%d" % (scene, door)
            objs.append(Obj(name, active=when is None, pos=(x, -3, 1), comps=[
                box((0.7, 4)), comp("collTagToNextScene", _colliderName="Player", _sceneName=scene, _doorNum=door)],
                children=[Obj("arrow", pos=(0.45 if side == "left" else -0.45, 0.4, 0), rotation=-90 if side == "left" else 90,
                              comps=[sprite("art/common/arrow.svg", 1)])]))
            if when is not None:
                state.append((name, when))
        for name, pos, size, variants, order, z in self.things:
            for v in variants:
                vname = name + ("_" + v.suffix if v.suffix else "")
                comps = []
                if v.art:
                    comps.append(sprite(v.art, order))
                comps.append(box(size))
                comps.append(comp("clickShowObject", _gameObject="acts/" + v.act))
                if v.drag:
                    comps.append(comp("collNameShowObject", _colliderName=v.drag, _gameObject="acts/" + v.act))
                kids = []
                if v.tip:
                    near = v.near or (0, -3.2 - pos[1], 2.6, 1.6)
                    tip_at = v.tip_at or (0, size[1] / 2 + 0.5)
                    kids.append(Obj("near", pos=(near[0], near[1], 1.5), comps=[
                        box((near[2], near[3])), comp("collTagShowObject", _tag="Player", _gameObject="%s/tip" % vname)]))
                    kids.append(Obj("tip", active=False, pos=(tip_at[0], tip_at[1], -0.1), comps=[
                        sprite("art/ui/tip.svg", 30, "foreground"), "CircleCollider2D: { radius: 0.4, isTrigger: true }",
                        comp("tipsShowObject", tipsType=v.tip, _gameObject="acts/" + v.act)], children=[abxy()]))
                objs.append(Obj(vname, active=v.when is None, pos=(pos[0], pos[1], z), comps=comps, children=kids))
                if v.when is not None:
                    state.append((vname, v.when))
        objs += self.extra
        walls = [("top", (0, 0), (30, 1)), ("bottom", (0, -5.5), (30, 1)), ("left", (-9.7, -3), (1, 6)),
                 ("right", (9.7, -3), (1, 6))] + self.walls
        objs.append(Obj("walls", note="What the cat cannot walk through.", children=[
            Obj(n, pos=(p[0], p[1], 2), comps=[box(s, trigger=False)]) for n, p, s in walls]))
        objs.append(self.acts_obj())
        state += self.state
        objs.append(Obj("state", note="What the game-state table shows and hides in this room.", children=[
            Obj("%s_%d" % (t.replace("/", "_"), i), comps=[self.cond_comp(t, w)]) for i, (t, w) in enumerate(state)]))
        objs.append(player(self.start, self.lines))
        out = ["# Room %s, %s." % (self.name, self.title)]
        out += ["# " + l for l in self.comment]
        out.append("objects:")
        for o in objs:
            out += o.lines(2)
        with open(path, "w") as f:
            f.write("\n".join(out) + "\n")
