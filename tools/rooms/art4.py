"""Furnishings for chapter four's rooms, drawn with svg_art's pieces: wall
textures, lights and their pools, windows onto the towers, wall props.
Coordinates are the room picture's pixels (2400 x 1400, the camera sees
x 310..2090 and y 200..1200)."""
import svg_art as A


def light_pool(cx, cy, rx, color="#FFF3B0", opacity=0.22):
    """The warm patch a lamp throws on the floor."""
    return A.ellipse(cx, cy, rx, rx * 0.2, color, opacity=opacity)


def ceiling_lamp(x, y_top, drop=120, color="#FFE9A8", shade="#5B6770", floor_y=780):
    """A hanging lamp and its cone of light (the pool on the floor is light_pool's)."""
    cone = A.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (x - 40, y_top + drop + 30, x + 40, y_top + drop + 30, x + 220, floor_y,
                                                     x - 220, floor_y), "#FFF3B0", line=False, opacity=0.12)
    return (cone + A.path("M%d,%d V%d" % (x, y_top, y_top + drop)) +
            A.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (x - 20, y_top + drop, x + 20, y_top + drop, x + 50, y_top + drop + 34,
                                                      x - 50, y_top + drop + 34), shade) +
            A.ellipse(x, y_top + drop + 36, 28, 9, color, line=True))


def panels(x, y, w, h, color, line, step=160, inset=18):
    """Wainscot: a rail and framed panels along the lower wall."""
    out = [A.rect(x, y, w, h, color), A.rect(x, y - 14, w, 18, line)]
    for px in range(int(x), int(x + w), step):
        out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="none" stroke="%s" stroke-width="4" opacity="0.6"/>'
                   % (px + inset, y + inset, step - 2 * inset, h - 2 * inset, line))
    return "".join(out)


def stripes(x, y, w, h, color, step=60, opacity=0.25, width=14):
    """Wallpaper stripes."""
    return "".join('<path d="M%d,%d V%d" stroke="%s" stroke-width="%d" opacity="%s"/>' % (px, y, y + h, color, width, opacity)
                   for px in range(int(x) + step // 2, int(x + w), step))


def tiles(x, y, w, h, color, line, step=60):
    """Square wall tiles."""
    out = [A.rect(x, y, w, h, color, line=False)]
    out += ['<path d="M%d,%d H%d" stroke="%s" stroke-width="3" opacity="0.5"/>' % (x, yy, x + w, line) for yy in range(int(y) + step, int(y + h), step)]
    out += ['<path d="M%d,%d V%d" stroke="%s" stroke-width="3" opacity="0.5"/>' % (xx, y, y + h, line) for xx in range(int(x) + step, int(x + w), step)]
    return "".join(out)


def rivets(x0, x1, y, step=70, color="#C3CDD4"):
    return "".join(A.circle(x, y, 6, color, line=False) for x in range(int(x0), int(x1), step))


def pipe(x0, x1, y, color="#9BB0BE", r=18, brackets=240):
    """A pipe along the wall with its brackets."""
    out = [A.rect(x0, y - r, x1 - x0, 2 * r, color, rx=r),
           '<path d="M%d,%d H%d" stroke="#FFFFFF" stroke-width="5" opacity="0.35"/>' % (x0 + 10, y - r / 2, x1 - 10)]
    out += [A.rect(bx - 10, y - r - 8, 20, 2 * r + 16, "#5B6770", rx=4) for bx in range(int(x0) + 60, int(x1), brackets)]
    return "".join(out)


def tower_view(x, y, w, h, seed, sky=("#9ED3E6", "#F6E6C8"), dusk=False):
    """A window onto the city: sky, far towers, a cloud, inside its own frame."""
    top, bottom = sky
    out = [A.rect(x, y, w, h, bottom, line=False), A.rect(x, y, w, h * 0.55, top, line=False)]
    k, bx = seed, x + 8
    while bx < x + w - 20:
        k = (k * 1103515245 + 12345) % 2147483648
        bw = min(40 + k % 70, x + w - 8 - bx)
        bh = h * (0.25 + (k // 13) % 50 / 100.0)
        out.append(A.rect(bx, y + h - bh, bw, bh, "#9BB0BE" if k % 3 else "#B7C4CE", line=False))
        for wy in range(int(y + h - bh) + 14, int(y + h) - 10, 30):
            if (k + wy) % 4 == 0:
                out.append(A.rect(bx + bw / 3, wy, bw / 3, 12, "#FFE9A8", line=False, opacity=0.8))
        bx += bw + 6
    cx = x + w * (0.2 + (seed % 5) / 10.0)
    out.append(A.ellipse(cx, y + h * 0.2, 50, 16, "#FFFFFF", opacity=0.8) + A.ellipse(cx + 40, y + h * 0.17, 36, 14, "#FFFFFF", opacity=0.8))
    if dusk:
        out.append(A.rect(x, y, w, h, "#6B5A78", line=False, opacity=0.25))
    out.append(A.path("M%d,%d L%d,%d L%d,%d Z" % (x + 20, y + h - 20, x + w * 0.35, y + 20, x + w * 0.45, y + 20), "#FFFFFF", line=False, opacity=0.18))
    out.append(A.rect(x - 14, y - 14, w + 28, h + 28, "none", sw=4) + '<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#FBEBD2" stroke-width="14"/>'
               % (x - 7, y - 7, w + 14, h + 14) + A.rect(x - 30, y + h + 8, w + 60, 24, "#FBEBD2", rx=6))
    return "".join(out)


def frame_picture(x, y, w, h, inner, frame="#B0744E"):
    """A framed picture; `inner` is drawn in a box at the origin of size w x h."""
    return (A.shadow(x + w / 2, y + h + 26, w * 0.4, 10, opacity=0.12) + A.rect(x - 14, y - 14, w + 28, h + 28, frame, rx=6) +
            '<g transform="translate(%d %d)">%s</g>' % (x, y, inner) + A.rect(x, y, w, h, "none"))


def poster(x, y, w, h, color, marks=3, tilt=0):
    """A pinned sheet with a few lines of writing."""
    body = A.rect(0, 0, w, h, color) + A.circle(w / 2, 10, 7, "#E86F7E")
    body += "".join('<path d="M%d,%d H%d" stroke="%s" stroke-width="5" opacity="0.55"/>' % (14, h * 0.45 + i * 16, w - 14 - (i % 2) * 20, A.INK)
                    for i in range(marks))
    return '<g transform="translate(%d %d) rotate(%d)">%s</g>' % (x, y, tilt, body)


def shelf(x, y, w, things):
    """A wall shelf on two brackets with (offset, width, height, colour) boxes on it."""
    out = [A.path("M%d,%d L%d,%d M%d,%d L%d,%d" % (x + 30, y, x + 30, y + 50, x + w - 30, y, x + w - 30, y + 50), sw=8),
           A.rect(x, y - 18, w, 18, "#B0744E")]
    out += [A.rect(x + dx, y - 18 - th, tw, th, c, rx=6) for dx, tw, th, c in things]
    return "".join(out)


def runner(cx, floor_y, top_w, bottom_w, color, edge):
    """A carpet running away from the camera along the floor."""
    return (A.path("M%d,%d L%d,%d L%d,1400 L%d,1400 Z" % (cx - top_w / 2, floor_y, cx + top_w / 2, floor_y, cx + bottom_w / 2, cx - bottom_w / 2),
                   color) +
            A.path("M%d,%d L%d,1400 M%d,%d L%d,1400" % (cx - top_w / 2 + 24, floor_y, cx - bottom_w / 2 + 50, cx + top_w / 2 - 24, floor_y,
                                                      cx + bottom_w / 2 - 50), line=False) +
            '<path d="M%d,%d L%d,1400 M%d,%d L%d,1400" stroke="%s" stroke-width="8" opacity="0.8"/>'
            % (cx - top_w / 2 + 24, floor_y, cx - bottom_w / 2 + 50, cx + top_w / 2 - 24, floor_y, cx + bottom_w / 2 - 50, edge))


def sconce(x, y, color="#FFE9A8"):
    """A wall lamp with its glow on the wall."""
    return (A.circle(x, y, 90, "#FFF3B0", line=False, opacity=0.25) + A.rect(x - 10, y + 10, 20, 40, "#D9A441", rx=4) +
            A.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (x - 26, y - 30, x + 26, y - 30, x + 16, y + 12, x - 16, y + 12), color))


def screen(x, y, w, h, glow="#7BD389", trace=True):
    """A console screen with a wave on it."""
    out = A.rect(x, y, w, h, "#2F3A40", rx=10) + A.rect(x + 10, y + 10, w - 20, h - 20, "#1E2A30", rx=6, line=False)
    if trace:
        out += '<path d="M%d,%d Q%d,%d %d,%d T%d,%d T%d,%d" fill="none" stroke="%s" stroke-width="4"/>' % (
            x + 16, y + h / 2, x + w * 0.25, y + h * 0.2, x + w * 0.4, y + h / 2, x + w * 0.7, y + h / 2, x + w - 16, y + h / 2, glow)
    return out + A.rect(x + 10, y + 10, w - 20, h - 20, glow, rx=6, line=False, opacity=0.12)


def knobs(x, y, n, step=44, colors=("#E86F7E", "#FFD23F", "#7BD389")):
    return "".join(A.circle(x + i * step, y, 12, colors[i % len(colors)]) for i in range(n))
