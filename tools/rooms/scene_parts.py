"""Pieces of room scene files (YAML text) in the form the hand-written rooms
use: camera, cover, floor and doors, exits, props with their tips and near
zones, acts, state toggles, walls and the player with its bubbles."""

INK = "#4A2F27"


def camera(size=5, at=(0, 0)):
    return (f"  - name: Main Camera\n    tag: MainCamera\n    position: [{at[0]}, {at[1]}, -10]\n    components:\n"
            f"      - Camera: {{ orthographicSize: {size}, backgroundColor: [0, 0, 0, 1] }}\n")


def background(room, scale=None):
    sized = f"    scale: [{scale[0]}, {scale[1]}, 1]\n" if scale else ""
    return (f"  - name: background\n{sized}    components:\n"
            f"      - SpriteRenderer: {{ sprite: art/room{room}/background.svg, sortingLayerName: background }}\n")


COVER = ("  # The black cover, switched on when the player leaves.\n  - name: black2\n    position: [0, 0, -1]\n"
         "    scale: [50, 50, 1]\n    components:\n"
         "      - SpriteRenderer: { sprite: art/common/black.svg, sortingLayerName: foreground, sortingOrder: 100, enabled: false }\n")


def floor(doors, y=-3, height=4, width=17.8):
    """doors: [(x, y, faces_left)]; door n is doors[n-1]."""
    fields = ", ".join(f"_positon{n}: doors/{n}, _front{n}: true, _left{n}: {'true' if left else 'false'}"
                       for n, (_, _, left) in enumerate(doors, 1))
    s = ("  # The floor takes the taps; it lies in front of the player for the pointer.\n  - name: clickScene\n"
         f"    position: [0, {y}, 0]\n    components:\n      - BoxCollider2D: {{ size: [{width}, {height}], isTrigger: true }}\n"
         f"      - clickScene: {{ _speed: 0.03, {fields} }}\n  - name: doors\n    children:\n")
    for n, (x, dy, _) in enumerate(doors, 1):
        s += (f"      - name: \"{n}\"\n        position: [{x}, {dy}, 0]\n        children:\n          - name: arrival\n"
              "            active: false\n            components:\n"
              "              - SpriteRenderer: { sprite: art/ui/click_circle.svg, sortingLayerName: scene, sortingOrder: 1 }\n"
              "              - Animator: { controller: anim/click_circle }\n")
    return s


def edge_exit(name, side, scene, door, active=True, y=-3):
    x = -8.55 if side == "left" else 8.55
    ax, rot = (0.45, -90) if side == "left" else (-0.45, 90)
    return (f"  - name: {name}\n" + ("" if active else "    active: false\n") +
            f"    position: [{x}, {y}, 1]\n    components:\n      - BoxCollider2D: {{ size: [0.7, 4], isTrigger: true }}\n"
            f"      - collTagToNextScene: {{ _colliderName: Player, _sceneName: \"{scene}\", _doorNum: {door} }}\n"
            f"    children:\n      - name: arrow\n        position: [{ax}, 0.4, 0]\n        rotation: {rot}\n        components:\n"
            "          - SpriteRenderer: { sprite: art/common/arrow.svg, sortingLayerName: scene, sortingOrder: 1 }\n")


def prop(name, sprite, at, order=2, size=None, act=None, item=None, active=True, z=-0.5, comment=None, auto_layer=False):
    s = (f"  # {comment}\n" if comment else "") + f"  - name: {name}\n" + ("" if active else "    active: false\n")
    s += f"    position: [{at[0]}, {at[1]}, {z}]\n    components:\n"
    s += f"      - SpriteRenderer: {{ sprite: {sprite}, sortingLayerName: scene, sortingOrder: {order} }}\n"
    if size:
        s += f"      - BoxCollider2D: {{ size: [{size[0]}, {size[1]}], isTrigger: true }}\n"
    if act:
        s += f"      - clickShowObject: {{ _gameObject: acts/{act} }}\n"
    if item and act:
        s += f"      - collNameShowObject: {{ _colliderName: \"{item}\", _gameObject: acts/{act} }}\n"
    if auto_layer:
        s += "      - OnEn_AutoLayer: {}\n"
    return s


def act(name, say=None, sets=(), sound=None, wait=1.2, shows=(), hides=(), next_scene=None, extra=(), after=None):
    s = f"      - name: {name}\n        active: false\n        components:\n"
    if next_scene is None:
        s += f"          - OnEn_watingActiveFalse: {{ _watingTime: {wait} }}\n"
    for entry, value, mode in sets:
        s += f"          - OnEn_changeGM: {{ _i1: {entry}, _i1Num: {value}" + (f", _greatEqualLess: {mode}" if mode else "") + " }\n"
    if say:
        s += f"          - OnEn_showObject: {{ _gameObject: player/say_{say} }}\n"
    for target in shows:
        s += f"          - OnEn_showObject: {{ _gameObject: {target} }}\n"
    for target in hides:
        s += f"          - OnEn_hideObject: {{ _gameObject: {target} }}\n"
    if next_scene:
        s += f"          - OnEn_toNextScene: {{ _scene: \"{next_scene[0]}\", _doorNum: {next_scene[1]} }}\n"
    if after:  # a scene change once the act is over
        s += f"          - OnDis_toNextScene: {{ _sceneName: \"{after[0]}\", _doorNum: {after[1]} }}\n"
    for line in extra:
        s += f"          - {line}\n"
    if sound:
        s += f"        children:\n          - name: sfx\n            components:\n              - AudioSource: {{ clip: audio/sfx/{sound}, playOnAwake: true }}\n"
    return s


PAD = "".join(
    f"              - name: {b}\n                position: [{x}, 0.55, 0]\n                components:\n"
    f"                  - SpriteRenderer: {{ sprite: art/ui/pad_{b.lower()}.svg, sortingLayerName: foreground, sortingOrder: 31 }}\n"
    for b, x in (("A", -0.63), ("B", -0.21), ("X", 0.21), ("Y", 0.63)))


def tip(name, at, kind, act_name, active=False):
    return (f"      - name: {name}\n" + ("" if active else "        active: false\n") +
            f"        position: [{at[0]}, {at[1]}, -0.6]\n        components:\n"
            "          - SpriteRenderer: { sprite: art/ui/tip.svg, sortingLayerName: foreground, sortingOrder: 30 }\n"
            "          - CircleCollider2D: { radius: 0.4, isTrigger: true }\n"
            f"          - tipsShowObject: {{ tipsType: {kind}, _gameObject: acts/{act_name} }}\n"
            "        children:\n          - name: ABXY\n            children:\n" + PAD)


def near(name, at, size=(2.4, 1.4), active=True):
    return (f"      - name: {name}\n" + ("" if active else "        active: false\n") + f"        position: [{at[0]}, {at[1]}, 1]\n        components:\n"
            f"          - BoxCollider2D: {{ size: [{size[0]}, {size[1]}], isTrigger: true }}\n"
            f"          - collTagShowObject: {{ _tag: Player, _gameObject: tips/{name} }}\n")


def toggle(n, target, entry, value, mode=0):
    safe = target.replace("/", "_")
    return (f"      - name: {safe}_{n}\n        components:\n"
            f"          - Update_GMShowObject: {{ _gameObject: {target}, _i: {entry}, _iNum: {value}, _greatEqualLess: {mode}, _time: 0.1 }}\n")


def walls(extra=()):
    s = "  # What the cat cannot walk through.\n  - name: walls\n    children:\n"
    boxes = [("top", 0, 0, 30, 1), ("bottom", 0, -5.5, 30, 1), ("left", -9.7, -3, 1, 6), ("right", 9.7, -3, 1, 6)]
    for name, x, y, w, h in boxes + list(extra):
        s += (f"      - name: {name}\n        position: [{x}, {y}, 2]\n        components:\n"
              f"          - BoxCollider2D: {{ size: [{w}, {h}] }}\n")
    return s


def bubble(name, text_id):
    return (f"      - name: say_{name}\n        active: false\n        position: [0.35, 2.3, 0]\n        components:\n"
            "          - chatBubble: {}\n        children:\n          - name: ng\n            components:\n"
            f"              - NgTextMesh: {{ autoDir: true, dialogIndex: {text_id}, width: 2.2, topOffsetY: 0.3, "
            f"textMesh: player/say_{name}/ng/text, animObj2: player/say_{name}/ng/bg, bgRoot: player/say_{name}/ng/bg }}\n"
            "            children:\n              - name: pointer\n                position: [0.45, -0.2, 0]\n"
            "                components:\n                  - SpriteRenderer: { sprite: art/bubble/tail.svg, sortingLayerName: foreground, sortingOrder: 41 }\n"
            "              - name: bg\n                position: [2.45, 0.85, 0]\n                children:\n"
            "                  - name: shadow\n                    components:\n                      - SpriteRenderer: { sprite: art/bubble/shadow.svg, drawMode: Sliced, border: 60, sortingLayerName: foreground, sortingOrder: 40 }\n"
            "                  - name: body\n                    components:\n                      - SpriteRenderer: { sprite: art/bubble/body.svg, drawMode: Sliced, border: 56, sortingLayerName: foreground, sortingOrder: 42 }\n"
            "                  - name: paws\n                    components:\n                      - SpriteRenderer: { sprite: art/bubble/paws.svg, sortingLayerName: foreground, sortingOrder: 44 }\n"
            "              - name: text\n                components:\n"
            "                  - TextMesh: { fontSize: 30, color: [0.29, 0.2, 0.16, 1], sortingLayerName: foreground, sortingOrder: 45 }\n")


def player(at, lines):
    """lines: [(bubble name, text id)]."""
    s = ("  # The player: movement goes to this root; \"cat2\" carries the animator,\n"
         "  # is drawn by its height and only mirrors to face left or right.\n"
         f"  - name: player\n    position: [{at[0]}, {at[1]}, 0.5]\n    components:\n"
         "      - Rigidbody2D: { bodyType: Dynamic, gravityScale: 0, freezeRotation: true }\n"
         "      - CircleCollider2D: { radius: 0.3, offset: [0, 0.2] }\n    children:\n"
         "      - name: cat2\n        tag: Player\n        components:\n"
         "          - SpriteRenderer: { sprite: art/cat2/stand.svg, sortingLayerName: scene, sortingOrder: 5 }\n"
         "          - BoxCollider2D: { size: [1.3, 1.9], offset: [0, 0.95], isTrigger: true }\n"
         "          - Animator: { controller: anim/cat2 }\n          - up_ChangeChildLayer: {}\n        children:\n"
         "          - name: umbrella\n            active: false\n            position: [0.1, 1.88, 0]\n            components:\n"
         "              - SpriteRenderer: { sprite: art/cat2/umbrella.svg, sortingLayerName: scene, sortingOrder: 4 }\n"
         "          - name: thought\n            active: false\n            position: [-0.75, 2.45, 0]\n            components:\n"
         "              - SpriteRenderer: { sprite: art/cat2/thought.svg, sortingLayerName: scene, sortingOrder: 6 }\n"
         "          - name: steps\n            active: false\n            components:\n"
         "              - AudioSource: { clip: audio/sfx/footsteps, loop: true, playOnAwake: true, volume: 0.5 }\n")
    for name, text_id in lines:
        s += bubble(name, text_id)
    return s
