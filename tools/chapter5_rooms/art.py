"""Chapter five's pictures as SVG text, in the style of the landed rooms:
flat fills, a dark brown outline, soft highlights and shadows. Pictures are
100 pixels to the world unit; backgrounds are 24 x 14 units."""
import random

INK = "#4A2F27"


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=4, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{rx:g}" fill="{fill}"{s}{extra}/>'


def circle(x, y, r, fill, stroke=INK, sw=4, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{fill}"{s}{extra}/>'


def path(d, fill="none", stroke=INK, sw=4, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def ellipse(x, y, rx, ry, fill, stroke=None, sw=4, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{s}{extra}/>'


# ---- backgrounds -----------------------------------------------------------------

def stone_wall(color, line, top=0, bottom=780, seed=1):
    rnd = random.Random(seed)
    out = [rect(0, top, 2400, bottom - top, color, stroke=None)]
    y, row = top, 0
    while y < bottom:
        h = 90
        off = 0 if row % 2 == 0 else 110
        x = -off
        while x < 2400:
            w = 220
            shade = rnd.choice([0.0, 0.05, 0.1])
            out.append(rect(x + 4, y + 4, w - 8, h - 8, "#000000", rx=10, stroke=None, extra=f' opacity="{shade:g}"'))
            out.append(path(f"M{x + 14},{y + 12} H{x + w - 40}", stroke="#FFFFFF", sw=4, extra=' opacity="0.12"'))
            x += w
        out.append(path(f"M0,{y + h} H2400", stroke=line, sw=5))
        y += h
        row += 1
    return "".join(out)


def floor(color, line, top=780, planks=True):
    out = [rect(0, top, 2400, 1400 - top, color, stroke=None), path(f"M0,{top} H2400", sw=5)]
    if planks:
        for i in range(1, 7):
            y = top + i * (1400 - top) / 7 * (0.6 + i * 0.08)
            if y < 1400:
                out.append(path(f"M0,{y:g} H2400", stroke=line, sw=4, extra=' opacity="0.6"'))
        for i in range(-6, 18):
            x0 = 1200 + i * 160
            out.append(path(f"M{x0},{top} L{1200 + (x0 - 1200) * 2.1:g},1400", stroke=line, sw=3, extra=' opacity="0.35"'))
    return "".join(out)


def pipe(x1, y1, x2, y2, color="#B98A4A", w=34):
    return (path(f"M{x1},{y1} L{x2},{y2}", stroke=INK, sw=w + 8) + path(f"M{x1},{y1} L{x2},{y2}", stroke=color, sw=w)
            + path(f"M{x1},{y1} L{x2},{y2}", stroke="#F1D39A", sw=6, extra=' opacity="0.6"'))


def flange(x, y, vertical=False, color="#8A6234"):
    return rect(x - 30, y - 14, 60, 28, color, rx=6) if not vertical else rect(x - 14, y - 30, 28, 60, color, rx=6)


def porthole(x, y, r, sky="#9FC9D4"):
    return (circle(x, y, r + 18, "#8A6234") + circle(x, y, r, sky)
            + path(f"M{x - r * 0.5},{y - r * 0.2} Q{x},{y - r * 0.7} {x + r * 0.5},{y - r * 0.3}", stroke="#FFFFFF", sw=8, extra=' opacity="0.6"')
            + "".join(circle(x + (r + 9) * c, y + (r + 9) * s, 5, "#5E4226", stroke=None)
                      for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))))


def lamp(x, y, glow="#FFE9A8"):
    return (ellipse(x, y + 240, 260, 300, glow, extra=' opacity="0.18"') + path(f"M{x},0 V{y - 30}", sw=5)
            + path(f"M{x - 50},{y} Q{x},{y - 70} {x + 50},{y} Z", fill="#5E7A6E") + ellipse(x, y + 6, 22, 14, glow, stroke=INK, sw=3))


def light_shaft(x, w, opacity=0.12):
    return path(f"M{x},0 L{x + w},0 L{x + w * 2.2},1400 L{x - w * 0.6},1400 Z", fill="#FFF6D8", stroke=None, extra=f' opacity="{opacity}"')


def water(top, color="#5FA3B0", seed=3):
    rnd = random.Random(seed)
    out = [rect(0, top, 2400, 1400 - top, color, stroke=None, extra=' opacity="0.75"'),
           path(f"M0,{top} " + " ".join(f"Q{x + 60},{top - 14} {x + 120},{top}" for x in range(0, 2400, 120)), stroke="#D6F0F2", sw=6)]
    for _ in range(18):
        x, y = rnd.randrange(0, 2400), rnd.randrange(top + 40, 1380)
        out.append(path(f"M{x},{y} h{rnd.randrange(40, 120)}", stroke="#D6F0F2", sw=4, extra=' opacity="0.5"'))
    return "".join(out)


def shadow_floor(x, y, w, opacity=0.18):
    return ellipse(x, y, w, w * 0.18, "#000000", extra=f' opacity="{opacity}"')


def vignette():
    return (rect(0, 0, 2400, 120, "#000000", stroke=None, extra=' opacity="0.12"')
            + rect(0, 0, 120, 1400, "#000000", stroke=None, extra=' opacity="0.08"')
            + rect(2280, 0, 120, 1400, "#000000", stroke=None, extra=' opacity="0.08"'))


def doorway(x, y, w, h, color="#3A2C28", frame="#8A6234", arch=True):
    top = f"M{x},{y + h} V{y + w / 2} A{w / 2},{w / 2} 0 0 1 {x + w},{y + w / 2} V{y + h} Z" if arch else None
    inner = path(top, fill=color) if arch else rect(x, y, w, h, color)
    return rect(x - 22, y - 22 if not arch else y + w / 2 - 22, w + 44, h + 22 - (0 if not arch else w / 2), frame, rx=8) + inner


def gear(x, y, r, color="#C99B4E", teeth=10):
    import math
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.8
        pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    return path("M" + " L".join(pts) + " Z", fill=color) + circle(x, y, r * 0.3, "#6B4A2A")
