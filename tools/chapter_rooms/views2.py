"""The close-ups of chapter two's puzzles: the tile board (14), the claw
machine (16) and the number strips (24). Each is an object "view" that the
room's spot shows; it keeps the cat still and closes with its cross, the
pad's B or Escape."""

S = 'stroke="#4A2F27" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def panel(colour):
    return svg(2400, 1400, f'<rect width="2400" height="1400" fill="#000000" opacity="0.55"/>'
               f'<rect x="300" y="120" width="1800" height="1160" rx="40" fill="{colour}" {S}/>')


def close_lines(pos, at, extra=()):
    return ["      - name: close", f"        position: {pos(*at)}", "        components:",
            "          - SpriteRenderer: { sprite: art/room_common2/close.svg, sortingLayerName: foreground, sortingOrder: 39 }",
            "          - CircleCollider2D: { radius: 0.4, isTrigger: true }",
            "          - HandleButtonShowObject: { _object: view, _button: b, _showOrHide: false }"] + list(extra)


def view_head(pos, centre, art):
    return ["  - name: view", "    active: false", "    components:",
            f"      - closeUpCamera: {{ _position: {pos(centre[0], centre[1])} }}",
            "      - OnEn_playerCantMove: { _OndisPCanMove: true }",
            # The room's tips would take the keys and buttons meant for the close-up.
            "      - OnEn_hideObject2: { _gameObject: tips, _OnDisShowBack: true }", "    children:",
            "      - name: panel", f"        position: {pos(centre[0], centre[1], -1.2)}", "        components:",
            f"          - SpriteRenderer: {{ sprite: {art}, sortingLayerName: foreground, sortingOrder: 32 }}",
            "          - BoxCollider2D: { size: [24, 14], isTrigger: true }"]


PICTOGRAMS = {
    "stick": f'<circle cx="30" cy="30" r="24" fill="#FFF4E0" {S}/><circle cx="30" cy="30" r="9" fill="#6E7A86"/><path d="M30,4 l-6,8 h12 Z M30,56 l-6,-8 h12 Z M4,30 l8,-6 v12 Z M56,30 l-8,-6 v12 Z" fill="#4A2F27"/>',
    "arrows": f'<rect x="22" y="4" width="16" height="16" rx="3" fill="#FFF4E0" {S}/><rect x="4" y="40" width="16" height="16" rx="3" fill="#FFF4E0" {S}/><rect x="22" y="40" width="16" height="16" rx="3" fill="#FFF4E0" {S}/><rect x="40" y="40" width="16" height="16" rx="3" fill="#FFF4E0" {S}/>',
    "hand": f'<path d="M18,52 V24 a4,4 0 0 1 8,0 V32 V18 a4,4 0 0 1 8,0 V32 V20 a4,4 0 0 1 8,0 V40 C42,50 36,56 28,56 Z" fill="#FFF4E0" {S}/>',
    "turn": f'<path d="M44,20 A18,18 0 1 0 48,36" fill="none" {S}/><path d="M38,10 L48,20 L36,26" fill="none" {S}/>',
    "cross": f'<circle cx="30" cy="30" r="24" fill="#FFF4E0" {S}/><path d="M20,20 L40,40 M40,20 L20,40" {S}/>',
    "press": f'<rect x="8" y="30" width="44" height="20" rx="6" fill="#E46A8F" {S}/><path d="M30,4 V24 M22,16 L30,24 L38,16" fill="none" {S}/>',
    "finger": f'<path d="M24,56 V14 a5,5 0 0 1 10,0 V30 l10,2 c4,1 6,4 5,8 L45,56 Z" fill="#FFF4E0" {S}/><path d="M4,10 H16 M10,4 L16,10 L10,16" fill="none" {S}/>',
}


def hints(pos, at, rows):
    """A row of prompts at the close-up's foot for the input style in use:
    `rows` gives, per style ("pad", "keys", "touch"), (button, pictogram)
    pairs; a pad button is drawn by the pad family in hand."""
    x0, y = at
    L = ["      - name: hints", f"        position: {pos(x0, y, -1.6)}", "        components:",
         "          - closeUpPrompts: { _keys: view/hints/keys, _pad: view/hints/pad, _touch: view/hints/touch }",
         "        children:"]
    for style in ("pad", "keys", "touch"):
        L += [f"          - name: {style}", "            active: false", "            children:"]
        x = -(len(rows[style]) - 1) * 0.75
        for k, (button, picture) in enumerate(rows[style]):
            if button:
                if style == "pad":
                    L += [f"              - name: b{k}_{button}", f"                position: [{x - 0.3:.2f}, 0, 0]", "                components:",
                          "                  - OnEn_handleTypeShow: {}", "                children:", "                  - name: icon", "                    components:",
                          f"                      - SpriteRenderer: {{ sprite: art/ui/pad_{button.lower()}.svg, sortingLayerName: foreground, sortingOrder: 39 }}"]
                else:
                    cap = "art/room_common2/key_esc.svg" if button == "esc" else f"art/ui/key_{button}.svg"
                    L += [f"              - name: k{k}", f"                position: [{x - 0.3:.2f}, 0, 0]", "                components:",
                          f"                  - SpriteRenderer: {{ sprite: {cap}, sortingLayerName: foreground, sortingOrder: 39 }}"]
            L += [f"              - name: p{k}", f"                position: [{x + (0.4 if button else 0):.2f}, 0, 0]", "                components:",
                  f"                  - SpriteRenderer: {{ sprite: art/room_common2/{picture}.svg, sortingLayerName: foreground, sortingOrder: 39 }}"]
            x += 1.5
    return L


def register_views(views, art, pos, fmt):
    for name, body in PICTOGRAMS.items():
        art.setdefault("_common2", {})[name] = svg(60, 60, body)
    art["_common2"]["key_esc"] = svg(60, 44, f'<rect x="3" y="3" width="54" height="38" rx="8" fill="#FFF4E0" {S}/>'
                                     '<path d="M14,14 h10 M14,22 h8 M14,30 h10 M14,14 v16 M38,14 h-6 v8 h6 v8 h-6 M50,14 h-6 v16 h6" '
                                     'stroke="#4A2F27" stroke-width="3" fill="none"/>')
    art.setdefault("_common2", {})["close"] = svg(60, 60, f'<circle cx="30" cy="30" r="26" fill="#FFF4E0" {S}/><path d="M18,18 L42,42 M42,18 L18,42" {S}/>')
    # ---- 14: the tile board -------------------------------------------------
    def tiles(sc):
        cx, cy = 8.64, 4.86
        art.setdefault("14", {})["board_panel"] = panel("#3A3F4A")
        art["14"]["tile_straight"] = svg(64, 64, f'<rect x="2" y="2" width="60" height="60" rx="6" fill="#6E7A86" {S}/><path d="M2,32 H62" stroke="#F3D36A" stroke-width="10"/>')
        art["14"]["tile_corner"] = svg(64, 64, f'<rect x="2" y="2" width="60" height="60" rx="6" fill="#6E7A86" {S}/><path d="M2,32 H32 V2" stroke="#F3D36A" stroke-width="10" fill="none"/>')
        art["14"]["tile_mark"] = svg(76, 76, '<rect x="3" y="3" width="70" height="70" rx="8" fill="none" stroke="#FFE14D" stroke-width="6"/>')
        art["14"]["turn"] = svg(40, 40, f'<circle cx="20" cy="20" r="17" fill="#FFF4E0" {S}/><path d="M12,20 A8,8 0 1 1 20,28" fill="none" {S}/>')
        art["14"]["grid"] = svg(389, 260, ''.join(f'<rect x="{2+64.8*i}" y="{2+64.8*j}" width="61" height="61" rx="4" fill="#2A2E36" stroke="#5A6470" stroke-width="2"/>' for i in range(6) for j in range(4)))
        art["14"]["dynamo"] = svg(80, 80, f'<circle cx="40" cy="40" r="34" fill="#C9A85E" {S}/><path d="M40,14 L30,44 H44 L36,66" stroke="#4A2F27" stroke-width="6" fill="none"/>')
        art["14"]["lamp"] = svg(80, 80, f'<circle cx="40" cy="36" r="28" fill="#FFF1A0" {S}/><rect x="28" y="60" width="24" height="16" fill="#9AA6B2" {S}/>')
        art["14"]["marker"] = svg(64, 64, '<rect x="4" y="4" width="56" height="56" rx="6" fill="#FFE14D" opacity="0.45"/>')
        L = view_head(pos, (cx, cy), "art/room14/board_panel.svg")
        L += ["          - _014_clickBlank: { " + ", ".join(f"_line{i}: view/board/{i}/mark" for i in range(1, 8)) + " }",
              "      - name: allPoint",
              "      - name: grid", f"        position: {pos(7.452, 4.86, -1.3)}", "        components:",
              "          - SpriteRenderer: { sprite: art/room14/grid.svg, sortingLayerName: foreground, sortingOrder: 33 }",
              "      - name: dynamo", f"        position: {pos(5.2, 4.536, -1.3)}", "        components:",
              "          - SpriteRenderer: { sprite: art/room14/dynamo.svg, sortingLayerName: foreground, sortingOrder: 34 }",
              "      - name: lamp", f"        position: {pos(9.7, 5.184, -1.3)}", "        components:",
              "          - SpriteRenderer: { sprite: art/room14/lamp.svg, sortingLayerName: foreground, sortingOrder: 34 }",
              "      - name: board", f"        position: {pos(8.0, 4.86, -1.5)}", "        components:", "          - sc14_handle: {}",
              "        children:"]
        for i in range(1, 8):
            e = (20 + 3 * i, 21 + 3 * i, 22 + 3 * i) if i < 7 else (41, 42, 51)
            others = [f"view/board/{j}/mark" for j in range(1, 8) if j != i]
            kind = "corner" if i >= 6 else "straight"
            L += [f"          - name: \"{i}\"", "            components:",
                  "              - BoxCollider2D: { size: [0.6, 0.6] }",
                  f"              - _014_square: {{ _lineSelf: view/board/{i}/mark, " + ", ".join(f"_line{k+1}: {o}" for k, o in enumerate(others)) +
                  f", _x: {e[0]}, _y: {e[1]}, _rotate: {e[2]} }}",
                  "            children:", "              - name: line", "                components:",
                  f"                  - SpriteRenderer: {{ sprite: art/room14/tile_{kind}.svg, sortingLayerName: foreground, sortingOrder: 35 }}",
                  "              - name: mark", "                active: false", "                components:",
                  "                  - SpriteRenderer: { sprite: art/room14/tile_mark.svg, sortingLayerName: foreground, sortingOrder: 37 }",
                  "                children:", "                  - name: turn", "                    position: [0.55, 0.55, -0.1]",
                  "                    components:", "                      - SpriteRenderer: { sprite: art/room14/turn.svg, sortingLayerName: foreground, sortingOrder: 38 }",
                  "                      - CircleCollider2D: { radius: 0.22, isTrigger: true }", "                      - _014_buttRotate: {}"]
            sc.state.append((f"view/board/{i}", 43 + i, 0, 1))
        slots = [(9, 7), (10, 7), (11, 7), (11, 8), (12, 8), (13, 8), (14, 8)]
        L += ["      - name: judge", "        components:",
              "          - sc14_solution: { _x: [23, 26, 29, 32, 35, 38, 41], _y: [24, 27, 30, 33, 36, 39, 42], _rotate: [25, 28, 31, 34, 37, 40, 51], "
              "_kind: [0, 0, 0, 0, 0, 1, 1], _slotX: [9, 10, 11, 11, 12, 13, 14], _slotY: [7, 7, 7, 8, 8, 8, 8], "
              "_slotTurn: [0, 0, 0, 180, 0, 0, 0], _slotKind: [0, 0, 1, 1, 0, 0, 0], _save: view/solved }",
              "      - name: solved", "        active: false", "        components:",
              "          - OnEn_changeGM: { _i1: 53, _i1Num: 1 }"]
        L += [f"          - OnEn_changeGM: {{ _i1: {e}, _i1Num: 2 }}" for e in range(44, 51)]
        L += ["          - OnEn_watingHideObject: { _watingTime: 1.5, _gameObject: view }",
              f"          - OnEn_showObject: {{ _gameObject: {sc.say(2013)} }}",
              "        children:", "          - name: sfx", "            components:", "              - AudioSource: { clip: audio/sfx/switch, playOnAwake: true }",
              "          - name: cores", "            components:",
              "              - _014_coreManager: { _objects: [" + ", ".join(f"view/board/{i}" for i in range(1, 8)) + "] }", "            children:"]
        for k, (x, y) in enumerate(slots):
            L += [f"              - name: m{k}", "                active: false", f"                position: {pos(x * 0.648, y * 0.648, -1.6)}",
                  "                components:", "                  - SpriteRenderer: { sprite: art/room14/marker.svg, sortingLayerName: foreground, sortingOrder: 38 }"]
        L += ["      - name: hint", f"        position: {pos(8.64, 8.4, -1.3)}", "        components:",
              "          - BoxCollider2D: { size: [3, 0.8], isTrigger: true }", f"          - clickShowObject: {{ _gameObject: {sc.say(2014)} }}"]
        L += close_lines(pos, (15.6, 8.6, -1.6))
        L += hints(pos, (8.64, 1.2), {"pad": [(None, "stick"), ("A", "hand"), ("X", "turn"), ("B", "cross")],
                                      "keys": [(None, "arrows"), ("1", "hand"), ("3", "turn"), ("2", "cross")],
                                      "touch": [(None, "finger"), (None, "turn")]})
        sc.say(2011)
        return L
    views["14"] = tiles

    # ---- 16: the claw machine -----------------------------------------------
    def claw(sc):
        art.setdefault("16", {})["claw_panel"] = panel("#5B4A7A")
        art["16"]["knob"] = svg(50, 50, f'<circle cx="25" cy="25" r="21" fill="#F3C969" {S}/>')
        art["16"]["knob_mark"] = svg(70, 70, '<circle cx="35" cy="35" r="31" fill="none" stroke="#FFE14D" stroke-width="6"/>')
        art["16"]["rail"] = svg(300, 30, f'<rect x="2" y="8" width="296" height="14" rx="7" fill="#2A2440" {S}/>' + ''.join(f'<rect x="{8+40*i}" y="2" width="4" height="26" fill="#F0F0F0"/>' for i in range(8)))
        art["16"]["arm"] = svg(24, 200, f'<rect x="2" y="2" width="20" height="196" rx="10" fill="#B0B8C0" {S}/>')
        art["16"]["joint"] = svg(50, 50, f'<circle cx="25" cy="25" r="21" fill="#6E7A86" {S}/>')
        art["16"]["hand"] = svg(20, 60, f'<rect x="2" y="2" width="16" height="56" rx="8" fill="#8A94A0" {S}/>')
        art["16"]["jar"] = svg(200, 200, f'<rect x="20" y="40" width="160" height="156" rx="20" fill="#CDE8F0" opacity="0.8" {S}/><rect x="60" y="90" width="80" height="50" fill="#FFF4E0" {S}/>')
        art["16"]["lid"] = svg(200, 50, f'<rect x="4" y="4" width="192" height="42" rx="12" fill="#D9483B" {S}/>')
        art["16"]["cross"] = svg(120, 120, '<path d="M20,20 L100,100 M100,20 L20,100" stroke="#D9483B" stroke-width="16" stroke-linecap="round"/>')
        art["16"]["press"] = svg(160, 100, f'<rect x="4" y="4" width="152" height="92" rx="20" fill="#E46A8F" {S}/>')
        cx = 9.0
        L = view_head(pos, (cx, 0), "art/room16/claw_panel.svg")
        L += ["      - name: machine", f"        position: {pos(9.8, -3.3, -1.5)}", "        components:",
              "          - SpriteRenderer: { sprite: art/room16/press.svg, sortingLayerName: foreground, sortingOrder: 35 }",
              "          - BoxCollider2D: { size: [1.6, 1.0], isTrigger: true }",
              "          - AudioSource: { clip: audio/sfx/motor, playOnAwake: false, loop: true, volume: 0.4 }",
              "          - _016_controler: { _point1: view/sliders/s1/knob, _point2: view/sliders/s2/knob, _point3: view/sliders/s3/knob, "
              "_arm1: view/arm1, _arm2: view/arm2, _arm3: view/arm3, " +
              ", ".join(f"_hand{a}_{h}: view/arm{a}/h{h}" for a in range(1, 4) for h in range(1, 4)) +
              ", _lid1: view/lid1, _lid2: view/lid2, _save: view/save, _x: view/x }",
              "        children:", "          - name: click", "            components:",
              "              - AudioSource: { clip: audio/sfx/click, playOnAwake: false, volume: 0.6 }",
              "      - name: sliders", "        children:"]
        for i in range(1, 4):
            L += [f"          - name: s{i}", f"            position: {pos(13, 2.4 - 1.2 * i, -1.5)}", "            components:",
                  "              - SpriteRenderer: { sprite: art/room16/rail.svg, sortingLayerName: foreground, sortingOrder: 34 }",
                  "            children:", "              - name: knob", f"                position: [{-1.4 + 0.4 * (i - 1):g}, 0, -0.1]",
                  "                components:", "                  - SpriteRenderer: { sprite: art/room16/knob.svg, sortingLayerName: foreground, sortingOrder: 36 }",
                  "                  - CircleCollider2D: { radius: 0.3, isTrigger: true }", "                  - _016_pointDrag: {}",
                  "                children:", "                  - name: mark", "                    active: false", "                    components:",
                  "                      - SpriteRenderer: { sprite: art/room16/knob_mark.svg, sortingLayerName: foreground, sortingOrder: 36 }"]
        # Each arm hangs from its pivot pointing its own way at rest; at the
        # winning turns (64, -138 and 68 degrees) all three hands meet on the lid.
        import math
        lid = (5.2, -1.4)
        for a, pivot, turn in ((1, (2.0, 2.0), 64.4), (2, (5.2, 3.4), -137.8), (3, (8.4, 2.0), 68.1)):
            dx, dy = lid[0] - pivot[0], lid[1] - pivot[1]
            length = math.hypot(dx, dy) - 0.3
            rest = math.degrees(math.atan2(dy, dx)) - turn
            ux, uy = math.cos(math.radians(rest)), math.sin(math.radians(rest))
            L += [f"      - name: arm{a}", f"        position: {pos(pivot[0], pivot[1], -1.5)}", "        children:",
                  "          - name: stick", f"            position: [{ux * length / 2:.3f}, {uy * length / 2:.3f}, 0]",
                  f"            rotation: {rest + 90:.1f}", f"            scale: [1, {length / 2:.3f}, 1]", "            components:",
                  "              - SpriteRenderer: { sprite: art/room16/arm.svg, sortingLayerName: foreground, sortingOrder: 35 }"]
            for h in range(1, 4):
                spread = (h - 2) * 25
                hx, hy = math.cos(math.radians(rest + spread)), math.sin(math.radians(rest + spread))
                L += [f"          - name: h{h}", f"            position: [{ux * length + hx * 0.25:.3f}, {uy * length + hy * 0.25:.3f}, 0]",
                      f"            rotation: {rest + spread + 90:.1f}", "            components:",
                      "              - SpriteRenderer: { sprite: art/room16/hand.svg, sortingLayerName: foreground, sortingOrder: 36 }"]
            L += ["          - name: joint", "            components:",
                  "              - SpriteRenderer: { sprite: art/room16/joint.svg, sortingLayerName: foreground, sortingOrder: 36 }"]
        L += ["      - name: jar", f"        position: {pos(5.2, -2.6, -1.4)}", "        components:",
              "          - SpriteRenderer: { sprite: art/room16/jar.svg, sortingLayerName: foreground, sortingOrder: 34 }",
              "      - name: lid1", f"        position: {pos(5.2, -1.45, -1.45)}", "        components:",
              "          - SpriteRenderer: { sprite: art/room16/lid.svg, sortingLayerName: foreground, sortingOrder: 34 }",
              "      - name: lid2", "        active: false", f"        position: {pos(5.2, 0.6, -1.45)}", "        components:",
              "          - SpriteRenderer: { sprite: art/room16/lid.svg, sortingLayerName: foreground, sortingOrder: 34 }",
              "      - name: save", "        active: false", "        components:", "          - OnEn_changeGM: { _i1: 22, _i1Num: 1 }",
              "      - name: x", "        active: false", f"        position: {pos(5.2, -2.6, -1.6)}", "        components:",
              "          - SpriteRenderer: { sprite: art/room16/cross.svg, sortingLayerName: foreground, sortingOrder: 38 }"]
        L += close_lines(pos, (16.2, 4.4, -1.6))
        L += hints(pos, (13.0, -3.6), {"pad": [(None, "stick"), ("A", "press"), ("B", "cross")],
                                       "keys": [(None, "arrows"), ("1", "press"), ("esc", "cross")],
                                       "touch": [(None, "finger"), (None, "press")]})
        return L
    views["16"] = claw

    # ---- 24: the number strips ----------------------------------------------
    def strips(sc):
        art.setdefault("24", {})["strip_panel"] = panel("#4E4A58")
        art["24"]["frame"] = svg(240, 80, '<rect x="3" y="3" width="234" height="74" rx="10" fill="none" stroke="#D8B868" stroke-width="6"/>')
        art["24"]["window"] = svg(84, 84, '<rect x="3" y="3" width="78" height="78" rx="8" fill="none" stroke="#FFE14D" stroke-width="6"/>')
        art["24"]["arrow_l"] = svg(60, 60, f'<circle cx="30" cy="30" r="26" fill="#D8B868" {S}/><path d="M36,16 L20,30 L36,44" fill="none" {S}/>')
        art["24"]["arrow_r"] = svg(60, 60, f'<circle cx="30" cy="30" r="26" fill="#D8B868" {S}/><path d="M24,16 L40,30 L24,44" fill="none" {S}/>')
        art["24"]["tile"] = svg(70, 70, f'<rect x="3" y="3" width="64" height="64" rx="8" fill="#FFF4E0" {S}/>')
        art["24"]["mark"] = svg(300, 100, '<rect x="4" y="4" width="292" height="92" rx="14" fill="none" stroke="#FFE14D" stroke-width="6"/>')
        for n in range(1, 10):
            art["24"][f"digit{n}"] = digit_svg(n)
        p = 7.15 / 9
        L = view_head(pos, (0, 0), "art/room24/strip_panel.svg")
        L += ["      - name: handle", "        components:",
              "          - sc24_handle: { _marks: [view/s1/mark, view/s2/mark, view/s3/mark], _lefts: [view/s1/left, view/s2/left, view/s3/left], "
              "_rights: [view/s1/right, view/s2/right, view/s3/right] }",
              "      - name: check", "        components:",
              "          - _024_IfCorrect: { _num1: view/s1/window, _num2: view/s2/window, _num3: view/s3/window, _save: view/open }",
              "      - name: open", "        active: false", "        components:", "          - OnEn_changeGM: { _i1: 62, _i1Num: 1 }",
              "          - OnEn_watingHideObject: { _watingTime: 1.0, _gameObject: view }",
              "        children:", "          - name: sfx", "            components:", "              - AudioSource: { clip: audio/sfx/door, playOnAwake: true }"]
        for s in range(1, 4):
            y = 2.2 - 1.6 * (s - 1)
            base = f"view/s{s}"
            L += [f"      - name: s{s}", f"        position: {pos(0, y, -1.5)}", "        children:",
                  "          - name: window", "            components:", "              - Rigidbody2D: { bodyType: Kinematic }",
                  "              - BoxCollider2D: { size: [0.1, 0.3], isTrigger: true }", "              - _024_num: { _code: 1 }",
                  "              - SpriteRenderer: { sprite: art/room24/window.svg, sortingLayerName: foreground, sortingOrder: 37 }",
                  "          - name: frame", "            components:", "              - Rigidbody2D: { bodyType: Kinematic }",
                  "              - BoxCollider2D: { size: [2.2, 0.3], isTrigger: true }", "              - showPic_024: {}",
                  "              - SpriteRenderer: { sprite: art/room24/frame.svg, sortingLayerName: foreground, sortingOrder: 36 }",
                  "          - name: mark", "            active: false", "            components:",
                  "              - SpriteRenderer: { sprite: art/room24/mark.svg, sortingLayerName: foreground, sortingOrder: 37 }",
                  "          - name: strip", "            children:"]
            for n in range(1, 10):
                slot = n - 10 if n >= 8 else n - 1
                L += [f"              - name: \"{n}\"", "                tag: monster", f"                position: [{-slot * p:.4f}, 0, 0]",
                      "                components:", "                  - Rigidbody2D: { bodyType: Kinematic }",
                      "                  - BoxCollider2D: { size: [0.5, 0.3], isTrigger: true }",
                      "                  - SpriteRenderer: { sprite: art/room24/tile.svg, sortingLayerName: foreground, sortingOrder: 35, enabled: false }",
                      "                children:", "                  - name: face", "                    components:",
                      f"                      - SpriteRenderer: {{ sprite: art/room24/digit{n}.svg, sortingLayerName: foreground, sortingOrder: 36, enabled: false }}"]
            L += ["          - name: carryRight", "            active: false", "            components:",
                  f"              - _024_numMove: {{ _gameObject: {base}/strip, _codeObject: {base}/window, _lToR: true }}",
                  "          - name: carryLeft", "            active: false", "            components:",
                  f"              - _024_numMove: {{ _gameObject: {base}/strip, _codeObject: {base}/window, _lToR: false }}",
                  "          - name: right", "            active: false", "            components:",
                  f"              - _024_slide: {{ _strip: {base}/strip, _numMove: {base}/carryRight, _step: {p:.5f} }}",
                  "          - name: left", "            active: false", "            components:",
                  f"              - _024_slide: {{ _strip: {base}/strip, _numMove: {base}/carryLeft, _step: {-p:.5f} }}",
                  "          - name: leftButton", "            position: [-1.8, 0, 0]", "            components:",
                  "              - SpriteRenderer: { sprite: art/room24/arrow_l.svg, sortingLayerName: foreground, sortingOrder: 37 }",
                  "              - CircleCollider2D: { radius: 0.35, isTrigger: true }",
                  f"              - clickShowObject: {{ _gameObject: {base}/left }}",
                  "          - name: rightButton", "            position: [1.8, 0, 0]", "            components:",
                  "              - SpriteRenderer: { sprite: art/room24/arrow_r.svg, sortingLayerName: foreground, sortingOrder: 37 }",
                  "              - CircleCollider2D: { radius: 0.35, isTrigger: true }",
                  f"              - clickShowObject: {{ _gameObject: {base}/right }}"]
        L += close_lines(pos, (7.0, 4.3, -1.6))
        L += hints(pos, (0.0, -3.6), {"pad": [(None, "stick"), ("B", "cross")], "keys": [(None, "arrows"), ("esc", "cross")],
                                      "touch": [(None, "finger")]})
        sc.say(2110)
        return L
    views["24"] = strips


SEGMENTS = {1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg"}


def digit_svg(n):
    seg = {"a": "M22,12 H48", "b": "M50,14 V34", "c": "M50,38 V58", "d": "M22,60 H48", "e": "M20,38 V58", "f": "M20,14 V34", "g": "M22,36 H48"}
    return svg(70, 72, "".join(f'<path d="{seg[c]}" stroke="#4A2F27" stroke-width="7" stroke-linecap="round"/>' for c in SEGMENTS[n]))
