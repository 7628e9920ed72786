"""The pictures of chapter five's rooms, one function per picture; each
returns SVG text. Names are the files under assets/art/roomNN/."""
from art import (INK, svg, rect, circle, path, ellipse, stone_wall, floor, pipe, flange, porthole, lamp,
                 light_shaft, water, shadow_floor, vignette, doorway, gear)

TEAL, TEAL_LINE = "#5C8580", "#3F625E"
RUST, RUST_LINE = "#8C6A58", "#6A4C3E"
SLATE, SLATE_LINE = "#6F7C8C", "#525E6C"
BRASS = "#C99B4E"


def bg(wall, line, floor_color, floor_line, extras, seed, planks=True, floor_top=780):
    body = stone_wall(wall, line, bottom=floor_top, seed=seed) + floor(floor_color, floor_line, top=floor_top, planks=planks)
    return svg(2400, 1400, body + "".join(extras) + vignette())


# ---- props shared by several rooms -------------------------------------------------

def barrels():
    b = ""
    for i, x in enumerate((60, 230, 140)):
        y = 120 if i < 2 else 0
        b += rect(x, y + 20, 150, 200, "#7A5A3A", rx=30) + path(f"M{x},{y + 80} h150 M{x},{y + 160} h150", stroke="#3A2A20", sw=8)
        b += ellipse(x + 75, y + 30, 70, 16, "#9A7650", stroke=INK, sw=4)
        b += path(f"M{x + 30},{y + 50} v140", stroke="#FFFFFF", sw=8, extra=' opacity="0.15"')
    return svg(440, 340, b)


def bubble():
    return svg(80, 80, circle(40, 40, 32, "#CDEFF4", sw=3, extra=' fill-opacity="0.55"')
               + path("M24,30 Q30,18 44,18", stroke="#FFFFFF", sw=6, extra=' opacity="0.9"'))


def photo_half(flip=False):
    t = ' transform="translate(160,0) scale(-1,1)"' if flip else ""
    body = (rect(6, 6, 140, 110, "#F4E7CF", rx=4) + rect(18, 18, 116, 80, "#B7A48A", stroke=None)
            + circle(62, 52, 16, "#E8D2B0", sw=3) + path("M40,98 Q62,66 84,98", fill="#7C5E4A", sw=3)
            + path("M146,6 L132,30 L146,50 L128,74 L146,96 L134,116", stroke=INK, sw=4)
            + circle(110, 78, 9, "#E0A45E", stroke=INK, sw=3))
    return svg(160, 124, f"<g{t}>{body}</g>")


def door_frame(open_=False):
    inner = "#2A201C" if open_ else "#6B4B36"
    body = rect(20, 20, 260, 420, "#8A6234", rx=10) + rect(44, 44, 212, 396, inner, rx=6)
    if not open_:
        body += rect(64, 70, 172, 150, "#7D5840", rx=6) + rect(64, 250, 172, 160, "#7D5840", rx=6) + circle(226, 240, 12, BRASS)
        body += "".join(circle(x, y, 6, "#5E4226", stroke=None) for x in (36, 264) for y in (60, 240, 420))
    else:
        body += ellipse(150, 440, 100, 12, "#000000", extra=' opacity="0.3"')
    return svg(300, 460, body)


def tool_board(x, y):
    """A pegboard with a spanner, a hammer and a coil of hose, against the wall."""
    return (rect(x, y, 360, 240, "#A88A62", rx=6) + "".join(circle(x + cx, y + cy, 4, "#6E5636", stroke=None)
                                                        for cx in range(30, 360, 50) for cy in range(30, 240, 50))
            + path(f"M{x + 60},{y + 40} V{y + 190}", sw=14, stroke="#8A949C") + circle(x + 60, y + 40, 18, "none", stroke="#8A949C", sw=10)
            + rect(x + 130, y + 50, 26, 150, "#8A5A3A", rx=4) + rect(x + 108, y + 40, 70, 36, "#6F7C84", rx=6)
            + circle(x + 270, y + 120, 60, "none", stroke="#3F6E5A", sw=14) + circle(x + 270, y + 120, 36, "none", stroke="#3F6E5A", sw=10))


def drums(x, y, colors=("#7C4A3A", "#4F6E7A")):
    """Oil drums standing at the foot of the wall, their bands and lids catching the light."""
    out = ""
    for i, c in enumerate(colors):
        dx = x + i * 150
        out += (rect(dx, y - 220, 130, 220, c, rx=14) + path(f"M{dx},{y - 150} H{dx + 130} M{dx},{y - 70} H{dx + 130}", sw=6)
                + ellipse(dx + 65, y - 220, 62, 14, "#9A8A7A", stroke=INK, sw=4)
                + path(f"M{dx + 22},{y - 200} V{y - 20}", stroke="#FFFFFF", sw=10, extra=' opacity="0.15"'))
    return out


def tyres(x, y, n=3):
    """Old tyres in a stack."""
    return "".join(ellipse(x, y - 40 - i * 56, 110, 34, "#2E2A28", stroke=INK, sw=4) + ellipse(x, y - 40 - i * 56, 50, 14, "#5A5048")
                   for i in range(n))


def gauge(x, y, r=46):
    """A round pressure gauge on a pipe."""
    return circle(x, y, r, "#EDE4D0", sw=6) + path(f"M{x},{y} L{x + r * 0.55},{y - r * 0.45}", sw=6, stroke="#A02A24") + circle(x, y, 8, INK, stroke=None)


def stripes(x, y, w, h=40):
    """Yellow and black warning stripes."""
    band = rect(x, y, w, h, "#E8B83A", sw=3)
    for sx in range(int(x) - h, int(x + w), 2 * h):
        a, b = max(sx, x), min(sx + h, x + w)
        if b > a:
            band += path(f"M{a},{y + h} L{min(a + h, x + w)},{y} L{min(b + h, x + w)},{y} L{b},{y + h} Z", fill=INK, stroke=None)
    return band


def notice(x, y, w=180, h=230, color="#F2E3C8"):
    """A paper notice pinned to the wall, its lines of writing too small to read."""
    return (rect(x, y, w, h, color, rx=4, sw=3) + circle(x + w / 2, y + 14, 8, "#A02A24", stroke=None)
            + "".join(path(f"M{x + 24},{y + 50 + i * 30} H{x + w - 24 - (i % 3) * 20}", sw=5, stroke="#8A7A66") for i in range(5)))


def shelf(x, y, w, things):
    """A wall shelf on two brackets with tins and boxes on it."""
    out = rect(x, y, w, 22, "#7A5634", rx=4) + path(f"M{x + 30},{y + 22} l30,50 M{x + w - 30},{y + 22} l-30,50", sw=10, stroke="#5E4226")
    cx = x + 30
    for kind, c in things:
        if kind == "tin":
            out += rect(cx, y - 80, 60, 80, c, rx=6) + rect(cx, y - 84, 60, 14, "#B8B0A0", rx=4)
            cx += 80
        else:
            out += rect(cx, y - 110, 110, 110, c, rx=6) + path(f"M{cx},{y - 80} H{cx + 110}", sw=4)
            cx += 130
    return out


def crate(w=180, h=150, color="#B58A5A"):
    return svg(w + 10, h + 10, rect(5, 5, w, h, color, rx=6) + path(f"M5,5 L{w + 5},{h + 5} M{w + 5},5 L5,{h + 5}", stroke="#7A5A3A", sw=10)
               + rect(5, 5, w, h, "none", rx=6))


# ---- room pictures ------------------------------------------------------------------

def room54():
    pics = {"background": bg(TEAL, TEAL_LINE, "#4E6E6A", "#3F5B57", [
        light_shaft(300, 220, 0.10), pipe(0, 210, 2400, 210, "#9C7A4A", 30), flange(600, 210), flange(1500, 210),
        porthole(1900, 420, 90, "#3B6F80"), lamp(1150, 300),
        # the flooded stairs down at the left, where the cat came in
        path("M0,560 L260,560 L260,640 L360,640 L360,720 L460,720 L460,780 L0,780 Z", fill="#5E6E6A"),
        water(840, "#4F96A6", 5), shadow_floor(1200, 1000, 700, 0.12)], seed=54, planks=False)}
    pics["barrels"] = barrels()
    pics["bubble"] = bubble()
    pics["railing"] = svg(2400, 140, "".join(path(f"M{x},10 V130", sw=10, stroke="#3F4E4B") for x in range(40, 2400, 160))
                          + path("M0,20 H2400", sw=16, stroke="#5E4226") + path("M0,18 H2400", sw=5, stroke="#C9A070"))
    return pics


def room55():
    steps = "".join(rect(1300 + i * 110, 700 - i * 90, 320, 90, "#8E8272", rx=6) for i in range(8))
    pics = {"background": bg(SLATE, SLATE_LINE, "#7E6E5E", "#62544A", [
        light_shaft(1500, 180, 0.12), steps, path("M1300,780 L2300,60", sw=10, stroke="#5E4226"),
        porthole(500, 330, 110), lamp(900, 260), pipe(200, 0, 200, 780, "#9C7A4A", 26), flange(200, 420, True),
        gauge(200, 560, 40), notice(1060, 340, 150, 190),
        shelf(640, 500, 380, [("tin", "#7C8A4A"), ("box", "#C9A070"), ("tin", "#A02A24")]),
        shadow_floor(1700, 820, 500)], seed=55)}
    pics["photo"] = photo_half()
    pics["plant"] = svg(200, 260, rect(50, 170, 100, 80, "#A0644A", rx=8) + "".join(
        path(f"M100,175 Q{100 + dx},{90} {100 + dx * 1.6},{20 + abs(dx) * 0.4}", stroke="#4F7A4A", sw=14) for dx in (-50, -20, 20, 50)))
    return pics


def room56():
    pics = {"background": bg(RUST, RUST_LINE, "#6E5A4E", "#584638", [
        pipe(0, 150, 2400, 150), flange(800, 150), flange(1700, 150), lamp(1200, 280), lamp(400, 280),
        doorway(560, 320, 300, 460, "#2A201C"), doorway(1560, 320, 300, 460, "#2A3A44"),
        pipe(440, 150, 440, 780, "#B98A4A", 26), gauge(440, 470, 40), notice(960, 360, 130, 170),
        notice(1360, 420, 130, 160, "#E8D8B0"), drums(1960, 780), shadow_floor(1200, 880, 900, 0.14)], seed=56)}
    pics["water_door"] = svg(300, 300, rect(0, 0, 300, 300, "#4F96A6", stroke=None, extra=' opacity="0.85"')
                             + path("M0,6 " + " ".join(f"Q{x + 25},-6 {x + 50},6" for x in range(0, 300, 50)), stroke="#D6F0F2", sw=6))
    pics["gauge"] = svg(160, 260, rect(40, 10, 80, 240, "#E8E0CC", rx=30) + rect(58, 40, 44, 190, "#4F96A6", rx=12, stroke=None)
                        + "".join(path(f"M48,{y} h18", sw=3) for y in range(50, 230, 30)))
    return pics


def room57():
    pics = {"background": bg(TEAL, TEAL_LINE, "#5A6E66", "#465852", [
        light_shaft(1800, 160, 0.10), pipe(0, 240, 2400, 240), pipe(300, 240, 300, 780), pipe(2100, 240, 2100, 780),
        flange(300, 500, True), flange(2100, 500, True), porthole(1200, 260, 70), lamp(700, 300), lamp(1700, 300),
        rect(1520, 640, 440, 140, "#3F4E4B", rx=6), shadow_floor(1200, 900, 800)], seed=57)}
    spokes = "".join(path(f"M160,160 L{160 + 120 * c},{160 + 120 * s}", sw=16, stroke="#8A2F2A")
                     for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, -0.7), (0.7, -0.7), (-0.7, 0.7)))
    pics["wheel"] = svg(320, 320, circle(160, 160, 130, "none", stroke="#8A2F2A", sw=26) + circle(160, 160, 130, "none", sw=4)
                        + spokes + circle(160, 160, 30, BRASS))
    pics["grate"] = svg(440, 160, rect(10, 10, 420, 140, "#2F3A38", rx=8) + "".join(path(f"M{x},16 V144", sw=10, stroke="#7A8A86") for x in range(40, 430, 40)))
    pics["water_grate"] = svg(420, 120, rect(0, 0, 420, 120, "#4F96A6", stroke=None, extra=' opacity="0.75"'))
    pics["pump"] = svg(360, 420, rect(40, 120, 280, 280, "#6F8A84", rx=20) + circle(180, 200, 60, "#9FB5AE") + rect(140, 20, 80, 110, "#8A6234", rx=8)
                       + path("M70,360 H290", stroke="#FFFFFF", sw=6, extra=' opacity="0.2"'))
    return pics


def room58(flooded):
    pics = {"background": bg(TEAL, TEAL_LINE, "#55675F", "#42524B", [
        pipe(0, 200, 2400, 200), pipe(1200, 200, 1200, 520), flange(1200, 380, True), lamp(500, 300), lamp(1900, 300),
        doorway(1900, 380, 240, 400, "#2A201C", arch=False), shadow_floor(1200, 900, 800)], seed=58)}
    pics["flood"] = svg(2400, 900, water(0, "#4F96A6", 8).replace('height="1400"', 'height="900"'))
    pics["pump"] = svg(420, 460, rect(40, 120, 340, 320, "#7A8E88", rx=24) + circle(210, 260, 80, "#A8BDB6") + circle(210, 260, 20, "#3A2A22")
                       + rect(300, 60, 40, 90, "#3A2A22", rx=8))
    pics["pump_lever"] = svg(120, 200, rect(40, 20, 30, 170, "#8A8A8A", rx=10) + circle(55, 24, 22, "#A02A24"))
    pics["hatch"] = svg(240, 400, rect(10, 10, 220, 380, "#5E4226", rx=8) + circle(120, 200, 50, "none", stroke=BRASS, sw=12))
    return pics


def room59():
    feathers = "".join(path(f"M{60 + i * 70},120 Q{90 + i * 70},40 {110 + i * 70},110 Z", fill="#C8CED2", sw=3) for i in range(7))
    pics = {"background": bg(RUST, RUST_LINE, "#7A6452", "#604E40", [
        light_shaft(700, 200, 0.12), pipe(0, 130, 2400, 130), gear(1900, 380, 120), gear(2080, 300, 70, "#B88A3E"),
        lamp(1200, 260), porthole(400, 330, 90), shadow_floor(1200, 900, 800)], seed=59)}
    pics["bench"] = svg(620, 300, rect(20, 120, 580, 40, "#8A5A3A", rx=6) + rect(40, 160, 30, 130, "#6B4A2A") + rect(550, 160, 30, 130, "#6B4A2A")
                        + feathers)
    pics["rack"] = svg(360, 520, rect(20, 10, 320, 500, "none", rx=6, sw=0) + "".join(rect(20, y, 320, 24, "#6B7A82", rx=4) for y in (40, 200, 360, 490))
                       + rect(20, 10, 20, 500, "#55636B") + rect(320, 10, 20, 500, "#55636B") + rect(70, 290, 80, 70, "#B0A080", rx=6) + rect(220, 130, 80, 70, "#A09070", rx=6))
    return pics


def room60():
    belt = rect(100, 560, 2200, 90, "#3A3A3A", rx=40) + "".join(circle(x, 605, 30, "#777777", sw=3) for x in range(160, 2300, 160))
    parts = "".join(gear(x, 520, 34, "#B0B8BC", 8) for x in range(260, 2200, 320))
    pics = {"background": bg(SLATE, SLATE_LINE, "#6A6660", "#54504C", [
        pipe(0, 120, 2400, 120), lamp(700, 240), lamp(1700, 240), doorway(500, 300, 260, 480, "#2A201C", arch=False),
        doorway(1650, 300, 260, 480, "#2A201C", arch=False), belt, parts, shadow_floor(1200, 920, 900)], seed=60)}
    pics["switchbox"] = svg(200, 260, rect(20, 20, 160, 220, "#8A8F94", rx=10) + rect(60, 60, 80, 40, "#333333", rx=6) + circle(100, 180, 20, "#5A5A5A"))
    pics["switch_lever"] = svg(80, 140, rect(30, 20, 20, 110, "#A02A24", rx=8) + circle(40, 22, 18, "#D04038"))
    pics["lamp_on"] = svg(80, 80, circle(40, 40, 30, "#8FE07A", sw=4) + circle(32, 32, 8, "#FFFFFF", stroke=None, extra=' opacity="0.7"'))
    pics["lamp_off"] = svg(80, 80, circle(40, 40, 30, "#5A3A34", sw=4))
    return pics


def room61():
    pics = {"background": bg(RUST, RUST_LINE, "#7E6A58", "#645244", [
        light_shaft(1300, 240, 0.10), lamp(1000, 240), pipe(2200, 0, 2200, 780), doorway(400, 320, 260, 460, "#2A201C", arch=False),
        shelf(780, 420, 420, [("tin", "#4F6E7A"), ("tin", "#A02A24"), ("box", "#C9A070"), ("tin", "#7C8A4A")]),
        notice(1870, 420, 150, 190), stripes(700, 740, 1400), shadow_floor(1500, 900, 700)], seed=61)}
    pics["stack"] = svg(700, 520, "".join(rect(10 + c * 230, 10 + r * 170, 220, 160, "#9C7448", rx=6)
                                          + path(f"M{10 + c * 230},{10 + r * 170} l220,160 M{230 + c * 230},{10 + r * 170} l-220,160", stroke="#6E5030", sw=10)
                                          for r in range(3) for c in range(3) if not (r == 0 and c == 2)))
    pics["crate"] = crate(150, 120, "#C9A070")
    return pics


def room62():
    pics = {"background": bg(SLATE, SLATE_LINE, "#5E646C", "#4A5058", [
        lamp(700, 240), pipe(0, 140, 2400, 140), rect(1500, 200, 560, 580, "#3A4048", rx=10),
        path("M1780,200 V780", sw=8, stroke="#22262C"), stripes(1500, 740, 560),
        notice(420, 330, 200, 250), notice(680, 380, 150, 180, "#E8D8B0"), drums(880, 780, ("#4F6E7A",)),
        shadow_floor(1200, 900, 800)], seed=62)}
    pics["panel_empty"] = svg(240, 320, rect(20, 20, 200, 280, "#7A848E", rx=12) + rect(60, 80, 120, 120, "#2A2E34", rx=8))
    pics["panel_full"] = svg(240, 320, rect(20, 20, 200, 280, "#7A848E", rx=12) + rect(60, 80, 120, 120, "#B0A080", rx=8)
                             + circle(90, 240, 14, "#8FE07A") + circle(150, 240, 14, "#F2B93B"))
    pics["lift_open"] = svg(560, 580, rect(0, 0, 560, 580, "#FFE9A8", stroke=None, extra=' opacity="0.35"') + rect(0, 0, 560, 580, "none", sw=8))
    return pics


def room63():
    cart = (rect(40, 120, 420, 160, "#C0503A", rx=24) + rect(90, 40, 200, 100, "#F2E3C8", rx=14) + circle(120, 300, 46, "#3A2A22")
            + circle(380, 300, 46, "#3A2A22") + circle(120, 300, 16, "#999999", stroke=None) + circle(380, 300, 16, "#999999", stroke=None))
    pics = {"background": bg(RUST, RUST_LINE, "#6A5A4C", "#544638", [
        lamp(1200, 240), pipe(0, 120, 2400, 120), doorway(1800, 320, 260, 460, "#2A201C"),
        path("M200,780 L420,60 M360,780 L560,60", sw=10, stroke="#5E4226"), tool_board(620, 300), tyres(1560, 780),
        drums(100, 780, ("#A02A24",)), notice(1000, 360, 150, 190), stripes(1780, 740, 300), shadow_floor(900, 920, 700)], seed=63)}
    pics["cart"] = svg(500, 360, cart)
    pics["hook"] = svg(120, 160, path("M60,0 V80 Q60,120 30,110", sw=10, stroke="#777777"))
    pics["key"] = svg(90, 90, circle(30, 30, 20, "none", stroke=BRASS, sw=10) + path("M44,44 L80,80 M66,66 L76,56", sw=10, stroke=BRASS))
    pics["crate"] = crate(150, 120, "#C9A070")
    return pics


def room64():
    bars = lambda x: rect(x, 200, 360, 500, "none", rx=10, sw=0) + "".join(path(f"M{x + i * 45},210 V700", sw=8, stroke="#55585C") for i in range(9)) + \
        path(f"M{x},210 H{x + 360} M{x},700 H{x + 360}", sw=12, stroke="#44474A")
    pics = {"background": bg(SLATE, SLATE_LINE, "#5A5E62", "#46494C", [
        lamp(1200, 220), bars(300), bars(900), bars(1500), light_shaft(1000, 200, 0.08), notice(720, 300, 130, 170),
        notice(1320, 280, 130, 170, "#E8D8B0"), pipe(0, 110, 2400, 110), gauge(2020, 110, 40),
        "".join(ellipse(480 + i * 600, 740, 120, 18, "#D8B86A", extra=' opacity="0.6"') for i in range(3)), shadow_floor(1200, 900, 900)], seed=64)}
    pics["photo"] = photo_half(True)
    pics["straw"] = svg(300, 80, ellipse(150, 50, 140, 26, "#D8B86A", stroke=INK, sw=3) + "".join(path(f"M{x},40 l30,-20", sw=3, stroke="#B8984A") for x in range(30, 280, 30)))
    return pics


def room65():
    pics = {"background": bg(TEAL, TEAL_LINE, "#4E5E5A", "#3E4C48", [
        path("M600,0 V780 M1800,0 V780", sw=20, stroke="#3A2A22"), "".join(path(f"M600,{y} H1800", sw=8, stroke="#55463A") for y in range(60, 780, 120)),
        light_shaft(1100, 200, 0.16), rect(1000, 0, 400, 120, "#FFE9A8", stroke=None, extra=' opacity="0.4"'), lamp(300, 280), lamp(2100, 280),
        stripes(600, 740, 1200), notice(1960, 420, 150, 190), pipe(420, 150, 420, 780, "#B98A4A", 26), gauge(420, 520, 40)],
        seed=65)}
    pics["hatch"] = svg(400, 140, rect(10, 10, 380, 120, "#8A6234", rx=10) + circle(200, 70, 34, "none", stroke=BRASS, sw=10))
    pics["cart"] = room63()["cart"]
    return pics


def room66():
    """The roost: the backdrop follows the camera; a wall tile repeats up the tower."""
    sky = ("<defs><linearGradient id='s' x1='0' y1='0' x2='0' y2='1400' gradientUnits='userSpaceOnUse'>"
           "<stop offset='0' stop-color='#2E3F5C'/><stop offset='1' stop-color='#7A5A6A'/></linearGradient></defs>"
           + rect(0, 0, 2400, 1400, "url(#s)", stroke=None))
    stars = "".join(circle(x, y, 4, "#FFF4D0", stroke=None, extra=' opacity="0.7"') for x, y in ((200, 120), (640, 300), (1100, 90), (1500, 260), (1900, 140), (2250, 380)))
    tower = rect(300, 0, 1800, 1400, "#4A4E5C", stroke=None) + "".join(path(f"M300,{y} H2100", sw=4, stroke="#3A3E4A") for y in range(0, 1400, 100))
    tower += path("M300,0 V1400 M2100,0 V1400", sw=16, stroke="#2A2E38")
    pics = {"backdrop": svg(2400, 1400, sky + stars + tower + porthole(700, 500, 80, "#8FB5C8") + porthole(1700, 900, 80, "#8FB5C8"))}
    pics["girder"] = svg(400, 60, rect(4, 4, 392, 52, "#9C6A3A", rx=6) + "".join(path(f"M{x},8 l30,44 l30,-44", sw=5, stroke="#6A4424") for x in range(10, 380, 60)))
    pics["floor"] = svg(1800, 600, rect(0, 0, 1800, 600, "#3A3036", stroke=None) + rect(0, 0, 1800, 60, "#5E4A3A", stroke=None)
                        + "".join(rect(x + (60 if (y // 90) % 2 else 0), y, 200, 80, "#463A40", rx=8, stroke="#2E262A", sw=4)
                                  for y in range(80, 600, 90) for x in range(-60, 1800, 220))
                        + path("M0,4 H1800", sw=8))
    pics["oilcan"] = svg(60, 70, rect(8, 18, 44, 48, "#3F7A5A", rx=6) + rect(22, 4, 16, 16, "#C9A070", rx=3) + path("M16,36 h28", stroke="#FFFFFF", sw=4, extra=' opacity="0.5"'))
    body = (rect(20, 40, 100, 70, "#D4823A", rx=14) + circle(50, 75, 14, "#FFF4D0", sw=3) + circle(50, 75, 5, INK, stroke=None)
            + rect(30, 10, 80, 36, "#8FC1D0", rx=10) + path("M60,14 q8,-10 16,0", stroke=INK, sw=3))
    legs = lambda a: path(f"M45,108 L{40 - a},148 M95,108 L{100 + a},148", sw=10, stroke="#5E4A3A")
    pics["machine_stand"] = svg(140, 320, legs(0) + body)
    pics["machine_walk1"] = svg(140, 320, legs(10) + body)
    pics["machine_walk2"] = svg(140, 320, legs(-8) + body)
    pics["machine_jump"] = svg(140, 320, path("M45,108 L35,128 M95,108 L105,128", sw=10, stroke="#5E4A3A") + body)
    pics["arm_can"] = svg(80, 90, path("M10,70 L40,30", sw=10, stroke="#5E4A3A") + rect(28, 4, 40, 44, "#3F7A5A", rx=6))
    pics["heart"] = svg(60, 56, path("M30,50 C-10,24 6,-4 30,14 C54,-4 70,24 30,50 Z", fill="#E0504A", sw=4))
    pics["boss_pip"] = svg(50, 50, circle(25, 25, 18, "#6A4C8A", sw=4) + circle(20, 20, 5, "#FFFFFF", stroke=None, extra=' opacity="0.6"'))
    wing = lambda flip: path("M0,60 Q-120,0 -200,40 Q-140,70 -180,110 Q-100,100 0,100 Z" if not flip else
                             "M0,60 Q120,0 200,40 Q140,70 180,110 Q100,100 0,100 Z", fill="#2E3440", sw=5)
    magpie = (f"<g transform='translate(260,40)'>{wing(False)}{wing(True)}</g>" + ellipse(260, 130, 120, 80, "#1E2430", stroke=INK, sw=5)
              + ellipse(260, 150, 70, 46, "#F2F2F2", stroke=None) + circle(330, 90, 44, "#1E2430", sw=5) + circle(345, 82, 12, "#F2B93B", sw=3)
              + path("M370,96 L420,104 L372,112 Z", fill="#C99B4E", sw=4) + rect(190, 200, 30, 40, "#6B6F78", rx=6) + rect(300, 200, 30, 40, "#6B6F78", rx=6)
              + "".join(circle(x, 130, 6, "#8A8F94", stroke=None) for x in (190, 230, 270, 310)))
    pics["magpie"] = svg(520, 260, magpie)
    pics["above"] = svg(90, 80, path("M45,6 L84,50 H60 V74 H30 V50 H6 Z", fill="#F2B93B", sw=5)
                        + circle(45, 40, 8, "#1E2430", stroke=None))
    pics["shot"] = svg(40, 40, circle(20, 20, 14, "#F2703A", sw=3) + circle(16, 16, 5, "#FFE0A0", stroke=None))
    pics["burst"] = svg(120, 120, "".join(path(f"M60,60 L{60 + 50 * c:.0f},{60 + 50 * s:.0f}", sw=12, stroke="#F2B93B")
                                          for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, -0.7), (0.7, -0.7), (-0.7, 0.7)))
                         + circle(60, 60, 26, "#F2703A", stroke=None))
    pics["flame"] = svg(60, 80, path("M30,76 C0,60 10,30 30,4 C50,30 60,60 30,76 Z", fill="#F2703A", sw=3) + path("M30,70 C18,60 22,44 30,30 C38,44 42,60 30,70 Z", fill="#FFD060", stroke=None))
    pics["muzzle"] = svg(50, 50, circle(25, 25, 20, "#FFE0A0", stroke=None, extra=' opacity="0.85"'))
    pics["wreck"] = svg(160, 120, rect(20, 50, 110, 60, "#7A5A3A", rx=10) + path("M30,40 l20,-30 M90,44 l30,-24", sw=8, stroke="#5E4A3A")
                        + circle(60, 30, 14, "#777777", stroke=None, extra=' opacity="0.6"') + circle(110, 20, 18, "#888888", stroke=None, extra=' opacity="0.5"'))
    btn = lambda sym: svg(160, 160, circle(80, 80, 72, "#F7E3C3", sw=6, extra=' fill-opacity="0.8"') + sym)
    pics["btn_left"] = btn(path("M100,40 L50,80 L100,120 Z", fill=INK, sw=4))
    pics["btn_right"] = btn(path("M60,40 L110,80 L60,120 Z", fill=INK, sw=4))
    pics["btn_jump"] = btn(path("M40,100 L80,50 L120,100 Z", fill=INK, sw=4))
    pics["btn_fire"] = btn(rect(58, 52, 44, 56, "#3F7A5A", rx=6) + path("M80,40 V20", sw=8))
    return pics


def room67():
    sky = ("<defs><linearGradient id='s' x1='0' y1='0' x2='0' y2='800' gradientUnits='userSpaceOnUse'>"
           "<stop offset='0' stop-color='#F2B8A0'/><stop offset='1' stop-color='#F7E3C3'/></linearGradient></defs>")
    body = (sky + rect(0, 0, 2400, 800, "url(#s)", stroke=None) + ellipse(1900, 620, 160, 160, "#FFE9A8", extra=' opacity="0.8"')
            + rect(0, 600, 2400, 200, "#6FA3B8", stroke=None) + path("M0,600 H2400", stroke="#D6F0F2", sw=4)
            + "".join(ellipse(x, 200 + (x % 300) / 3, 140, 40, "#FFF4E8", extra=' opacity="0.8"') for x in (300, 1000, 1600))
            + rect(0, 780, 2400, 620, "#7A6A5C", stroke=None) + path("M0,780 H2400", sw=5)
            + "".join(path(f"M{x},780 L{1200 + (x - 1200) * 1.8:g},1400", stroke="#5E5044", sw=3, extra=' opacity="0.5"') for x in range(0, 2400, 200))
            + ellipse(300, 840, 360, 90, "#8A6A3A", stroke=INK, sw=4) + "".join(path(f"M{x},820 l60,-30", stroke="#6A4A2A", sw=6) for x in range(20, 600, 50)))
    pics = {"background": svg(2400, 1400, body + vignette())}
    cage = lambda: "".join(path(f"M{x},30 V300", sw=8, stroke="#55585C") for x in range(20, 300, 40)) + path("M10,30 H300 M10,300 H300", sw=12, stroke="#44474A")
    pics["cage"] = svg(320, 320, cage() + rect(130, 150, 50, 50, BRASS, rx=8))
    pics["cage_open"] = svg(320, 320, path("M10,300 H300", sw=12, stroke="#44474A") + "".join(path(f"M{x},300 V280", sw=8, stroke="#55585C") for x in range(20, 300, 40)))
    people = ("".join(circle(60 + i * 90, 110, 34, c, sw=4) + rect(30 + i * 90, 140, 60, 90, c, rx=20)
                      + circle(50 + i * 90, 104, 5, INK, stroke=None) + circle(70 + i * 90, 104, 5, INK, stroke=None)
                      + path(f"M{40 + i * 90},84 l8,-28 l10,24 M{80 + i * 90},84 l-8,-28 l-10,24", fill=c, sw=3)
                      for i, c in enumerate(("#E0A45E", "#9A8A7A", "#F2E3C8"))))
    pics["family"] = svg(300, 240, people)
    pics["inventor"] = svg(160, 300, circle(80, 70, 40, "#F2D0B0", sw=4) + path("M40,60 Q80,0 120,60", fill="#D8D8D8", sw=4)
                           + circle(66, 70, 10, "none", sw=3) + circle(94, 70, 10, "none", sw=3) + rect(36, 110, 88, 160, "#5A7FA0", rx=24)
                           + rect(50, 270, 20, 26, INK, stroke=None) + rect(90, 270, 20, 26, INK, stroke=None))
    pics["plane"] = svg(620, 300, path("M40,170 Q60,110 200,110 H520 Q600,130 590,180 Q560,220 480,220 H120 Q40,220 40,170 Z", fill="#E06070", sw=5)
                        + rect(240, 120, 120, 40, "#FFF4E0", rx=8) + path("M260,160 L180,270 L360,170 Z", fill="#F2C04A", sw=5)
                        + path("M80,150 L20,60 L130,130 Z", fill="#F2C04A", sw=5) + circle(590, 170, 16, "#C0C0C0") + path("M590,110 V230", sw=10, stroke="#8A6234"))
    return pics


def room68():
    sky = ("<defs><linearGradient id='s' x1='0' y1='0' x2='0' y2='1400' gradientUnits='userSpaceOnUse'>"
           "<stop offset='0' stop-color='#F6C8A8'/><stop offset='0.6' stop-color='#F9E4C6'/><stop offset='1' stop-color='#CFE3E6'/></linearGradient></defs>")
    hills = path("M0,1100 Q400,960 800,1060 T1600,1040 T2400,1000 V1400 H0 Z", fill="#9CC08A", sw=4) + path("M0,1220 Q600,1120 1200,1200 T2400,1180 V1400 H0 Z", fill="#7FA872", sw=4)
    house = rect(1500, 980, 240, 180, "#F2E3C8") + path("M1480,990 L1620,880 L1760,990 Z", fill="#C0503A", sw=4) + rect(1590, 1060, 60, 100, "#8A5A3A")
    body = sky + rect(0, 0, 2400, 1400, "url(#s)", stroke=None) + "".join(ellipse(x, y, 160, 44, "#FFFFFF", extra=' opacity="0.7"') for x, y in ((300, 260), (1300, 180), (2000, 340))) + hills + house
    pics = {"background": svg(2400, 1400, body)}
    pics["plane"] = room67()["plane"]
    return pics
