"""Chapter three's drawings as SVG text: backgrounds of 2400 x 1400 pixels
(24 x 14 units, 100 pixels a unit, the floor line at 800) and props in
their own frames, in the house style: flat fills, a dark brown ink line."""

INK = "#4A2F27"
S = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


def stretched(w, h, body, sx, sy):
    """A w x h drawing stretched by (sx, sy) in the file itself, so the game
    draws it at its own size (a scaled draw is the slow one)."""
    return svg(round(w * sx), round(h * sy), f'<g transform="scale({sx},{sy})">\n{body}\n</g>')


def rect(x, y, w, h, fill, rx=0, ink=True, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{o} {S if ink else ""}/>'


def circle(cx, cy, r, fill, ink=True, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{o} {S if ink else ""}/>'


def ellipse(cx, cy, rx, ry, fill, ink=True, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{o} {S if ink else ""}/>'


def path(d, fill="none", ink=True, width=4, opacity=None, stroke=INK):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    st = f'stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if ink else ""
    return f'<path d="{d}" fill="{fill}"{o} {st}/>'


def shade(x, y, w, h, opacity=0.18):
    """A soft shadow on the floor."""
    return ellipse(x + w / 2, y, w / 2, h / 2, "#2B1B14", ink=False, opacity=opacity)


def planks(y0, y1, color, line, step=90):
    s = rect(0, y0, 2400, y1 - y0, color, ink=False)
    for y in range(y0 + step // 2, y1, step):
        s += path(f"M0,{y} H2400", stroke=line, width=3)
    return s


def light(cx, cy, r, color="#FFF4C8", opacity=0.22):
    return circle(cx, cy, r, color, ink=False, opacity=opacity)


# ---- scenery helpers: wall textures, windows, shadows and light ----------------

def wainscot(y0, y1, color, line, step=60, rail="#8E6B4F"):
    """Upright boards along the lower wall with a rail on top."""
    s = rect(0, y0, 2400, y1 - y0, color, ink=False)
    for x in range(0, 2400, step):
        s += path(f"M{x},{y0} V{y1}", stroke=line, width=3)
    return s + rect(0, y0 - 16, 2400, 22, rail)


def courses(x0, y0, x1, y1, color, line, h=40, w=110):
    """Brick or stone courses: rows of blocks, every other row shifted."""
    s = rect(x0, y0, x1 - x0, y1 - y0, color, ink=False)
    for n, y in enumerate(range(y0 + h, y1, h)):
        s += path(f"M{x0},{y} H{x1}", stroke=line, width=3)
    for n, y in enumerate(range(y0, y1, h)):
        d = "".join(f"M{x},{y} v{min(h, y1 - y)} " for x in range(x0 + (n % 2) * w // 2, x1, w))
        s += path(d, stroke=line, width=3)
    return s


def tiles(x0, y0, x1, y1, a, b, size=60):
    """Square wall tiles in two tones with grout lines."""
    s = rect(x0, y0, x1 - x0, y1 - y0, a, ink=False)
    d = "".join(f"M{x},{y} h{size} v{min(size, y1 - y)} h-{size} Z " for r, y in enumerate(range(y0, y1, size))
                for c, x in enumerate(range(x0, x1, size)) if (r + c) % 3 == 0)
    s += path(d, fill=b, ink=False)  # the darker tiles, one shape
    d = "".join(f"M{x0},{y} H{x1} " for y in range(y0, y1, size)) + "".join(f"M{x},{y0} V{y1} " for x in range(x0, x1, size))
    return s + path(d, stroke="#FFFFFF", width=3, opacity=0.7)


def pane_window(x, y, w, h, view, frame="#FFF4E0", bars="#8A5A3C", sill="#B9835A"):
    """A window: a frame, the view drawn inside (a function of the glass's
    box), glazing bars, a sill and a pale gleam on the glass."""
    s = rect(x - 14, y - 14, w + 28, h + 28, frame) + rect(x, y, w, h, "#BFE3F0")
    s += f'<g transform="translate({x},{y})">{view(w, h)}</g>'
    s += path(f"M{x + w / 2},{y} V{y + h} M{x},{y + h / 2} H{x + w}", stroke=bars, width=8)
    s += path(f"M{x + 20},{y + h * 0.4} L{x + w * 0.3},{y + 20}", stroke="#FFFFFF", width=10, opacity=0.35)
    return s + rect(x - 30, y + h + 12, w + 60, 24, sill)


def sea_view(w, h, sky="#BFE3F0", sea="#4F8FB3", boat=True):
    s = rect(0, 0, w, h, sky, ink=False) + rect(0, h * 0.62, w, h * 0.38, sea, ink=False)
    s += ellipse(w * 0.25, h * 0.2, w * 0.18, h * 0.06, "#FFFFFF", ink=False, opacity=0.9)
    s += path(f"M0,{h * 0.62} L{w * 0.2},{h * 0.5} L{w * 0.35},{h * 0.62} Z", fill="#8FA9B6", ink=False)
    if boat:
        s += path(f"M{w * 0.55},{h * 0.7} h{w * 0.22} l-{w * 0.03},{h * 0.08} h-{w * 0.16} Z", fill="#C2503E", ink=False)
        s += path(f"M{w * 0.66},{h * 0.7} V{h * 0.4} L{w * 0.76},{h * 0.66} Z", fill="#FFFFFF", ink=False)
    for i in range(4):
        s += path(f"M{w * (0.1 + i * 0.22)},{h * (0.82 + (i % 2) * 0.08)} h{w * 0.08}", stroke="#CFE8F3", width=3)
    return s


def frame(x, y, w, h, inner, color="#8A5A3C"):
    """A picture frame on the wall with a drawing inside."""
    return rect(x, y, w, h, color) + rect(x + 12, y + 12, w - 24, h - 24, "#F3E7C9") + inner


def pool(cx, cy, rx, color="#FFF4C8", opacity=0.2):
    """A pool of light on the floor."""
    return ellipse(cx, cy, rx, rx * 0.22, color, ink=False, opacity=opacity)


def shadows(spots, opacity=0.22):
    """Soft shadows on the floor: (centre x, floor y, half width) each, two
    layers so the edge fades."""
    s = ""
    for cx, cy, rx in spots:
        s += ellipse(cx, cy, rx * 1.15, rx * 0.26, "#2B1B14", ink=False, opacity=opacity * 0.5)
        s += ellipse(cx, cy, rx * 0.85, rx * 0.16, "#2B1B14", ink=False, opacity=opacity)
    return s


def beam_of_light(x0, x1, x2, x3, y1, opacity=0.12):
    """A shaft of light from a high opening (top x0..x1) to the floor (x2..x3 at y1)."""
    return path(f"M{x0},0 L{x1},0 L{x3},{y1} L{x2},{y1} Z", fill="#FFF1B8", ink=False, opacity=opacity)


def barrel(x, y, s=1.0, color="#9A6A44"):
    """A barrel standing at (x, y), its foot on the floor."""
    w, h = 90 * s, 120 * s
    return (shadows([(x, y, w * 0.6)]) + rect(x - w / 2, y - h, w, h, color, rx=18 * s) +
            path(f"M{x - w / 2},{y - h * 0.75} H{x + w / 2} M{x - w / 2},{y - h * 0.25} H{x + w / 2}", stroke="#5B4636", width=6))


def sack(x, y, s=1.0, color="#D8C39A"):
    return shadows([(x, y, 60 * s)]) + path(
        f"M{x - 55 * s},{y} q-10,-70 20,-{100 * s} l10,-{18 * s} h{50 * s} l10,{18 * s} q30,{30 * s} 20,{100 * s} Z", fill=color)


def rope_coil(x, y, s=1.0):
    out = shadows([(x, y, 70 * s)])
    for i in range(3):
        out += ellipse(x, y - 14 * s - i * 12 * s, (70 - i * 12) * s, (22 - i * 3) * s, "#C9A45C")
    return out


def lantern(x, y, on=True, cord=0):
    s = path(f"M{x},{y - cord} V{y}", width=3) if cord else ""
    if on:
        s += light(x, y + 40, 130, opacity=0.22)
    return s + rect(x - 22, y, 44, 60, "#FFE9A8" if on else "#9AA3A8", rx=8) + rect(x - 28, y - 8, 56, 12, "#5B4636", rx=4)


def pipe_run(d, color="#8BA5AB", width=18):
    """A pipe along a path, with a pale top line."""
    return path(d, stroke=INK, width=width + 6) + path(d, stroke=color, width=width) + path(d, stroke="#FFFFFF", width=3, opacity=0.4)


def waves(y0, y1, n, color="#CFE8F3", seed=3, length=60):
    s, k = "", seed
    for i in range(n):
        k = (k * 1103515245 + 12345) % 2147483648
        x, y = k % 2400, y0 + (k // 2400) % max(1, y1 - y0)
        s += path(f"M{x},{y} q{length / 4},-8 {length / 2},0 t{length / 2},0", stroke=color, width=4)
    return s


def tuft(x, y, s=1.0, color="#6FA25A"):
    return path(f"M{x - 30 * s},{y} q10,-{50 * s} 20,-{60 * s} q0,{30 * s} 10,{60 * s} q10,-{40 * s} 26,-{56 * s} q-6,{30 * s} 4,{56 * s} Z",
                fill=color)


# ---- backgrounds ---------------------------------------------------------------

def docks():
    s = rect(0, 0, 2400, 560, "#BFE3F0", ink=False) + rect(0, 380, 2400, 180, "#D8EEF4", ink=False)
    s += circle(1900, 170, 70, "#FFF1B8", ink=False) + light(1900, 170, 160, opacity=0.3)
    for x, w in ((150, 220), (560, 140), (1320, 260)):
        s += ellipse(x, 140, w, 38, "#FFFFFF", ink=False, opacity=0.85)
    # The far shore: hills, a lighthouse, cranes and sheds.
    s += path("M0,480 Q300,380 640,460 T1300,440 T2400,470 V560 H0 Z", fill="#A9C3CE", ink=False)
    s += rect(0, 470, 2400, 90, "#9CB7C4", ink=False)
    s += path("M470,470 L484,330 H516 L530,470 Z", fill="#F3E7C9") + path("M480,380 H520 M478,430 H522", stroke="#C2503E", width=12)
    s += rect(474, 300, 52, 32, "#FFE9A8") + path("M470,300 L500,276 L530,300 Z", fill="#C2503E")
    for x in (300, 700, 1100):
        s += path(f"M{x},560 V330 H{x + 180} M{x},380 L{x + 60},330 M{x + 160},330 V420", stroke="#6E8793", width=10)
    s += rect(1500, 430, 300, 130, "#8FA9B6", ink=False) + rect(1820, 450, 200, 110, "#86A0AD", ink=False)
    # The sea, a boat at anchor and the glints.
    s += rect(0, 560, 2400, 240, "#4F8FB3", ink=False) + rect(0, 560, 2400, 30, "#6AA3C2", ink=False)
    s += path("M820,640 h200 l-30,40 h-140 Z", fill="#E9E2D5") + path("M920,640 V520 L1000,630 Z", fill="#FFFFFF")
    s += ellipse(920, 690, 120, 10, "#2E5E7C", ink=False, opacity=0.5)
    s += waves(600, 770, 26, seed=27)
    # The quay: stone edge with mooring rings, cobbles, puddles.
    s += courses(0, 770, 2400, 850, "#A48E78", "#8A7560", h=40, w=160)
    for x in (560, 1200):
        s += circle(x, 812, 16, "none")
    s += rect(0, 850, 2400, 550, "#C9B59A", ink=False)
    for r in range(6):
        for c in range(16):
            s += rect(c * 160 + (r % 2) * 80 - 40, 860 + r * 90, 150, 80, "#BFA98D", rx=18, ink=False)
    s += ellipse(1060, 1080, 160, 26, "#9CC3D4", ink=False, opacity=0.6) + ellipse(1030, 1074, 60, 6, "#FFFFFF", ink=False, opacity=0.6)
    # The warehouse's wooden wall at the right, a lit window and a lamp.
    s += rect(1560, 0, 840, 840, "#B9835A") + rect(1560, 0, 840, 60, "#8A5A3C")
    for y in range(110, 800, 90):
        s += path(f"M1560,{y} H2400", stroke="#A0704A", width=3)
    s += rect(1560, 700, 840, 140, "#8A6448") + path("M1560,700 H2400", width=4)
    s += pane_window(1620, 200, 150, 180, lambda w, h: rect(0, 0, w, h, "#FFE9A8", ink=False) + rect(0, h * 0.6, w, h * 0.4, "#E8C86A", ink=False))
    s += rect(1890, 380, 300, 60, "#E9D3B4") + path("M1910,410 h260", stroke=INK, width=3)
    s += lantern(2240, 250, cord=0) + path("M2240,242 V200 H2300", width=6)
    s += rect(2100, 560, 160, 110, "#F3E7C9") + path("M2120,590 h110 M2120,620 h80", stroke="#6E8793", width=5)
    # Stacked barrels and a lobster pot by the wall; shadows under the bollards.
    s += barrel(1990, 880) + barrel(2080, 880) + barrel(2035, 770, color="#A87A52")
    s += path("M300,880 h170 v-70 q-85,-60 -170,0 Z", fill="#C9A45C") + path("M330,880 V830 M385,880 V800 M440,880 V830", stroke="#8A6A30", width=3)
    s += shadows([(760, 890, 70), (1290, 890, 70), (1540, 890, 70), (1000, 905, 150)])
    return s


def office():
    s = rect(0, 0, 2400, 820, "#D9E4D2", ink=False) + rect(0, 0, 2400, 90, "#8E6B4F")
    for x in range(0, 2400, 120):
        s += path(f"M{x},90 V560", stroke="#CCD9C4", width=6)
    s += path("M0,90 H2400", stroke="#6E5238", width=8)
    s += wainscot(560, 800, "#A9825F", "#8E6B4F")
    s += rect(0, 760, 2400, 60, "#8E6B4F")
    # The window over the harbour, its light on the floor.
    s += pane_window(880, 190, 520, 320, sea_view)
    s += light(1140, 350, 420, opacity=0.16) + pool(1140, 1000, 420, opacity=0.25)
    # A sea chart, a ship's wheel, a barometer, a clock and a hook with a coat.
    s += frame(260, 220, 360, 260, path("M290,300 q80,-60 160,0 t140,20 M300,420 h280", stroke="#6E8793", width=5) +
               circle(520, 360, 30, "none") + path("M520,330 V390 M490,360 H550", width=3))
    s += circle(1620, 360, 70, "none") + circle(1620, 360, 70, "none")
    s += f'<circle cx="1620" cy="360" r="70" fill="none" stroke="#8A5A3C" stroke-width="14"/>' + circle(1620, 360, 16, "#8A5A3C")
    s += "".join(path(f"M{1620 + 50 * dx},{360 + 50 * dy} L{1620 + 100 * dx},{360 + 100 * dy}", stroke="#8A5A3C", width=12)
                 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))
    s += circle(1960, 240, 80, "#FFF4E0") + path("M1960,240 V190 M1960,240 h40", width=6)
    s += rect(1920, 380, 80, 150, "#9A6A44", rx=30) + circle(1960, 440, 28, "#FFF4E0") + path("M1960,440 l14,-16", width=4)
    s += path("M720,180 v30", width=6) + path("M700,210 q20,60 40,0 l30,260 h-100 Z", fill="#2F4E7A")
    s += rect(690, 150, 60, 40, "#2F4E7A", rx=10)
    # Planked floor, a rug, shadows under the cabinet, the desk and the stool.
    s += planks(820, 1400, "#B07A52", "#96643F")
    s += ellipse(1100, 1050, 520, 90, "#B8584A") + ellipse(1100, 1050, 440, 64, "#D07A5E", ink=False)
    s += path("M700,1050 H1500", stroke="#F3E7C9", width=5, opacity=0.7)
    s += shadows([(738, 850, 110), (1140, 866, 200), (1380, 925, 60)], opacity=0.26)
    return s


def warehouse():
    s = rect(0, 0, 2400, 820, "#A9A29A", ink=False)
    for x in range(0, 2400, 40):
        s += path(f"M{x},150 V560", stroke="#958E86" if x % 200 else "#7E7770", width=4 if x % 200 else 8)
    # High windows letting in shafts of light.
    for x in (500, 1500):
        s += rect(x, 170, 260, 110, "#DDEFF4") + path(f"M{x + 65},170 V280 M{x + 130},170 V280 M{x + 195},170 V280", width=4)
        s += beam_of_light(x, x + 260, x + 200, x + 640, 1100, opacity=0.1)
    s += path("M0,120 H2400 M0,140 H2400", stroke="#6F6A64", width=10)
    # A brick base course, a hoist on the beam with its chain and hook.
    s += courses(0, 560, 2400, 810, "#9A5E48", "#7A4636")
    s += rect(0, 552, 2400, 16, "#6F6A64", ink=False)
    s += rect(1180, 124, 120, 40, "#5B6770") + path("M1240,164 V470", stroke="#5B6770", width=8, opacity=0.9)
    s += path("M1240,470 q-30,10 -10,40 q20,20 34,-6", width=8)
    for x in (300, 1100, 1900):
        s += path(f"M{x},140 v80", stroke=INK, width=3) + path(f"M{x - 60},220 h120 l-30,40 h-60 Z", fill="#E8C86A")
        s += ellipse(x, 520, 260, 300, "#FFF1B8", ink=False, opacity=0.12)
    # Sacks and barrels along the back wall, a stencilled sign.
    s += rect(1650, 330, 260, 100, "#E9D3B4") + path("M1680,360 h200 M1680,395 h140", stroke="#6E7780", width=8)
    s += sack(250, 820) + sack(360, 820, color="#CDB58A") + sack(300, 730, 0.9)
    s += barrel(2050, 820) + barrel(2150, 820, color="#7A8A9A") + barrel(2100, 700, color="#A87A52")
    # The concrete floor: slabs, oil stains, shadows under the stacks.
    s += rect(0, 800, 2400, 600, "#8C8378", ink=False)
    for i in range(8):
        s += path(f"M{i * 330},800 L{i * 330 - 200},1400", stroke="#7C7369", width=4)
    s += path("M0,1000 H2400 M0,1230 H2400", stroke="#7C7369", width=4)
    s += ellipse(900, 1150, 130, 24, "#5E574F", ink=False, opacity=0.5) + ellipse(1600, 1060, 80, 14, "#5E574F", ink=False, opacity=0.4)
    s += pool(1500, 1090, 300, opacity=0.18) + pool(700, 1080, 260, opacity=0.16)
    s += shadows([(300, 826, 120), (2100, 826, 120), (840, 802, 200), (1320, 802, 100), (540, 912, 80)], opacity=0.28)
    return s


def lab(broken=False):
    s = rect(0, 0, 2400, 820, "#CFE0E3", ink=False)
    for y in range(60, 500, 70):
        s += path(f"M0,{y} H2400", stroke="#BCD0D4", width=3)
    # White tiles below, a blackboard of sums and a chart of signs above.
    s += tiles(0, 500, 2400, 780, "#EEF4F5", "#DCE8EA")
    s += rect(0, 490, 2400, 16, "#7D9AA0")
    s += rect(0, 780, 2400, 40, "#7D9AA0")
    s += '<g transform="translate(220,10)">' + rect(1500, 220, 420, 230, "#3E5A52") + rect(1500, 450, 420, 14, "#8A5A3C")
    s += path("M1540,270 h60 m20,0 l20,20 l20,-20 M1540,330 q40,-40 80,0 t80,0 M1720,270 h120 M1740,330 h80 m-40,-20 v40 M1540,400 h200",
              stroke="#F3F3EA", width=5, ink=True) + "</g>"
    s += frame(560, 200, 260, 200, "".join(rect(590 + (i % 5) * 42, 230 + (i // 5) * 44, 34, 36, c, ink=False)
                                            for i, c in enumerate(["#8FD16A", "#F2C230", "#E86F7E", "#5A7FC2", "#C9A45C"] * 3)),
               color="#7D9AA0")
    s += circle(1000, 250, 60, "#FFFFFF") + path("M1000,250 V212 M1000,250 h30", width=5)
    # Pipes along the ceiling and down the wall, with a valve wheel; a lamp.
    s += pipe_run("M0,110 H2400") + pipe_run("M0,150 H2400", color="#A8BFC4", width=10)
    s += pipe_run("M2300,150 V780", width=14) + circle(2300, 560, 30, "#C2503E")
    s += path("M1200,150 V260", width=4) + path("M1130,260 h140 l-30,50 h-80 Z", fill="#E8C86A")
    s += ellipse(1200, 560, 480, 320, "#FFF4C8", ink=False, opacity=0.16)
    s += rect(0, 820, 2400, 580, "#E8EDEE", ink=False)
    for r in range(7):
        for c in range(13):
            if (r + c) % 2 == 0:
                s += rect(c * 190, 820 + r * 90, 190, 90, "#D3DCDE", ink=False)
    s += pool(1200, 1020, 460, opacity=0.3)
    under = ((500, 898, 150), (1400, 940, 250), (1950, 940, 80)) if broken else ((500, 898, 150), (1458, 930, 230), (1900, 808, 220))
    s += shadows(under, opacity=0.24)
    if broken:
        # The blown wall: sea and sky through a ragged hole at the right.
        s += path("M1780,820 L1760,520 L1820,400 L1900,330 L2050,300 L2180,350 L2260,460 L2280,820 Z", fill="#BFE3F0")
        s += path("M1770,820 L1770,640 L2275,640 L2280,820 Z", fill="#4F8FB3", ink=False) + waves(660, 800, 6, seed=30)
        s += path("M1780,820 L1760,520 L1820,400 L1900,330 L2050,300 L2180,350 L2260,460 L2280,820", width=6)
        s += beam_of_light(1900, 2180, 1300, 2100, 1300, opacity=0.14)
        for x, y in ((1700, 900), (1900, 960), (2250, 930), (1600, 1000), (1000, 880), (700, 1120)):
            s += path(f"M{x},{y} l40,-30 l50,20 l-10,40 l-60,10 Z", fill="#9FB4B8")
        s += ellipse(900, 1100, 420, 70, "#8FD16A", ink=False, opacity=0.35)
        s += path("M260,120 l40,80 l-30,60 l50,90 M1400,90 l-30,70 l40,50", width=4)  # cracks
        s += ellipse(1200, 560, 700, 420, "#2B1B14", ink=False, opacity=0.08)  # soot
    return s


def quay():
    s = rect(0, 0, 2400, 600, "#F5CFA5", ink=False) + rect(0, 300, 2400, 300, "#F8DDBC", ink=False)
    s += circle(500, 260, 90, "#FFE9A8", ink=False) + light(500, 260, 220, opacity=0.3)
    for x, y in ((300, 180), (820, 120), (1500, 90)):
        s += ellipse(x, y, 200, 28, "#FBE6CF", ink=False, opacity=0.9)
    for x, y in ((700, 230), (760, 200), (980, 260)):
        s += path(f"M{x - 20},{y} q10,-12 20,0 q10,-12 20,0", width=4)
    # The old town on the far shore.
    for x, h, c in ((0, 120, "#C9A088"), (140, 170, "#B8907A"), (300, 100, "#C9A088"), (420, 150, "#B08470"), (560, 110, "#C0957D")):
        s += rect(x, 560 - h, 130, h, c, ink=False) + path(f"M{x},{560 - h} L{x + 65},{520 - h} L{x + 130},{560 - h} Z", fill="#A86A58", ink=False)
    s += rect(0, 560, 2400, 260, "#4F8FB3", ink=False) + ellipse(500, 620, 90, 14, "#FFE9A8", ink=False, opacity=0.6) + waves(600, 780, 18, seed=31)
    # The cargo ship's hull at the right, its gangway down to the quay.
    s += path("M1150,820 L1250,380 L2400,380 L2400,820 Z", fill="#7A3E36")
    s += path("M1180,700 L1210,580 H2400 V700 Z", fill="#5B2C26", ink=False, opacity=0.5)
    s += rect(1250, 380, 1150, 60, "#E9E2D5") + path("M1300,470 H2400", stroke="#5B2C26", width=6)
    for x in range(1400, 2400, 160):
        s += circle(x, 560, 28, "#CFE8F3")
    s += path("M1320,660 h70 m30,0 h70 m30,0 h70", stroke="#F3E7C9", width=14)  # the ship's name
    s += rect(1700, 150, 300, 230, "#E9E2D5") + rect(1880, 60, 60, 90, "#C2503E")
    for x in (1730, 1810, 1890):
        s += circle(x + 20, 220, 18, "#BFE3F0")
    s += path("M1240,380 L1400,120 L2400,80", stroke="#5B4636", width=3)
    # A crane and containers on the quay, a lamp post.
    s += rect(60, 560, 220, 240, "#3C7A8A") + rect(60, 640, 220, 160, "#2F6676") + path("M100,560 V800 M160,560 V800 M220,560 V800", stroke="#2B5866", width=4)
    s += rect(300, 640, 200, 160, "#C2503E") + path("M340,640 V800 M400,640 V800 M460,640 V800", stroke="#9A3A2E", width=4)
    s += path("M760,800 V260 L1060,260 M760,320 L860,260 M1020,260 V460", stroke="#E8C86A", width=12) + path("M1000,460 h40 v30 h-40 Z", fill="#5B6770")
    s += lantern(620, 470) + rect(614, 530, 12, 270, "#5B6770")
    # Cobbles, the stone edge, puddles; shadows under the bollard, crates, dog and bowl.
    s += rect(0, 800, 2400, 600, "#B3A089", ink=False)
    for r in range(6):
        for c in range(16):
            s += rect(c * 160 + (r % 2) * 80 - 40, 830 + r * 92, 150, 80, "#A8947C", rx=18, ink=False)
    s += courses(0, 790, 2400, 830, "#8E7A64", "#76634F", h=40, w=160)
    s += ellipse(800, 1140, 150, 24, "#F5CFA5", ink=False, opacity=0.55)
    s += pool(620, 900, 180, opacity=0.3)
    s += shadows([(820, 888, 70), (1060, 850, 110), (1520, 880, 150), (1318, 915, 80)], opacity=0.26)
    return s


def deck(at_sea=False):
    sky = "#A8C8E8" if at_sea else "#F5CFA5"
    s = rect(0, 0, 2400, 640, sky, ink=False)
    if at_sea:
        s += rect(0, 300, 2400, 340, "#BCD6EE", ink=False)
        for x, w in ((300, 260), (1200, 200), (1900, 300)):
            s += ellipse(x, 180, w, 50, "#FFFFFF", ink=False, opacity=0.9) + ellipse(x + 80, 150, w * 0.6, 40, "#FFFFFF", ink=False, opacity=0.9)
        s += rect(0, 520, 2400, 120, "#3E7EA6", ink=False) + waves(530, 630, 16, seed=32)
        # Drone planes circling far off.
        for x, y in ((700, 140), (1050, 90), (1500, 160)):
            s += path(f"M{x - 40},{y} h80 M{x},{y - 14} v28", stroke="#3A3A46", width=8)
    else:
        s += rect(0, 480, 2400, 160, "#4F8FB3", ink=False) + rect(0, 420, 900, 80, "#9CB7C4", ink=False) + waves(500, 630, 12, seed=33)
        for x, w in ((1500, 220), (2000, 160)):
            s += ellipse(x, 160, w, 34, "#FBE6CF", ink=False, opacity=0.9)
    # The deckhouse at the right: portholes, a lifebuoy, a funnel.
    s += rect(1700, 160, 700, 620, "#E9E2D5") + rect(1700, 160, 700, 40, "#C2503E")
    s += rect(1980, 20, 140, 140, "#C2503E") + rect(1980, 20, 140, 30, "#2B1B14")
    for x in (1800, 1960, 2120, 2280):
        s += circle(x, 330, 42, "#8A9AA3") + circle(x, 330, 30, "#BFE3F0")
    s += f'<circle cx="1830" cy="560" r="60" fill="none" stroke="#F3F3EA" stroke-width="26"/>' + circle(1830, 560, 73, "none") + circle(1830, 560, 47, "none")
    s += "".join(path(f"M{1830 + 60 * dx},{560 + 60 * dy} l{10 * dx},{10 * dy}", stroke="#C2503E", width=26)
                 for dx, dy in ((0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))
    s += rect(2150, 480, 160, 300, "#C9C0B0") + circle(2290, 640, 10, "#E8C86A")
    # Rail, deck planks, the mast with its rigging and a flag.
    s += rect(0, 640, 2400, 40, "#E9E2D5")
    for x in range(60, 1700, 140):
        s += path(f"M{x},640 V760", stroke="#E9E2D5", width=10) + path(f"M{x},640 V760", width=3)
    s += path("M0,760 H1700", stroke="#E9E2D5", width=14)
    s += planks(780, 1400, "#C8A27A", "#AD8660")
    s += rect(1080, 0, 60, 700, "#8A5A3C") + path("M1110,80 L1600,640 M1110,80 L600,640 M1110,240 L760,640 M1110,240 L1460,640", stroke="#5B4636", width=4)
    s += path("M1140,40 h120 l-20,30 l20,30 h-120 Z", fill="#F2C230")
    s += rope_coil(300, 840)
    if at_sea:  # under the seaplane and the open hatch
        s += shadows([(1110, 810, 110), (770, 885, 180), (1760, 945, 150)], opacity=0.24)
    else:  # barrels by the rail, shadows under the crate and the hatch
        s += barrel(520, 820) + barrel(610, 830, color="#A87A52")
        s += shadows([(1110, 810, 110), (1558, 940, 230), (860, 808, 110)], opacity=0.24)
    return s


def hold():
    s = rect(0, 0, 2400, 820, "#5E4A3C", ink=False)
    for y in range(60, 820, 56):
        s += path(f"M0,{y} H2400", stroke="#524034", width=3)
    for x in range(0, 2400, 160):
        s += path(f"M{x},0 Q{x + 80},410 {x},820", stroke="#4E3C30", width=10)
    s += rect(0, 0, 2400, 70, "#3E3028", ink=False)
    for x in (200, 1000, 1800):
        s += rect(x, 70, 30, 30, "#3E3028", ink=False) + rect(x - 200, 70, 500, 24, "#4A3A2E", ink=False)
    # Light from the hatches above; a lantern on a hook.
    s += path("M300,0 L520,0 L700,820 L120,820 Z", fill="#FFE9A8", ink=False, opacity=0.14)
    s += path("M1900,0 L2080,0 L2220,820 L1760,820 Z", fill="#FFE9A8", ink=False, opacity=0.12)
    s += lantern(1200, 240, cord=170)
    # Cargo in the dark: sacks, barrels, a net hung from the beams.
    s += path("M700,100 Q850,300 1000,100", fill="#8A6A30", opacity=0.6)
    for i in range(6):
        s += path(f"M{720 + i * 50},110 q10,80 0,150", stroke="#A0803A", width=3)
    s += barrel(900, 810, color="#7A5A3E") + barrel(990, 810, color="#6E4E36") + barrel(945, 700, color="#7A5A3E")
    s += sack(1500, 810, color="#B8A27A") + sack(1600, 810, 0.9, color="#A8926A")
    s += rect(0, 800, 2400, 600, "#6E5846", ink=False)
    for i in range(14):
        s += path(f"M{i * 180},800 L{i * 180 - 80},1400", stroke="#5E4A3C", width=4)
    s += ellipse(1250, 1200, 260, 30, "#4A5A66", ink=False, opacity=0.45)  # bilge water
    s += pool(420, 1000, 320, "#FFE9A8", opacity=0.2) + pool(2000, 1000, 280, "#FFE9A8", opacity=0.18) + pool(1200, 900, 220, "#FFE9A8", opacity=0.16)
    s += shadows([(1200, 885, 220), (1560, 815, 110)], opacity=0.3)
    return s


def island():
    s = rect(0, 0, 2400, 700, "#9ED7EE", ink=False) + rect(0, 420, 2400, 280, "#BDE6F3", ink=False)
    s += circle(1950, 190, 80, "#FFF1B8", ink=False) + light(1950, 190, 200, opacity=0.3)
    for x, w in ((500, 240), (1200, 180)):
        s += ellipse(x, 150, w, 40, "#FFFFFF", ink=False, opacity=0.9) + ellipse(x + 90, 120, w * 0.5, 34, "#FFFFFF", ink=False, opacity=0.9)
    # The city of towers far away over the sea.
    for x, h in ((1500, 240), (1560, 320), (1630, 200), (1700, 280), (1760, 180), (1830, 260)):
        s += rect(x, 600 - h, 50, h, "#8FA9C0", ink=False) + rect(x + 16, 630 - h, 14, 20, "#FFF1B8", ink=False, opacity=0.6)
    s += rect(0, 600, 2400, 260, "#3F96BF", ink=False) + rect(0, 600, 2400, 40, "#5AAAD0", ink=False)
    for i in range(12):
        s += path(f"M{100 + i * 200},{660 + (i % 2) * 60} h70", stroke="#CFEFF8", width=5)
    s += path("M900,700 h120 l-20,24 h-80 Z", fill="#E9E2D5") + path("M960,700 V630 L1010,694 Z", fill="#FFFFFF")
    # Sand with its wet edge, foam, rocks, shells; palms and bushes.
    s += path("M0,770 Q600,730 1200,780 T2400,770 V800 H0 Z", fill="#FFFFFF", ink=False, opacity=0.7)
    s += path("M0,780 Q600,740 1200,790 T2400,780 V1400 H0 Z", fill="#EED9A4")
    s += path("M0,800 Q600,760 1200,810 T2400,800 V850 Q1200,860 0,840 Z", fill="#D9BF86", ink=False, opacity=0.7)
    for x, y, r in ((1300, 800, 60), (1380, 810, 40), (2200, 790, 80)):
        s += ellipse(x, y, r, r * 0.6, "#9AA0A0")
    for x, y in ((700, 1100), (1500, 1200), (1900, 1050), (400, 1250)):
        s += path(f"M{x},{y} q14,-24 28,0 Z", fill="#F2B8A6")
    s += path("M0,1000 q400,-20 800,10 M1000,1150 q500,-30 1000,0", stroke="#E2C990", width=6)
    for x in (220, 560, 2000):
        s += ellipse(x + 60, 820, 200, 40, "#5C8F3E") + ellipse(x + 10, 800, 140, 50, "#6FA25A")
        s += path(f"M{x},800 Q{x + 30},600 {x - 10},420", stroke="#8A5A3C", width=24)
        s += path(f"M{x},800 Q{x + 30},600 {x - 10},420", stroke="#A0704A", width=10)
        for dx, dy in ((-160, 40), (150, 30), (-90, -40), (110, -50), (20, -80)):
            s += path(f"M{x - 10},420 q{dx / 2},{dy - 60} {dx},{dy}", stroke="#3C8A4E", width=22)
        s += circle(x - 20, 440, 16, "#8A5A3C") + circle(x + 6, 444, 16, "#8A5A3C")
    s += tuft(860, 820) + tuft(1150, 830, 0.8) + tuft(1700, 815)
    s += shadows([(380, 900, 180), (717, 860, 160), (1000, 826, 110), (1330, 826, 130), (2060, 880, 150)], opacity=0.2)
    return s


# ---- things nearest the viewer, drawn in front of the cat --------------------------

def foreground(kind):
    """A prop at the bottom edge of a room, nearer than the cat: its foot
    at the bottom of its own frame."""
    if kind == "rope":
        return svg(260, 120, rope_coil(130, 112, 1.6))
    if kind == "pot":  # a lobster pot with a float
        return svg(260, 150, path("M20,144 h200 v-80 q-100,-70 -200,0 Z", fill="#C9A45C") +
                   path("M60,144 V90 M120,144 V70 M180,144 V90 M20,104 H220", stroke="#8A6A30", width=4) +
                   circle(236, 120, 20, "#E86F7E"))
    if kind == "sacks":
        return svg(300, 170, sack(100, 166, 1.3) + sack(210, 166, 1.1, color="#CDB58A"))
    if kind == "barrels":
        return svg(260, 200, barrel(80, 196, 1.4, color="#6E4E36") + barrel(190, 196, 1.2, color="#7A5A3E"))
    if kind == "plant":
        return svg(200, 240, shadows([(100, 232, 70)]) + rect(60, 160, 80, 76, "#C9744E", rx=8) +
                   "".join(path(f"M100,160 q{dx / 2},-60 {dx},-{h}", stroke="#5C8F3E", width=18) for dx, h in ((-70, 120), (60, 140), (-20, 150), (30, 110))))
    if kind == "trolley":  # the lab's trolley of glassware
        return svg(260, 200, shadows([(130, 192, 110)]) + rect(20, 90, 220, 16, "#9AA3AD") + rect(20, 150, 220, 16, "#9AA3AD") +
                   path("M30,106 V180 M230,106 V180", width=8) + circle(40, 186, 12, "#5B6770") + circle(220, 186, 12, "#5B6770") +
                   path("M60,90 v-40 h20 v40 Z M110,90 l10,-50 h10 l10,50 Z", fill="#BFE3F0") + rect(170, 56, 40, 34, "#8FD16A", rx=6))
    if kind == "fern":
        return svg(260, 150, tuft(80, 146, 2.0, "#3C8A4E") + tuft(180, 146, 1.6, "#5C8F3E") + tuft(130, 146, 1.2))
    if kind == "cone":  # a striped bollard cone
        return svg(120, 160, shadows([(60, 154, 50)]) + path("M20,154 L50,20 h20 L100,154 Z", fill="#F2A33A") +
                   path("M38,100 h44 M46,60 h28", stroke="#FFFFFF", width=12) + rect(10, 146, 100, 10, "#5B6770"))
    raise KeyError(kind)


# ---- props (name -> (width, height, drawing)) --------------------------------------

def bollard():
    return svg(100, 110, rect(20, 30, 60, 76, "#5A5F66", rx=10) + ellipse(50, 30, 38, 14, "#767C84"))


def gull(flying=False):
    if flying:
        return svg(120, 80, path("M10,50 Q35,10 60,45 Q85,10 110,50", fill="none", width=8, stroke="#FFFFFF") +
                   path("M10,50 Q35,10 60,45 Q85,10 110,50", width=3) + circle(60, 46, 7, "#FFFFFF"))
    return svg(110, 90, ellipse(50, 55, 34, 22, "#FFFFFF") + circle(78, 32, 14, "#FFFFFF") +
               path("M90,32 l16,4 l-16,4 Z", fill="#F2A33A") + circle(81, 29, 2.5, INK) +
               path("M30,48 q-20,4 -26,18 q24,-2 36,-8 Z", fill="#9AA3AD") + path("M44,76 v10 M58,76 v10", width=4))


def nets():
    s = ellipse(150, 90, 140, 60, "#C9A45C")
    for i in range(7):
        s += path(f"M{30 + i * 40},60 q10,40 0,80", stroke="#8A6A30", width=3)
    return svg(300, 160, s + ellipse(150, 90, 140, 60, "none"))


def jetty_end():
    return svg(260, 160, rect(10, 40, 240, 40, "#9A7554") + rect(30, 80, 24, 80, "#7A5A3E") +
               rect(200, 80, 24, 80, "#7A5A3E") + path("M230,40 q20,-30 10,-40", width=6))


def door(color="#8A5A3C", open_=False, sign=None):
    if open_:
        s = rect(10, 10, 180, 300, "#2B1B14") + path("M10,10 L60,30 L60,330 L10,310 Z", fill=color)
    else:
        s = rect(10, 10, 180, 300, color) + rect(30, 30, 140, 120, "#A0704A") + rect(30, 170, 140, 120, "#A0704A")
        s += circle(160, 170, 9, "#E8C86A")
    if sign:
        s += rect(40, 60, 120, 50, sign) + path("M60,85 h80", width=3)
    return svg(200, 340, s)


def desk():
    return svg(420, 200, rect(10, 30, 400, 34, "#9A6A44", rx=6) + rect(30, 64, 120, 130, "#8A5A3C") +
               rect(300, 64, 24, 130, "#8A5A3C") + rect(40, 80, 100, 40, "#A0704A") + rect(40, 130, 100, 40, "#A0704A"))


def logbook():
    return svg(120, 60, rect(10, 10, 100, 40, "#C2503E", rx=4) + path("M60,10 V50", width=3) + rect(20, 16, 30, 6, "#F3E7C9", ink=False))


def stool():
    return svg(120, 140, rect(10, 10, 100, 26, "#B9835A", rx=6) + path("M25,36 L15,134 M95,36 L105,134 M20,90 H100", width=8))


def cabinet():
    return svg(200, 320, rect(10, 10, 180, 300, "#8B9AA3") + rect(30, 30, 140, 80, "#9EADB6") + rect(30, 120, 140, 80, "#9EADB6") +
               rect(30, 210, 140, 80, "#9EADB6") + path("M80,70 h40 M80,160 h40 M80,250 h40", width=6))


def bolt(open_=False):
    return svg(90, 60, rect(10, 20, 70, 20, "#9AA3AD", rx=4) + rect(60 if open_ else 20, 8, 16, 44, "#6E7780", rx=4))


def crate(w=200, h=180, color="#C49A63"):
    return svg(w, h, rect(6, 6, w - 12, h - 12, color) + path(f"M6,6 L{w - 6},{h - 6} M{w - 6},6 L6,{h - 6}", width=5) +
               rect(6, 6, w - 12, h - 12, "none"))


def key_small():
    return svg(90, 50, circle(22, 25, 14, "#E8C86A") + path("M36,25 H82 M70,25 v12 M80,25 v10", width=6))


def shelf():
    s = rect(10, 10, 780, 24, "#9A6A44") + rect(10, 190, 780, 24, "#9A6A44")
    s += path("M30,34 V190 M770,34 V190", width=8)
    return svg(800, 230, s)


def bottle(color, shape=0):
    if shape == 0:
        body = path("M35,20 h30 v30 q25,15 25,45 v60 q0,14 -14,14 h-52 q-14,0 -14,-14 v-60 q0,-30 25,-45 Z", fill=color)
    elif shape == 1:
        body = rect(20, 50, 60, 110, color, rx=10) + rect(38, 16, 24, 34, color)
    else:
        body = path("M40,16 h20 v40 l30,90 q4,18 -14,18 h-52 q-18,0 -14,-18 l30,-90 Z", fill=color)
    return svg(100, 170, body + rect(36, 8, 28, 14, "#8A5A3C", rx=3) + rect(28, 90, 44, 30, "#FFF4E0", rx=4) +
               path("M28,60 q10,-6 16,6", stroke="#FFFFFF", width=4, opacity=0.7))


def glow():
    return svg(140, 200, ellipse(70, 100, 64, 92, "#FFF1A0", ink=False, opacity=0.55) +
               f'<ellipse cx="70" cy="100" rx="64" ry="92" fill="none" stroke="#F2C230" stroke-width="6"/>')


def bench():
    s = rect(10, 40, 680, 40, "#7D9AA0", rx=6) + rect(30, 80, 640, 150, "#B7C9CD") + path("M350,80 V230", width=4)
    s += path("M250,20 q-10,-60 40,-60 q50,0 40,60 Z", fill="#CFEFE0") + rect(270, -40, 40, 40, "#CFEFE0")
    return svg(700, 240, s.replace("-40", "0").replace("-60", "-20"))


def flask():
    return svg(160, 200, path("M60,10 h40 v60 l50,110 q6,14 -10,14 h-120 q-16,0 -10,-14 l50,-110 Z", fill="#CFEFE0") +
               path("M28,150 l100,0 l16,28 q4,10 -8,10 h-116 q-12,0 -8,-10 Z", fill="#8FD16A", ink=False) +
               circle(70, 120, 8, "#FFFFFF", ink=False, opacity=0.8) + circle(95, 100, 5, "#FFFFFF", ink=False, opacity=0.8))


def cages():
    s = ""
    for i in range(4):
        x = 10 + i * 130
        s += rect(x, 20, 110, 100, "#F3F6F6", rx=8) + "".join(path(f"M{x + 15 + j * 20},20 V120", width=3) for j in range(5))
        s += ellipse(x + 55, 100, 30, 14, "#B0A7A0")
    return svg(540, 140, s)


def cage_one(open_=False):
    s = rect(10, 20, 140, 120, "#F3F6F6", rx=8)
    if not open_:
        s += "".join(path(f"M{30 + j * 25},20 V140", width=4) for j in range(5)) + ellipse(80, 118, 36, 16, "#B0A7A0")
    else:
        s += path("M150,20 L200,0 L200,120 L150,140", fill="#E5EAEA")
    return svg(210, 150, s)


def note():
    return svg(200, 160, rect(10, 10, 180, 140, "#FFF4A8") + path("M40,50 h120 M40,80 h100 M40,110 h110", stroke="#6E8793", width=5) +
               circle(100, 16, 8, "#C2503E"))


def cupboard():
    return svg(220, 300, rect(10, 10, 200, 280, "#9FB4B8") + path("M110,10 V290", width=4) + circle(95, 150, 7, INK) + circle(125, 150, 7, INK))


def sill():
    return svg(320, 60, rect(10, 10, 300, 30, "#E9E2D5"))


def small_item(kind):
    if kind == "lemonade":
        return svg(60, 110, rect(12, 30, 36, 74, "#F2E35A", rx=8) + rect(22, 8, 16, 22, "#F2E35A") + rect(12, 56, 36, 20, "#FFFFFF"))
    if kind == "oil":
        return svg(100, 90, rect(10, 30, 60, 54, "#C2503E", rx=6) + path("M70,40 L96,14", width=8) + path("M20,30 q20,-26 40,0", width=6))
    if kind == "pills":
        return svg(60, 80, rect(10, 20, 40, 54, "#FFFFFF", rx=6) + rect(8, 8, 44, 14, "#5A7FC2", rx=3) + rect(14, 40, 32, 16, "#5A7FC2"))
    if kind == "plank":
        return svg(300, 60, rect(10, 14, 280, 32, "#B9835A", rx=4) + path("M40,30 h60 M160,26 h80", stroke="#8A5A3C", width=3))
    if kind == "shovel":
        return svg(220, 80, path("M10,40 H150", width=10) + path("M150,20 h40 q24,20 0,40 h-40 Z", fill="#9AA3AD") + path("M10,28 v24", width=10))
    if kind == "cross":
        return svg(120, 80, path("M20,15 L100,65 M100,15 L20,65", stroke="#B0523E", width=12))
    if kind == "hole":
        return svg(200, 90, ellipse(100, 45, 90, 36, "#C9B27A") + ellipse(100, 48, 60, 20, "#8A6A30", ink=False))
    if kind == "chest":
        return svg(160, 110, rect(10, 30, 140, 74, "#8A5A3C", rx=6) + path("M10,50 H150", width=4) + rect(68, 40, 24, 24, "#E8C86A"))
    raise KeyError(kind)


def dog(asleep=False):
    if asleep:
        s = ellipse(140, 110, 110, 44, "#B07A52") + circle(50, 108, 36, "#B07A52") + path("M40,104 q10,6 20,0", width=4)
        s += path("M60,40 q8,-10 16,0 M84,24 q8,-10 16,0", width=4) + ellipse(20, 96, 16, 26, "#7A5A3E")
        return svg(260, 160, s)
    s = ellipse(150, 110, 90, 44, "#B07A52") + rect(80, 120, 24, 40, "#B07A52") + rect(190, 120, 24, 40, "#B07A52")
    s += circle(70, 64, 42, "#B07A52") + ellipse(44, 52, 14, 28, "#7A5A3E") + circle(58, 58, 5, INK) + circle(34, 76, 8, INK)
    s += path("M40,88 l10,8 l10,-8", width=4) + path("M240,96 q20,-30 10,-50", width=10, stroke="#B07A52")
    return svg(260, 170, s)


def bowl(full=False):
    s = path("M10,20 h120 l-14,34 h-92 Z", fill="#5A7FC2")
    if full:
        s += circle(50, 18, 6, "#FFFFFF") + circle(80, 16, 6, "#FFFFFF")
    return svg(140, 60, s)


def sailor(gone=False):
    s = ellipse(110, 150, 60, 70, "#2F4E7A") + circle(110, 60, 44, "#F3C9A0") + rect(70, 12, 80, 24, "#FFFFFF", rx=8)
    s += circle(96, 58, 5, INK) + circle(124, 58, 5, INK) + path("M96,82 q14,10 28,0", width=4)
    return svg(220, 230, s)


def hatch(open_=False):
    if open_:
        return svg(320, 120, rect(10, 40, 300, 70, "#2B1B14") + rect(10, 10, 300, 34, "#8A5A3C"))
    return svg(320, 120, rect(10, 30, 300, 80, "#8A5A3C") + path("M10,70 H310 M110,30 V110 M210,30 V110", width=4))


def wheel(oiled=False):
    col = "#9AA3AD" if oiled else "#A0623E"
    s = f'<circle cx="70" cy="70" r="56" fill="none" stroke="{col}" stroke-width="12"/>' + circle(70, 70, 56, "none") + circle(70, 70, 14, col)
    s += path("M70,14 V126 M14,70 H126", width=8, stroke=col)
    return svg(140, 140, s)


def ladder():
    s = path("M20,0 V600 M120,0 V600", width=10, stroke="#8A5A3C")
    for y in range(40, 600, 80):
        s += path(f"M20,{y} H120", width=8, stroke="#8A5A3C")
    return svg(140, 600, s)


def seaplane(fuelled=False):
    s = ellipse(220, 110, 170, 44, "#C2503E") + path("M150,100 L90,20 h40 l80,80 Z", fill="#E9E2D5")
    s += path("M80,150 h280 M120,150 v-20 M320,150 v-20", width=6) + ellipse(200, 166, 140, 14, "#E9E2D5")
    s += circle(400, 110, 14, "#9AA3AD") + path("M400,60 V160", width=6)
    s += rect(230, 80, 60, 26, "#BFE3F0", rx=6)
    if fuelled:
        s += ellipse(250, 140, 30, 10, "#8FD16A", ink=False, opacity=0.9)
    return svg(440, 190, s)


def wreck():
    return svg(420, 200, path("M20,160 L80,60 L360,80 L400,170 Z", fill="#C2503E") + path("M120,70 L60,10 h40 l60,64", fill="#E9E2D5") +
               path("M200,80 L240,170 M300,84 L320,170", width=5))


def jetty(gap=True):
    s = rect(10, 40, 300, 36, "#9A7554") + rect(420, 40, 340, 36, "#9A7554")
    for x in (40, 260, 460, 720):
        s += rect(x, 76, 22, 90, "#7A5A3E")
    if not gap:
        s += rect(300, 36, 130, 30, "#B9835A", rx=4)
    return svg(780, 170, s)


def ferry(near=False):
    s = path("M20,80 H360 L320,150 H60 Z", fill="#3C7A8A") + rect(120, 20, 140, 60, "#E9E2D5") + rect(150, 34, 30, 24, "#BFE3F0")
    return svg(380, 160, s)


def ferryman():
    s = ellipse(90, 130, 60, 50, "#6E9A5A") + circle(90, 60, 40, "#8CB870") + circle(78, 54, 5, INK) + circle(104, 54, 5, INK)
    s += path("M76,76 q14,10 28,0", width=4) + rect(50, 14, 80, 20, "#C2503E", rx=6)
    return svg(180, 190, s)


def rat(state):
    body = "#B0A7A0"
    if state == "die":
        return svg(160, 100, ellipse(80, 70, 56, 20, body) + path("M40,60 l8,8 m0,-8 l-8,8", width=4) + path("M136,70 q20,0 20,-10", width=4))
    if state == "dieing":
        return svg(160, 100, ellipse(80, 64, 50, 28, body, opacity=0.9) + circle(40, 50, 18, body) + path("M30,44 q6,-6 12,0", width=3) +
                   path("M96,16 q10,-10 20,0 M116,6 q10,-10 20,0", width=3))
    if state == "fury":
        return svg(160, 110, ellipse(80, 50, 50, 30, "#D9705A") + circle(40, 36, 20, "#D9705A") + circle(34, 32, 4, INK) +
                   path("M20,90 l20,-20 M140,90 l-20,-20 M60,96 l10,-26 M100,96 l-10,-26", width=5) +
                   path("M120,10 l10,16 l10,-16 M10,10 l12,14", stroke="#F2A33A", width=5))
    if state == "injection":
        return svg(160, 100, ellipse(80, 64, 50, 28, body) + circle(40, 50, 18, body) + circle(36, 46, 4, INK) +
                   path("M110,30 l30,-24", width=5) + rect(132, 0, 22, 14, "#CFEFE0"))
    if state == "notDie":
        return svg(160, 100, ellipse(80, 60, 48, 32, body) + circle(46, 40, 20, body) + path("M36,36 l8,0 M50,36 l8,0", width=4) +
                   path("M20,14 q8,-8 16,0 q8,8 16,0", stroke="#5A7FC2", width=3))
    return svg(160, 100, ellipse(80, 64, 50, 28, body) + circle(40, 50, 18, body) + path("M30,46 q6,4 12,0", width=3) +
               path("M130,64 q24,0 24,-18", width=4))


def syringe(filled=True):
    s = rect(30, 20, 150, 40, "#F3F6F6", rx=6) + path("M180,40 H230", width=4) + path("M30,40 H0 M0,20 V60", width=8)
    if filled:
        s += rect(80, 26, 96, 28, "#D9705A", rx=4, ink=False)
    return svg(240, 80, s)


def window_panel():
    s = rect(10, 10, 1380, 780, "#F3EEE2", rx=30) + rect(40, 40, 1320, 720, "#E6EEF0", rx=20)
    s += path("M700,60 V740", stroke="#C9D6D9", width=6)
    return svg(1400, 800, s)


def frame_mark():
    return svg(150, 210, '<rect x="10" y="10" width="130" height="190" rx="16" fill="none" stroke="#F2A33A" stroke-width="8"/>')


def ok_mark():
    return svg(70, 70, circle(35, 35, 28, "#8FD16A") + path("M20,36 l10,12 l20,-24", width=6))


def close_x():
    return svg(90, 90, circle(45, 45, 38, "#C2503E") + path("M28,28 L62,62 M62,28 L28,62", stroke="#FFFFFF", width=8))


def sparkle():
    return svg(60, 60, path("M30,0 L36,24 L60,30 L36,36 L30,60 L24,36 L0,30 L24,24 Z", fill="#FFF1A0"))


# ---- the air patrol ---------------------------------------------------------------

def sky_field():
    s = rect(0, 0, 2400, 1400, "#6FB3DF", ink=False) + rect(0, 900, 2400, 500, "#8CC6E8", ink=False)
    for x, y, w in ((300, 200, 200), (900, 420, 260), (1600, 150, 220), (2000, 600, 240), (500, 900, 300), (1400, 1100, 260)):
        s += ellipse(x, y, w, 50, "#FFFFFF", ink=False, opacity=0.8)
    s += rect(0, 1250, 2400, 150, "#3E7EA6", ink=False)
    return stretched(2400, 1400, s, 1.3, 1.15)  # the shooter's camera sees more


def player_plane():
    s = ellipse(60, 60, 18, 50, "#C2503E") + path("M6,64 L114,64 L100,80 L20,80 Z", fill="#E9E2D5") + path("M40,108 h40", width=8)
    s += ellipse(60, 44, 10, 14, "#BFE3F0") + path("M40,10 h40", width=5)
    return svg(120, 120, s)


def drone(hit=False):
    c = "#FFFFFF" if hit else "#3A3A46"
    s = ellipse(60, 40, 40, 16, c) + path("M10,30 h100", width=8, stroke=c) + path("M10,30 h100", width=3)
    s += circle(60, 44, 8, "#E85A4A") + path("M30,56 l-8,14 M90,56 l8,14", width=5)
    return svg(120, 80, s)


def boss_drone(hit=False):
    c = "#FFFFFF" if hit else "#2E2C3A"
    s = ellipse(170, 70, 130, 40, c) + path("M20,60 h300", width=14, stroke=c) + path("M20,60 h300", width=4)
    s += circle(170, 76, 18, "#E85A4A") + path("M60,96 v24 M280,96 v24", width=10) + circle(120, 62, 8, "#F2C230") + circle(220, 62, 8, "#F2C230")
    return svg(340, 140, s)


def bullet(enemy=False):
    if enemy:
        return svg(30, 30, circle(15, 15, 10, "#E85A4A", ink=False) + circle(15, 15, 5, "#FFF1A0", ink=False))
    return svg(16, 40, rect(3, 3, 10, 34, "#FFE07A", rx=5, ink=False))


def boom():
    return svg(140, 140, path("M70,6 L86,44 L128,30 L100,66 L134,96 L90,94 L84,134 L64,100 L26,124 L40,84 L6,64 L46,50 Z", fill="#F2A33A") +
               circle(70, 72, 24, "#FFF1A0", ink=False))


def muzzle():
    return svg(160, 50, circle(20, 25, 14, "#FFE07A", ink=False) + circle(140, 25, 14, "#FFE07A", ink=False))


def hp_bar(back=False):
    return svg(800, 40, rect(4, 4, 792, 32, "#3A3A46" if back else "#E85A4A", rx=10, ink=back))


def touch_button(kind):
    s = circle(70, 70, 62, "#FFFFFF", opacity=0.55)
    if kind == "left":
        s += path("M88,40 L48,70 L88,100 Z", fill=INK)
    elif kind == "right":
        s += path("M52,40 L92,70 L52,100 Z", fill=INK)
    else:
        s += circle(70, 70, 30, "#E85A4A")
    return svg(140, 140, s)


def comic_panel(kind):
    """The comic page's four panels, 760 x 600 each."""
    s = rect(6, 6, 748, 588, "#FFFFFF", rx=10)
    if kind == 1:
        s += rect(6, 6, 748, 588, "#E6EEF0", rx=10) + rect(80, 380, 600, 40, "#7D9AA0") + player_plane_free()
        s += path("M420,300 h150", width=10) + rect(440, 280, 110, 36, "#D9705A", rx=6)
    elif kind == 2:
        s += rect(6, 6, 748, 588, "#E6EEF0", rx=10) + path("M300,120 h160 v160 l160,240 h-480 l160,-240 Z", fill="#CFEFE0")
        for x, y, r in ((340, 380, 30), (420, 330, 22), (380, 260, 18), (450, 200, 26), (360, 150, 16)):
            s += circle(x, y, r, "#8FD16A")
    elif kind == 3:
        s += rect(6, 6, 748, 588, "#F2A33A", rx=10)
        s += path("M380,40 L440,220 L700,160 L500,320 L720,480 L440,430 L380,580 L320,430 L40,480 L260,320 L60,160 L320,220 Z", fill="#FFF1A0")
    else:
        s += rect(6, 6, 748, 300, "#BFE3F0", rx=10) + rect(6, 300, 748, 160, "#4F8FB3", ink=False) + rect(6, 460, 748, 134, "#E8EDEE")
        s += path("M6,6 L160,160 L120,320 L200,594 M754,6 L600,180 L660,360 L560,594", width=8)
    s += f'<rect x="6" y="6" width="748" height="588" rx="10" fill="none" stroke="{INK}" stroke-width="8"/>'
    return svg(760, 600, s)


def player_plane_free():
    """A cat's head peeping over the bench, for the comic."""
    return (circle(260, 330, 70, "#F2A33A") + path("M200,280 L210,220 L250,270 Z M320,280 L310,220 L270,270 Z", fill="#F2A33A") +
            circle(240, 320, 8, INK) + circle(282, 320, 8, INK))
