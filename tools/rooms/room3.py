"""A room of chapter three from a short description: its props (some shown
by a game-state condition), the acts their taps and tips start, the exits,
and the lines the cat says; written as a scene file in the demo rooms' form."""
import scene_parts as P


def fresh(cond):
    """Whether a condition holds on a fresh table (every room entry 0): such
    objects start shown, so the room looks right from its first frame."""
    if not cond:
        return True
    entry, value, mode = (tuple(cond) + (0,))[:3]
    return 0 == value if mode == 0 else (0 > value if mode > 0 else 0 < value)


class Room:
    def __init__(self, name, comment, doors, cat_at=None):
        self.name, self.comment, self.doors = name, comment, doors
        self.cat_at = cat_at or (doors[0][0], doors[0][1])
        self.objects, self.acts, self.tips, self.nears, self.toggles, self.lines = [], [], [], [], [], []
        self.extra_walls = []
        self.background_scale = None  # for a room whose camera sees more
        self.tail = []  # objects written after the player (windows over everything)

    def line(self, key, text_id):
        if all(k != key for k, _ in self.lines):
            self.lines.append((key, text_id))
        return key

    def when(self, target, cond):
        if cond:
            entry, value, mode = (tuple(cond) + (0,))[:3]
            self.toggles.append((target, entry, value, mode))

    def decor(self, name, sprite, at, order=2, cond=None, comment=None, front=False, z=-0.5):
        self.objects.append(P.prop(name, sprite, at, order=order, comment=comment, active=fresh(cond),
                                   auto_layer=front, z=z))
        self.when(name, cond)

    def act(self, name, **kw):
        say = kw.pop("say", None)
        if isinstance(say, tuple):
            kw["say"] = self.line(*say)
        self.acts.append(P.act(name, **kw))

    def spot(self, name, sprite, at, size, act, kind="Check", cond=None, item=None, order=2, tip_dy=None,
             near_at=None, comment=None, door=None, **what_it_does):
        """A prop the cat can tap (or walk up to and use by its tip); the
        keywords of its act (say, sets, sound...) write that act too; a
        door's act goes through it."""
        if door:
            what_it_does.setdefault("next_scene", door)
        self.objects.append(P.prop(name, sprite, at, order=order, size=size, act=None if door else act, item=item,
                                   active=fresh(cond), comment=comment))
        if door:  # a tap on a door walks through it
            self.objects[-1] += f"      - clickToNextScene: {{ _sceneName: \"{door[0]}\", _doorNum: {door[1]} }}\n"
        tip_at = (at[0], at[1] + (tip_dy if tip_dy is not None else size[1] / 2 + 0.3))
        self.tips.append(P.tip(name, tip_at, kind, act))
        nx = near_at if near_at else (at[0], -1.6)
        self.nears.append(P.near(name, nx, active=fresh(cond)))
        self.when(name, cond)
        self.when(f"near/{name}", cond)
        if what_it_does:
            self.act(act, **what_it_does)

    def exit(self, name, side, scene, door, cond=None):
        self.objects.append(P.edge_exit(name, side, scene, door, active=fresh(cond)))
        self.when(name, cond)

    def text(self):
        s = "".join(f"# {l}\n" for l in self.comment.strip().splitlines()) + "objects:\n"
        s += P.camera() + P.background(self.name, self.background_scale) + P.COVER + P.floor(self.doors)
        s += "".join(self.objects)
        s += P.walls(self.extra_walls)
        s += "  # What taps and tips do: each shows one of these, which acts and hides again.\n  - name: acts\n    children:\n"
        s += "".join(self.acts)
        s += "  # Tips over what can be used, shown while the cat is near (pad: the button on them).\n  - name: tips\n    children:\n"
        s += "".join(self.tips)
        s += "  # Where the cat is near enough for a tip.\n  - name: near\n    children:\n" + "".join(self.nears)
        if self.toggles:
            s += "  # What the game-state table shows and hides in this room.\n  - name: state\n    children:\n"
            s += "".join(P.toggle(n, t, e, v, m) for n, (t, e, v, m) in enumerate(self.toggles))
        s += P.player(self.cat_at, self.lines)
        s += "".join(self.tail)
        return s
