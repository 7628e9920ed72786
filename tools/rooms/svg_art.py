"""Small SVG drawing helpers in the house style: flat fills, a dark brown
outline, soft shadows. Room pictures are 2400 x 1400 (24 x 14 units at 100
pixels a unit), props any size, drawn around their own centre."""

INK = "#4A2F27"


def svg(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
            % (w, h, w, h, d, body))


def stroke(w=4):
    return 'stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"' % (INK, w)


def rect(x, y, w, h, fill, rx=0, line=True, opacity=None, sw=4):
    o = ' opacity="%s"' % opacity if opacity is not None else ""
    r = ' rx="%s"' % rx if rx else ""
    s = " " + stroke(sw) if line else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s%s/>' % (x, y, w, h, r, fill, s, o)


def circle(cx, cy, r, fill, line=True, opacity=None):
    o = ' opacity="%s"' % opacity if opacity is not None else ""
    s = " " + stroke() if line else ""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (cx, cy, r, fill, s, o)


def ellipse(cx, cy, rx, ry, fill, line=False, opacity=None):
    o = ' opacity="%s"' % opacity if opacity is not None else ""
    s = " " + stroke() if line else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (cx, cy, rx, ry, fill, s, o)


def path(d, fill="none", line=True, opacity=None, sw=4):
    o = ' opacity="%s"' % opacity if opacity is not None else ""
    s = " " + stroke(sw) if line else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, s, o)


def lines(pairs, color, width=4, opacity=0.6):
    return "".join('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="%d" opacity="%s"/>' % (a, b, c, d, color, width, opacity)
                   for a, b, c, d in pairs)


def sky(top, bottom, h=800):
    defs = ('<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/></linearGradient>' % (h, top, bottom))
    return defs, '<rect width="2400" height="%d" fill="url(#sky)"/>' % h


def towers(colors, base=800, seed=1):
    """Far towers of the city: tall blocks with a lit window here and there."""
    out, x, k = [], -40, seed
    while x < 2440:
        k = (k * 1103515245 + 12345) % 2147483648
        w = 120 + k % 140
        h = 300 + (k // 7) % 420
        c = colors[(k // 3) % len(colors)]
        out.append(rect(x, base - h, w, h + 10, c, line=False))
        top = base - h
        if (k // 11) % 3 == 0:
            out.append(path("M%d,%d L%d,%d L%d,%d Z" % (x, top, x + w / 2, top - 60, x + w, top), c, line=False))
        for wy in range(int(top) + 30, base - 40, 70):
            for wx in range(int(x) + 20, int(x + w) - 30, 45):
                k = (k * 1103515245 + 12345) % 2147483648
                if k % 5 == 0:
                    out.append(rect(wx, wy, 18, 26, "#FFE9A8", line=False, opacity=0.7))
        x += w + 10 + k % 40
    return "".join(out)


def floor(y, color, seam, rows=6, tiles=False):
    out = [rect(0, y, 2400, 1400 - y, color, line=False), path("M0,%d H2400" % y)]
    step = (1400 - y) / rows
    for i in range(1, rows):
        out.append('<path d="M0,%d H2400" stroke="%s" stroke-width="4" opacity="0.55"/>' % (y + i * step, seam))
    if tiles:
        for i in range(-6, 30):
            x0 = i * 110
            out.append('<path d="M%d,%d L%d,1400" stroke="%s" stroke-width="3" opacity="0.4"/>' % (1200 + (x0 - 1200) * 0.55, y, x0, seam))
    return "".join(out)


def window(x, y, w, h, glass="#BFE3EC", frame="#FBEBD2", lit=False):
    g = "#FFE9A8" if lit else glass
    return (rect(x, y, w, h, frame) + rect(x + 10, y + 10, w - 20, h - 20, g) +
            '<path d="M%d,%d V%d M%d,%d H%d" stroke="%s" stroke-width="6"/>' % (x + w / 2, y + 10, y + h - 10, x + 10, y + h / 2, x + w - 10, frame))


def shadow(cx, cy, rx, ry=None, opacity=0.22):
    return ellipse(cx, cy, rx, ry or rx * 0.22, "#2A1A14", opacity=opacity)


def bricks(x, y, w, h, color, line_color, step=46):
    out = [rect(x, y, w, h, color)]
    r = 0
    for yy in range(int(y) + step, int(y + h), step):
        out.append('<path d="M%d,%d H%d" stroke="%s" stroke-width="3" opacity="0.5"/>' % (x, yy, x + w, line_color))
        off = (r % 2) * step
        for xx in range(int(x) + off, int(x + w), step * 2):
            out.append('<path d="M%d,%d V%d" stroke="%s" stroke-width="3" opacity="0.5"/>' % (xx, yy - step, yy, line_color))
        r += 1
    return "".join(out)


def lamp(x, y, h=420, on=True):
    glow = circle(x, y - h - 20, 70, "#FFF3B0", line=False, opacity=0.35) if on else ""
    return (glow + rect(x - 8, y - h, 16, h, "#5B6770") + rect(x - 34, y - h - 50, 68, 50, "#FFE9A8" if on else "#9AA3A8", rx=12) +
            rect(x - 40, y - 16, 80, 16, "#5B6770", rx=6))


def awning(x, y, w, a="#E86F7E", b="#FBEBD2"):
    out = []
    n = int(w // 60)
    for i in range(n):
        out.append(rect(x + i * 60, y, 60, 70, a if i % 2 == 0 else b, line=False))
    out.append(path("M%d,%d H%d V%d" % (x, y, x + w, y + 70) + "".join(" Q%d,%d %d,%d" % (x + w - i * 60 - 30, y + 100, x + w - (i + 1) * 60, y + 70) for i in range(n)) + " Z"))
    return "".join(out)


def plant(x, y, s=1.0):
    return (rect(x - 40 * s, y - 70 * s, 80 * s, 70 * s, "#C9744E", rx=8) +
            circle(x - 30 * s, y - 110 * s, 45 * s, "#7BAF6A") + circle(x + 25 * s, y - 120 * s, 50 * s, "#8CC07A") +
            circle(x, y - 160 * s, 45 * s, "#7BAF6A"))


def crate(x, y, s=1.0, color="#C89B6A"):
    w = 120 * s
    return (rect(x, y - w, w, w, color) + path("M%d,%d L%d,%d M%d,%d L%d,%d" % (x, y - w, x + w, y, x + w, y - w, x, y), opacity=0.6))


def text_plate(x, y, w, h, color="#FBEBD2", marks=3):
    out = [rect(x, y, w, h, color, rx=10)]
    for i in range(marks):
        out.append('<path d="M%d,%d H%d" stroke="%s" stroke-width="6" opacity="0.7"/>' % (x + 20, y + 22 + i * 18, x + w - 20 - (i % 2) * 30, INK))
    return "".join(out)
