"""The two scenes of chapter five that are not walking rooms: the machine
fight on the Magpie's roost (66) and the ending with its credits (68), and
the walking machine's animations."""
from rooms import BLACK_COVER, vec

PIC = "art/room66/"


def label(name, x, y, prop, size, color="[0.98, 0.94, 0.86, 1]", active=True, indent="  ", extra=""):
    """A line of world text in the language in use (a Property table id)."""
    i = indent
    s = f"{i}- name: {name}\n"
    if not active:
        s += f"{i}  active: false\n"
    s += f"{i}  position: {vec(x, y, 0)}\n"
    if extra:
        s += f"{i}  components:\n{extra}"
    s += (f"{i}  children:\n{i}    - name: back\n{i}      children:\n{i}        - name: Text\n{i}          components:\n"
          f"{i}            - TextMesh: {{ text: \"\", fontSize: {size}, anchor: MiddleCenter, alignment: Center, color: {color}, "
          f"sortingLayerName: foreground, sortingOrder: 45 }}\n"
          f"{i}    - name: lang\n{i}      components:\n{i}        - ifLanguageChangeText: {{ propertyLanguageIndex: {prop} }}\n")
    return s


def sprite(name, x, y, pic, order, layer="scene", active=True, indent="  ", z=0, comps=""):
    i = indent
    s = f"{i}- name: {name}\n" + (f"{i}  active: false\n" if not active else "") + f"{i}  position: {vec(x, y, z)}\n"
    s += f"{i}  components:\n{i}    - SpriteRenderer: {{ sprite: {pic}, sortingLayerName: {layer}, sortingOrder: {order} }}\n{comps}"
    return s


# Platforms: (x, height of the surface); cans stand on every other one.
PLATFORMS = [(-4.5 if i % 4 == 0 else 4.5 if i % 4 == 2 else 0) for i in range(20)]


def fight_scene():
    o = []
    a = o.append
    a("""# Room 66, the Magpie's roost: the machine fight. The cat drives a walking
# machine up a tower of one-way platforms, picks up oil cans and throws them
# at the Magpie, which rises and fires arcing shots. Five hits and it flees
# (its win object writes 207 = 1 and goes on to the rooftop, 67); losing the
# three lives only costs three seconds. If the Magpie gets away above the
# tower, the fight starts again. The buttons at the bottom are held like
# keys: left, right, jump, throw (A / D, Space, F; the stick, the pad's A
# and B).
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, -2, -10]
    components:
      - Camera: { orthographicSize: 5, backgroundColor: [0.18, 0.24, 0.36, 1] }
    children:
      - name: backdrop
        position: [0, 0, 10]
        components:
          - SpriteRenderer: { sprite: art/room66/backdrop.svg, sortingLayerName: background }
      - name: hearts
        position: [-5.6, 4.3, 9]
        children:
""")
    for i in range(3):
        a(sprite(f'"{i}"', -0.6 + 0.6 * i, 0, PIC + "heart.svg", 40, "foreground", indent="          "))
    a("      - name: bossLife\n        position: [4.4, 4.3, 9]\n        children:\n")
    for i in range(5):
        a(sprite(f'"{i}"', -1.2 + 0.6 * i, 0, PIC + "boss_pip.svg", 40, "foreground", indent="          "))
    a(label("goal", 0, 3.6, 5028, 26, indent="      ").replace("position: [0, 3.6, 0]", "position: [0, 3.6, 9]"))
    a("""      # The keys or pad buttons of the input style in use.
      - name: prompts
        position: [0, -4.55, 9]
        components:
          - OnEn_ControlTypeShow: { _Pc: Main Camera/prompts/keys, _XboxPsSwitch: Main Camera/prompts/pad }
        children:
""")
    a(label("keys", 0, 0, 5029, 22, active=False, indent="          "))
    a(label("pad", 0, 0, 5030, 22, active=False, indent="          "))
    for n, (name, x) in enumerate((("left", -7.3), ("right", -5.5), ("jump", 5.5), ("fire", 7.3))):
        comps = ("          - BoxCollider2D: { size: [1.6, 1.6], isTrigger: true }\n"
                 f"          - sc65_button: {{ _object: fight, _num: {n} }}\n")
        a(sprite(name, x, -3.6, PIC + f"btn_{name}.svg", 41, "foreground", indent="      ", z=8, comps=comps))
    a("""      # Shown when the lives run out; the machine carries on three seconds later.
      - name: dead
        active: false
        position: [0, 1, 9]
        components:
          - OnEn_watingActiveFalse: { _watingTime: 3 }
        children:
""")
    a(sprite("wreck", 0, 0.9, PIC + "wreck.svg", 44, "foreground", indent="          "))
    a(label("words", 0, -0.4, 5031, 30, indent="          "))
    a("""      # The Magpie beaten: it flees over the sea and the story goes on.
      - name: beaten
        active: false
        position: [0, 1, 9]
        components:
          - OnEn_changeGM: { _i1: 207, _i1Num: 1 }
          - OnEn_watingShowObject: { _watingTime: 4, _gameObject: Main Camera/beaten/go, _hideSelf: false }
        children:
          - name: flee
            components:
              - OnEn_transformObject: { _gameObject: magpie, _x: 0.14, _y: 0.06, _count: 200, _active: false }
          - name: go
            active: false
            components:
              - OnEn_toNextScene: { _scene: "67", _doorNum: 1 }
""")
    a(label("words", 0, 0, 5032, 32, indent="          "))
    a("""      # The Magpie got away above the tower: it comes back for another round.
      - name: escaped
        active: false
        position: [0, 1, 9]
        components:
          - OnEn_watingShowObject: { _watingTime: 3, _gameObject: Main Camera/escaped/go, _hideSelf: false }
        children:
          - name: go
            active: false
            components:
              - OnEn_toNextScene: { _scene: "66", _doorNum: 1 }
""")
    a(label("words", 0, 0, 5033, 30, indent="          "))
    a(BLACK_COVER)
    a("""  - name: fight
    components:
      - sc65_MachineControl: { _LifUI: Main Camera/hearts, _machine: 065_machine, _ifDead: Main Camera/dead, _oilcanBullet: templates/065_OilcanBullet }
      - sc65_cameraMove1: { _camera: Main Camera, _machine: 065_machine }
  # The player's machine: its feet at its position.
  - name: 065_machine
    position: [-5, -4.05, 0]
    components:
      - SpriteRenderer: { sprite: art/room66/machine_stand.svg, sortingLayerName: scene, sortingOrder: 6 }
      - Animator: { controller: anim/machine66 }
      - Rigidbody2D: { freezeRotation: true }
      - BoxCollider2D: { size: [1.1, 1.3], offset: [0, 0.65] }
      - sc65_collision: {}
    children:
      - name: can
        active: false
        position: [0.45, 1.55, 0]
        components:
          - SpriteRenderer: { sprite: art/room66/arm_can.svg, sortingLayerName: scene, sortingOrder: 7 }
      - name: hitbox
        components:
          - BoxCollider2D: { size: [1.0, 1.2], offset: [0, 0.65], isTrigger: true }
          - sc65_machineColliderForBullet: { _machine: 065_machine, _bomb: templates/burst, _machineControl: fight }
  # The tower: the floor, the walls, and the platforms the machine jumps up through.
  - name: floor
    position: [0, -4.6, 0]
    components:
      - BoxCollider2D: { size: [16.4, 1] }
    children:
      - name: picture
        position: [0, -2.5, 0]
        components:
          - SpriteRenderer: { sprite: art/room66/floor.svg, sortingLayerName: scene, sortingOrder: 1 }
  # Shots burst where they reach the floor.
  - name: floorBurst
    tag: wall
    position: [0, -4.35, 0]
    components:
      - BoxCollider2D: { size: [16.4, 0.6], isTrigger: true }
  - name: wallLeft
    tag: wall
    position: [-8.6, 90, 0]
    components:
      - BoxCollider2D: { size: [0.8, 200] }
  - name: wallRight
    tag: wall
    position: [8.6, 90, 0]
    components:
      - BoxCollider2D: { size: [0.8, 200] }
  - name: platforms
    components:
      - sc65_platform: {}
    children:
""")
    cans = []
    for i, x in enumerate(PLATFORMS):
        y = -1.9 + 2.2 * i
        a(f"      - name: p{i}\n        position: {vec(x, y, 0)}\n        children:\n"
          "          - name: box\n            position: [0, -0.2, 0]\n            components:\n"
          "              - BoxCollider2D: { size: [4, 0.4] }\n"
          "          - name: picture\n            position: [0, -0.3, 0]\n            components:\n"
          "              - SpriteRenderer: { sprite: art/room66/girder.svg, sortingLayerName: scene, sortingOrder: 2 }\n")
        if i % 2 == 1:
            cans.append((x + (1.2 if x <= 0 else -1.2), y + 0.35))
    cans = [(-2.5, -3.75), (2.5, -3.75)] + cans
    a("  # Oil cans to pick up; one taken comes back a while later, so cans never run out.\n")
    for n, (x, y) in enumerate(cans):
        a(f"  - name: 065_oilcan{n}\n    position: {vec(x, y, 0)}\n    components:\n"
          "      - SpriteRenderer: { sprite: art/room66/oilcan.svg, sortingLayerName: scene, sortingOrder: 3 }\n"
          "      - BoxCollider2D: { size: [0.6, 0.7], isTrigger: true }\n")
    a("  - name: oilcanReturn\n    components:\n")
    for n in range(len(cans)):
        a(f"      - sc65_oilcanReturn: {{ _oilcan: 065_oilcan{n}, _time: 8 }}\n")
    a("""  # Where the Magpie is once it has risen out of sight.
  - name: magpieAbove
    components:
      - sc65_aboveMarker: { _target: magpie, _camera: Main Camera }
    children:
      - name: pointer
        active: false
        components:
          - SpriteRenderer: { sprite: art/room66/above.svg, sortingLayerName: foreground, sortingOrder: 42 }
  # The Magpie: its hit points, its rise, its hit box, its guns and the fire on its body.
  - name: boss
    components:
      - boss_control: { _BodyFire: magpie/fire, _UIlife: Main Camera/bossLife, _ifLife0: Main Camera/beaten, _fire1: patterns/one, _fire2: patterns/two, _fire3: patterns/three, _boss: magpie, _move: magpie, _ifEscaped: Main Camera/escaped, _escapeHeight: 110 }
  - name: magpie
    position: [0, 0.8, 0]
    components:
      - SpriteRenderer: { sprite: art/room66/magpie.svg, sortingLayerName: scene, sortingOrder: 4 }
      - Rigidbody2D: { bodyType: Kinematic }
      - BoxCollider2D: { size: [4, 1.8], isTrigger: true }
      - boss_move: { _object: magpie }
      - boss_colliderForBullet: { _bossControl: boss, _bomb: templates/burst, _bombFire: templates/smoke }
    children:
      - name: fire
        children:
""")
    for i, (x, y) in enumerate(((-0.8, 0.5), (0.6, 0.7), (1.4, 0.2))):
        a(sprite(f'"{i}"', x, y, PIC + "flame.svg", 5, active=False, indent="          "))
    for n, x in ((1, -0.7), (2, 0.7)):
        comps = "          - OnEn_watingActiveFalse: { _watingTime: 0.15 }\n"
        a(sprite(f"gun{n}", x, -1.1, PIC + "muzzle.svg", 5, active=False, indent="      ", comps=comps))
    a("""  - name: patterns
    children:
      - name: one
        active: false
        components:
          - boss_Fire1: { _bullet: templates/shot, _Player: 065_machine, _gunPosition1: magpie/gun1, _gunPosition2: magpie/gun2 }
      - name: two
        active: false
        components:
          - boss_Fire2: { _bullet: templates/shot, _Player: 065_machine, _gunPosition1: magpie/gun1, _gunPosition2: magpie/gun2 }
      - name: three
        active: false
        components:
          - boss_Fire3: { _bullet: templates/shot, _gunPosition1: magpie/gun1, _gunPosition2: magpie/gun2 }
  # Hidden templates: a thrown can, a shot, the bursts.
  - name: templates
    children:
      - name: 065_OilcanBullet
        active: false
        components:
          - SpriteRenderer: { sprite: art/room66/oilcan.svg, sortingLayerName: scene, sortingOrder: 5 }
          - Rigidbody2D: { gravityScale: 0 }
          - BoxCollider2D: { size: [0.6, 0.7], isTrigger: true }
          - OnEn_velocityObject: { _gameObject: templates/065_OilcanBullet, _x: 0, _y: 8 }
          - watingToDestroySelf: { _watingTime: 6 }
      - name: shot
        tag: monster
        active: false
        components:
          - SpriteRenderer: { sprite: art/room66/shot.svg, sortingLayerName: scene, sortingOrder: 5 }
          - Rigidbody2D: {}
          - CircleCollider2D: { radius: 0.25, isTrigger: true }
          - boss_bulletCollider: { _bomb: templates/burst }
          - watingToDestroySelf: { _watingTime: 12 }
      - name: burst
        active: false
        components:
          - SpriteRenderer: { sprite: art/room66/burst.svg, sortingLayerName: scene, sortingOrder: 8 }
          - watingToDestroySelf: { _watingTime: 0.4 }
        children:
          - name: sfx
            components:
              - AudioSource: { clip: audio/sfx/click, playOnAwake: true }
      - name: smoke
        active: false
        components:
          - SpriteRenderer: { sprite: art/room66/flame.svg, sortingLayerName: scene, sortingOrder: 8 }
          - watingToDestroySelf: { _watingTime: 0.6 }
""")
    return "".join(o)


def _machine_anim():
    pic = "art/room66/machine_{}.svg"
    can = lambda shown: f"    loop: false\n    tracks:\n      - {{ property: active, path: can, keys: [[0, {shown}]] }}\n"
    pictures = lambda frames, loop: (f"    fps: 8\n    frames: [{', '.join(pic.format(f) for f in frames)}]\n"
                                     f"    loop: {loop}\n")
    states = [("hand", can("false")), ("stand", pictures(["stand"], "true")),
              ("walkL", pictures(["walk1", "walk2"], "true")), ("walkR", pictures(["walk2", "walk1"], "true")),
              ("jump", pictures(["jump"], "false")), ("jumpDown", pictures(["stand"], "false")),
              ("holdOilcan", can("true")), ("dropOilcan", can("false"))]
    return ("""# The walking machine of the roost fight (scene 66). Walking, standing and
# jumping change the picture and leave the can in its hands alone; "hand",
# "holdOilcan" and "dropOilcan" show or hide the can and keep the picture.
states:
""" + "".join(f"  {name}:\n{body}" for name, body in states))


MACHINE_ANIM = _machine_anim()


def ending_scene():
    o = []
    a = o.append
    a("""# Room 68, the ending: the toy plane flies everyone home, the story closes,
# the credits roll and the title comes back. Reaching it writes 240 = 1
# (trophy 11). It is never autosaved, so "Continue" returns to the rooftop
# (67).
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components:
      - Camera: { orthographicSize: 5, backgroundColor: [0.97, 0.86, 0.76, 1] }
  - name: background
    components:
      - SpriteRenderer: { sprite: art/room68/background.svg, sortingLayerName: background }
      - OnEn_changeGM: { _i1: 240, _i1Num: 1 }
""")
    a(BLACK_COVER)
    a("""  # The plane crosses the sky.
  - name: plane
    position: [-11, -1, 0]
    scale: [0.6, 0.6, 1]
    components:
      - SpriteRenderer: { sprite: art/room68/plane.svg, sortingLayerName: scene, sortingOrder: 5 }
  - name: flight
    components:
      - OnEn_transformObject: { _gameObject: plane, _x: 0.055, _y: 0.008, _count: 420, _active: false }
  # The story closes in two pages, then the credits roll up.
""")
    a(label("page1", 0, 3.0, 5040, 36, "[0.36, 0.22, 0.16, 1]",
            extra="    - OnEn_watingShowObject: { _watingTime: 6, _gameObject: page2, _hideSelf: true }\n"))
    a(label("page2", 0, 3.0, 5041, 36, "[0.36, 0.22, 0.16, 1]", active=False,
            extra="    - OnEn_watingShowObject: { _watingTime: 6, _gameObject: credits, _hideSelf: true }\n"))
    a("""  - name: credits
    active: false
    position: [0, -7, 0]
    components:
      - OnEn_watingShowObject: { _watingTime: 16, _gameObject: theEnd, _hideSelf: true }
    children:
      - name: roll
        components:
          - OnEn_transformObject: { _gameObject: credits, _x: 0, _y: 0.03, _count: 520, _active: false }
""")
    for n, prop in enumerate(range(5042, 5050)):
        size = 44 if prop in (5042, 5049) else 32
        a(label(f"line{n}", 0, -1.3 * n, prop, size, "[0.36, 0.22, 0.16, 1]", indent="      "))
    a(label("theEnd", 0, 1.6, 5050, 96, "[0.36, 0.22, 0.16, 1]", active=False,
            extra="    - OnEn_watingShowObject: { _watingTime: 5, _gameObject: toTitle/go, _hideSelf: false }\n"
                  "    - OnEn_showObject: { _gameObject: toTitle }\n"))
    a("""  # Back to the title: on its own after a while, or at once by a tap, Enter or the pad's south button.
  - name: toTitle
    active: false
    position: [0, -2.6, -0.5]
    components:
      - SpriteRenderer: { sprite: art/demo/button.svg, sortingLayerName: scene, sortingOrder: 5 }
      - BoxCollider2D: { size: [4.6, 1.3], isTrigger: true }
      - clickChangeMouse: {}
      - clickToNextScene: { _sceneName: "0", _doorNum: 1 }
    children:
""")
    a(label("label", 0, 0, 63, 44, "[0.36, 0.22, 0.16, 1]", indent="      "))
    a("""      - name: pad
        components:
          - HandleButtonShowObject: { _object: toTitle/go, _button: a }
          - OnEn_ControlTypeShow: { _XboxPsSwitch: toTitle/pad/icon }
        children:
          - name: icon
            active: false
            position: [-1.9, 0, -0.1]
            components:
              - SpriteRenderer: { sprite: art/ui/pad_a.svg, sortingLayerName: foreground, sortingOrder: 11 }
      - name: go
        active: false
        components:
          - OnEn_toNextScene: { _scene: "0", _doorNum: 1 }
""")
    return "".join(o)
