#!/usr/bin/env python3
"""Writes the scene files and the room art of chapter two
(the inventor's hill, scenes 13 to 25) from rooms2.py. Run from the project
folder; the output is committed, so the build needs no Python:

    python3 tools/chapter_rooms/make_chapter2_rooms.py
"""
import os
import random

from rooms2 import ROOMS

ASSETS = "assets"
INK = "#4A2F27"
S = 'stroke="#4A2F27" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'

# Each room kind's colours: wall or sky top, wall bottom, floor, accent, trim.
THEMES = {name: tuple(colours) for name, *colours in (row.split() for row in """
meadow      #9FD3E6 #E4F3EC #8DBF6A #F3C969 #5E8F45
workshop    #6F7D8C #9AA6B2 #9C7353 #E7B75F #4E5A66
shed        #A7825C #C9A57A #7E5F43 #D9B77E #6B4B32
games       #5B4A7A #7D6AA0 #3E3550 #F08CB0 #2F2740
loft        #B38B5E #D2AE7F #8A6646 #F2D9A6 #6B4B32
orchard     #A9D8E8 #E9F4E4 #93C26E #E86A58 #4F7D3B
pond        #A4D2EC #E6F1F4 #8DBF6A #6FB6D6 #4F7D3B
boathouse   #7E6A58 #A18B76 #6E8FA6 #D9B77E #4E3C30
pump        #6C7A74 #93A29A #5E6A65 #C9D3CC #3E4A45
cliff       #8FC4E8 #DDEEF6 #A79A86 #4C8DB8 #6E6252
vault       #5E5A66 #827D8C #4A4652 #C9A85E #34313A
vault_inner #4E4A58 #6E6A7A #3A3742 #D8B868 #2A2830
lighthouse  #C9C1B2 #E6DFD2 #8E8272 #F3D36A #6E6252
""".strip().splitlines())}


def svg(w, h, body, vb=None):
    vb = vb or f"0 0 {w} {h}"
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">{body}</svg>\n'


def decor(theme, rnd):
    """What each kind of room has on its walls and in its distance."""
    d = ""
    if theme in ("meadow", "orchard", "pond", "cliff"):
        # a far town, a fence, flowers in the grass
        if theme != "cliff":
            for i in range(9):
                x = 140 + i * 250 + rnd.randint(-40, 40)
                h = rnd.randint(60, 120)
                d += (f'<rect x="{x}" y="{690 - h}" width="70" height="{h}" fill="#C9B8A6" opacity="0.6"/>'
                      f'<path d="M{x - 6},{690 - h} L{x + 35},{650 - h} L{x + 76},{690 - h} Z" fill="#B07A63" opacity="0.6"/>')
            for x in range(0, 2400, 60):
                d += f'<rect x="{x}" y="800" width="14" height="90" rx="4" fill="#E8D2B0" {S}/>'
            d += f'<path d="M0,820 H2400 M0,860 H2400" stroke="#E8D2B0" stroke-width="10"/><path d="M0,820 H2400 M0,860 H2400" stroke="#4A2F27" stroke-width="2" opacity="0.4"/>'
        else:
            d += ''.join(f'<path d="M{x},{760} l60,-40 l50,30 l40,-20 l60,30 Z" fill="#8E8272" {S}/>' for x in range(100, 2400, 520))
            d += '<circle cx="2050" cy="170" r="70" fill="#FFF1A0" opacity="0.8"/>'
    elif theme in ("workshop", "shed", "loft", "boathouse", "pump", "games"):
        # shelves with jars, a pegboard of tools, a hanging lamp, pipes
        d += f'<rect x="900" y="140" width="560" height="300" rx="10" fill="#C9A57A" {S}/>'
        d += ''.join(f'<circle cx="{930 + 40 * i}" cy="{170 + 40 * j}" r="5" fill="#7E5F43"/>' for i in range(13) for j in range(7))
        d += (f'<path d="M980,200 v120 M1040,190 l30,110 M1120,210 h80 v30 h-80 Z M1260,200 v140 M1330,220 c30,0 30,60 0,60" {S} fill="none"/>'
              f'<rect x="1240" y="330" width="40" height="26" fill="#8A94A0" {S}/>')
        d += f'<path d="M1200,0 V90" {S}/><path d="M1150,90 H1250 L1220,130 H1180 Z" fill="#F3C969" {S}/>'
        d += '<path d="M1120,130 L940,880 H1460 L1280,130 Z" fill="#FFF6D8" opacity="0.12"/>'
        for y in (520, 640):
            d += f'<rect x="1700" y="{y}" width="420" height="16" fill="#8A5A3C" {S}/>'
            d += ''.join(f'<rect x="{1720 + 70 * i}" y="{y - 60}" width="44" height="60" rx="8" fill="{c}" {S}/>'
                         for i, c in enumerate(("#BFE2DC", "#F3C969", "#E86A58", "#9DB3AA", "#C7765A")))
        d += f'<path d="M0,100 H2400" stroke="#6E7A86" stroke-width="18"/><path d="M0,100 H2400" {S} opacity="0.5"/>'
        if theme == "games":
            d += ''.join(f'<circle cx="{200 + 180 * i}" cy="80" r="14" fill="{("#F08CB0", "#F3C969", "#8FD0F0")[i % 3]}"/>' for i in range(12))
        if theme == "boathouse":
            d += '<path d="M0,880 H2400 V960 H0 Z" fill="#4C8DB8" opacity="0.6"/>'
            d += ''.join(f'<path d="M{x},{300} l40,120 l40,-120 l40,120" stroke="#D9B77E" stroke-width="4" fill="none"/>' for x in range(200, 800, 160))
    elif theme in ("vault", "vault_inner", "lighthouse"):
        # stone courses and arches
        for row, y in enumerate(range(40, 880, 70)):
            off = 60 if row % 2 else 0
            d += ''.join(f'<rect x="{x + off}" y="{y}" width="116" height="62" rx="6" fill="#000000" opacity="0.06"/>' for x in range(-60, 2400, 120))
        d += f'<path d="M700,880 V420 A500,300 0 0 1 1700,420 V880" fill="none" stroke="#4A2F27" stroke-width="10" opacity="0.3"/>'
        if theme == "lighthouse":
            d += f'<circle cx="600" cy="300" r="90" fill="#BFE2DC" {S}/><path d="M510,300 H690 M600,210 V390" stroke="#8A5A3C" stroke-width="8"/>'
    return d


def background(room):
    top, bottom, floor, accent, trim = THEMES[room["theme"]]
    rnd = random.Random(room["id"])
    b = (f'<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="900">'
         f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient>'
         f'<linearGradient id="f" gradientUnits="userSpaceOnUse" x1="0" y1="880" x2="0" y2="1400">'
         f'<stop offset="0%" stop-color="{floor}"/><stop offset="100%" stop-color="{trim}"/></linearGradient></defs>'
         f'<rect width="2400" height="900" fill="url(#g)"/>')
    if room.get("sky"):
        for _ in range(3):
            x, y = rnd.randint(200, 2200), rnd.randint(80, 260)
            b += f'<g opacity="0.9" fill="#FFF8EC"><circle cx="{x}" cy="{y}" r="46"/><circle cx="{x+50}" cy="{y-16}" r="58"/><circle cx="{x+104}" cy="{y}" r="44"/></g>'
        b += f'<path d="M0,700 Q400,560 800,660 T1600,640 T2400,620 V900 H0 Z" fill="{trim}" opacity="0.55"/>'
        b += f'<path d="M0,780 Q500,680 1100,760 T2400,720 V900 H0 Z" fill="{floor}" opacity="0.8"/>'
        if room["theme"] in ("cliff", "pond"):
            b += f'<rect y="760" width="2400" height="140" fill="{accent}" opacity="0.7"/>'
            b += ''.join(f'<path d="M{x},{800+rnd.randint(0,60)} q30,-14 60,0" stroke="#FFFFFF" stroke-width="4" fill="none" opacity="0.7"/>' for x in range(80, 2400, 220))
    else:
        # walls: planks or panels, a window or two with light falling in
        for x in range(0, 2400, 160):
            b += f'<rect x="{x}" y="0" width="160" height="900" fill="{top}" opacity="{0.08 + (x // 160) % 2 * 0.08}"/>'
        b += wainscot(trim, accent)
        for wx in (rnd.randint(300, 700), rnd.randint(1500, 1900)):
            b += (f'<rect x="{wx}" y="180" width="260" height="300" rx="12" fill="#FFF4E0" {S}/>'
                  f'<rect x="{wx+16}" y="196" width="228" height="268" rx="6" fill="#BFE2DC" {S}/>'
                  f'<path d="M{wx+130},196 V464 M{wx+16},330 H{wx+244}" stroke="#8A5A3C" stroke-width="6"/>'
                  f'<path d="M{wx},480 L{wx-120},880 L{wx+380},880 L{wx+260},480 Z" fill="#FFF6D8" opacity="0.18"/>')
        # Boxes and tins standing on the rail's ledge, lit from above.
        for _ in range(4):
            x = rnd.randint(100, 2200)
            rnd.randint(560, 700)  # the old height draw, so that later picks stay as they were
            w, h = rnd.randint(60, 140), rnd.randint(40, 90)
            b += (f'<rect x="{x}" y="{590 - h}" width="{w}" height="{h}" rx="8" fill="{accent}" {S}/>'
                  f'<rect x="{x + 4}" y="{594 - h}" width="{w - 8}" height="{h * 0.3:.0f}" rx="6" fill="#FFFFFF" opacity="0.25"/>'
                  f'<ellipse cx="{x + w / 2:.0f}" cy="598" rx="{w * 0.55:.0f}" ry="8" fill="#000000" opacity="0.18"/>')
    b += decor(room["theme"], rnd)
    b += f'<rect y="880" width="2400" height="520" fill="url(#f)"/>'
    b += grass(rnd) if room.get("sky") else planks(rnd)
    b += '<rect y="880" width="2400" height="40" fill="#000000" opacity="0.12"/>'
    if not room.get("sky"):
        b += light_pools(room, rnd)
    b += contact_shadows(room)
    b += '<ellipse cx="1200" cy="1380" rx="1400" ry="120" fill="#000000" opacity="0.12"/>'
    b += corner_shade(room.get("sky"))
    return svg(2400, 1400, b)


def wainscot(trim, accent):
    """The lower wall: panels under a chair rail, a skirting board at the floor."""
    w = f'<rect y="600" width="2400" height="280" fill="{trim}" opacity="0.35"/>'
    w += ''.join(f'<rect x="{x + 20}" y="630" width="200" height="170" rx="10" fill="#FFFFFF" opacity="0.07" {S} stroke-opacity="0.35"/>'
                 for x in range(0, 2400, 240))
    w += f'<rect y="590" width="2400" height="20" fill="{accent}" {S} opacity="0.9"/>'
    w += f'<rect y="820" width="2400" height="60" fill="{trim}" {S}/>'
    w += '<rect y="820" width="2400" height="10" fill="#FFFFFF" opacity="0.18"/>'
    return w


def planks(rnd):
    """Floorboards: seams that widen towards the viewer, staggered joints, a little grain."""
    p = ""
    ys = [880, 935, 1000, 1080, 1175, 1285, 1400]
    for k in range(1, len(ys)):
        top, bottom = ys[k - 1], ys[k]
        p += f'<path d="M0,{bottom} H2400" stroke="{INK}" stroke-width="3" opacity="0.22"/>'
        step = 300 + 60 * k
        for x in range(rnd.randint(0, step), 2400, step):
            p += f'<path d="M{x},{top} V{bottom}" stroke="{INK}" stroke-width="3" opacity="0.18"/>'
        for _ in range(5):
            x, y = rnd.randint(0, 2300), rnd.randint(top + 10, bottom - 10)
            p += f'<path d="M{x},{y} q{40 + 10 * k},-6 {90 + 20 * k},0" stroke="{INK}" stroke-width="2" fill="none" opacity="0.1"/>'
    return p


def grass(rnd):
    """Tufts and a few flowers in the grass, larger nearer the viewer."""
    g = ""
    for _ in range(70):
        x, y = rnd.randint(0, 2400), rnd.randint(900, 1380)
        k = 0.6 + (y - 900) / 480
        g += (f'<path d="M{x},{y} q{-6 * k:.0f},{-22 * k:.0f} {-14 * k:.0f},{-30 * k:.0f} M{x},{y} q{2 * k:.0f},{-26 * k:.0f} {4 * k:.0f},{-38 * k:.0f} '
              f'M{x},{y} q{8 * k:.0f},{-18 * k:.0f} {18 * k:.0f},{-26 * k:.0f}" stroke="#4F7D3B" stroke-width="{3 * k:.1f}" fill="none" '
              f'stroke-linecap="round" opacity="0.55"/>')
    for _ in range(14):
        x, y = rnd.randint(0, 2400), rnd.randint(930, 1360)
        c = rnd.choice(("#F3C969", "#FFFFFF", "#F08CB0", "#E86A58"))
        g += f'<circle cx="{x}" cy="{y}" r="7" fill="{c}" stroke="{INK}" stroke-width="2"/>'
    return g


def light_pools(room, rnd):
    """The windows' light goes on across the floor (drawn at the same places as them)."""
    again = random.Random(room["id"])
    spots = (again.randint(300, 700), again.randint(1500, 1900))
    return ''.join(f'<path d="M{x - 120},880 L{x - 190},1120 L{x + 450},1120 L{x + 380},880 Z" fill="#FFF6D8" opacity="0.1"/>'
                   for x in spots)


def contact_shadows(room):
    """A soft shadow under each piece of furniture and each thing that stands on the floor."""
    d = ""
    for _, x, y, w, h, _ in room.get("props", []):
        d += _shadow(x, y - h / 2, w)
    for t in room.get("things", []):
        if t.get("art"):
            d += _shadow(t["x"], t["y"] - t["h"] / 2, t["w"])
    return d


def _shadow(x, bottom, w):
    if not -5 < bottom < -0.9:  # on the wall or out of the room: no floor under it
        return ""
    cx, cy = (x + 12) * 100, (7 - bottom) * 100
    return f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{w * 52:.0f}" ry="{18 + w * 4:.0f}" fill="#000000" opacity="0.16"/>'


def corner_shade(outdoor):
    """The room darkens towards its sides, so the middle, where things happen, reads first."""
    strength = 0.16 if outdoor else 0.3
    return ('<defs><linearGradient id="side" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0%" stop-color="#000000" stop-opacity="{strength}"/>'
            '<stop offset="18%" stop-color="#000000" stop-opacity="0"/>'
            '<stop offset="82%" stop-color="#000000" stop-opacity="0"/>'
            f'<stop offset="100%" stop-color="#000000" stop-opacity="{strength}"/></linearGradient></defs>'
            '<rect width="2400" height="1400" fill="url(#side)"/>')


def prop(kind, w, h, theme):
    """A piece of furniture or scenery, drawn to fill w x h units."""
    W, H = int(w * 100), int(h * 100)
    _, _, floor, accent, trim = THEMES[theme]
    body = ""
    if kind in ("tree",):
        body = (f'<rect x="{W*0.44}" y="{H*0.5}" width="{W*0.12}" height="{H*0.5}" fill="#8A5A3C" {S}/>'
                f'<circle cx="{W*0.5}" cy="{H*0.32}" r="{W*0.36}" fill="#5E9A48" {S}/>'
                + ''.join(f'<circle cx="{W*(0.3+0.12*i)}" cy="{H*(0.25+0.06*(i%2))}" r="{W*0.035}" fill="#E86A58" {S}/>' for i in range(4)))
    elif kind == "plane":
        body = (f'<ellipse cx="{W/2}" cy="{H*0.55}" rx="{W*0.42}" ry="{H*0.2}" fill="#D9483B" {S}/>'
                f'<path d="M{W*0.3},{H*0.5} L{W*0.55},{H*0.1} L{W*0.65},{H*0.5} Z" fill="#F2F2F2" {S}/>'
                f'<circle cx="{W*0.3}" cy="{H*0.85}" r="{H*0.1}" fill="#333333"/><circle cx="{W*0.7}" cy="{H*0.85}" r="{H*0.1}" fill="#333333"/>')
    elif kind == "workshop_front":
        body = (f'<rect x="4" y="{H*0.3}" width="{W-8}" height="{H*0.7-4}" fill="#E8D2B0" {S}/>'
                f'<path d="M0,{H*0.32} L{W/2},4 L{W},{H*0.32} Z" fill="#7A8A9A" {S}/>'
                f'<rect x="{W*0.38}" y="{H*0.55}" width="{W*0.24}" height="{H*0.45-4}" rx="8" fill="#8A5A3C" {S}/>'
                f'<rect x="{W*0.7}" y="{H*0.45}" width="{W*0.2}" height="{H*0.2}" fill="#3A3F4A" {S}/>'
                f'<rect x="{W*0.1}" y="{H*0.45}" width="{W*0.2}" height="{H*0.2}" fill="#3A3F4A" {S}/>'
                f'<rect x="{W*0.78}" y="{H*0.05}" width="{W*0.08}" height="{H*0.22}" fill="#B0B0B0" {S}/>')
    elif kind == "bench":
        body = (f'<rect x="{W*0.06}" y="{H*0.3}" width="{W*0.08}" height="{H*0.66}" fill="#7E5F43" {S}/>'
                f'<rect x="{W*0.86}" y="{H*0.3}" width="{W*0.08}" height="{H*0.66}" fill="#7E5F43" {S}/>'
                f'<rect x="4" y="{H*0.22}" width="{W-8}" height="{H*0.14}" rx="6" fill="#B38B5E" {S}/>'
                f'<rect x="{W*0.14}" y="{H*0.62}" width="{W*0.72}" height="{H*0.08}" fill="#9C7353" {S}/>'
                f'<rect x="{W*0.2}" y="{H*0.08}" width="{W*0.16}" height="{H*0.14}" rx="4" fill="#9AA6B2" {S}/>'
                f'<path d="M{W*0.55},{H*0.2} l{W*0.18},-{H*0.12}" stroke="#6E7A86" stroke-width="8" stroke-linecap="round"/>')
    elif kind in ("toolbox", "crates"):
        col = "#D9483B" if kind == "toolbox" else "#B38B5E"
        body = (f'<rect x="4" y="{H*0.25}" width="{W-8}" height="{H*0.72}" rx="8" fill="{col}" {S}/>'
                + ''.join(f'<path d="M8,{H*(0.25 + 0.24*i)} H{W-8}" {S}/>' for i in (1, 2))
                + (f'<path d="M{W*0.35},{H*0.25} V{H*0.08} H{W*0.65} V{H*0.25}" fill="none" {S}/>' if kind == "toolbox" else
                   f'<path d="M8,{H*0.3} L{W-8},{H*0.95} M{W-8},{H*0.3} L8,{H*0.95}" {S} opacity="0.6"/>'))
    elif kind == "boat":
        body = (f'<path d="M4,{H*0.35} H{W-4} L{W*0.85},{H*0.92} H{W*0.15} Z" fill="#3E7FB0" {S}/>'
                f'<path d="M{W*0.1},{H*0.5} H{W*0.9}" stroke="#FFF4E0" stroke-width="8"/>'
                f'<rect x="{W*0.3}" y="{H*0.12}" width="{W*0.25}" height="{H*0.24}" rx="6" fill="#F2F2F2" {S}/>')
    elif kind == "tanks":
        body = ''.join(f'<rect x="{W*(0.05 + 0.48*i)}" y="{H*0.1}" width="{W*0.42}" height="{H*0.86}" rx="{W*0.2}" fill="#9DB3AA" {S}/>'
                       f'<circle cx="{W*(0.26 + 0.48*i)}" cy="{H*0.4}" r="{W*0.08}" fill="#FFF4E0" {S}/>'
                       f'<path d="M{W*(0.26 + 0.48*i)},{H*0.4} l{W*0.05},-{W*0.04}" {S}/>' for i in range(2))
    elif kind == "shelf":
        body = f'<rect x="4" y="4" width="{W-8}" height="{H-8}" rx="8" fill="#C9A57A" {S}/>'
        for f in (0.33, 0.66):
            body += f'<path d="M8,{H*f} H{W-8}" {S}/>'
        for r, y in enumerate((0.1, 0.43, 0.76)):
            body += ''.join(f'<rect x="{W*(0.1 + 0.2*i)}" y="{H*y}" width="{W*0.13}" height="{H*0.2}" rx="4" fill="{("#BFE2DC", "#F3C969", "#E86A58", "#9DB3AA")[(i + r) % 4]}" {S}/>' for i in range(4))
    elif kind == "arcade":
        body = (f'<path d="M{W*0.1},{H*0.98} V{H*0.1} Q{W*0.5},0 {W*0.9},{H*0.1} V{H*0.98} Z" fill="#E46A8F" {S}/>'
                f'<rect x="{W*0.18}" y="{H*0.16}" width="{W*0.64}" height="{H*0.32}" rx="8" fill="#2A2440" {S}/>'
                f'<path d="M{W*0.28},{H*0.36} l{W*0.1},-{H*0.08} l{W*0.1},{H*0.06} l{W*0.12},-{H*0.1}" stroke="#8FD0F0" stroke-width="6" fill="none"/>'
                f'<rect x="{W*0.14}" y="{H*0.52}" width="{W*0.72}" height="{H*0.1}" fill="#2F2740" {S}/>'
                f'<circle cx="{W*0.35}" cy="{H*0.57}" r="{W*0.05}" fill="#F3C969" {S}/><circle cx="{W*0.62}" cy="{H*0.57}" r="{W*0.05}" fill="#8FD0F0" {S}/>')
    elif kind == "reeds":
        body = ''.join(f'<path d="M{W*(0.1 + 0.08*i)},{H} Q{W*(0.05 + 0.08*i)},{H*0.5} {W*(0.12 + 0.08*i)},{H*(0.1 + 0.05*(i % 3))}" stroke="#5E9A48" stroke-width="8" fill="none" stroke-linecap="round"/>'
                       + (f'<rect x="{W*(0.1 + 0.08*i)}" y="{H*(0.12 + 0.05*(i % 3))}" width="10" height="34" rx="5" fill="#8A5A3C"/>' if i % 3 == 0 else '') for i in range(11))
    elif kind == "pillars":
        body = ''.join(f'<rect x="{W*(0.05 + 0.35*i)}" y="4" width="{W*0.22}" height="{H-8}" fill="#9A94A6" {S}/>'
                       f'<rect x="{W*(0.02 + 0.35*i)}" y="4" width="{W*0.28}" height="{H*0.06}" fill="#827D8C" {S}/>' for i in range(3))
    elif kind == "spiral":
        body = f'<rect x="{W*0.42}" y="4" width="{W*0.16}" height="{H-8}" fill="#8E8272" {S}/>'
        body += ''.join(f'<path d="M{W*(0.1 if i % 2 else 0.5)},{H*(0.1 + 0.16*i)} h{W*0.4} v{H*0.05} h-{W*0.4} Z" fill="#C9C1B2" {S}/>' for i in range(6))
    elif kind == "lighthouse_far":
        body = (f'<path d="M{W*0.25},{H} L{W*0.35},{H*0.2} H{W*0.65} L{W*0.75},{H} Z" fill="#F2F2F2" {S}/>'
                + ''.join(f'<path d="M{W*(0.27 + 0.02*j)},{H*f} H{W*(0.73 - 0.02*j)}" stroke="#D9483B" stroke-width="{H*0.07}"/>' for j, f in enumerate((0.85, 0.6, 0.35)))
                + f'<rect x="{W*0.33}" y="{H*0.06}" width="{W*0.34}" height="{H*0.14}" fill="#F3D36A" {S}/>')
    elif kind == "beam":
        body = f'<rect x="4" y="4" width="{W-8}" height="{H-8}" fill="#9C7353" {S}/>' + ''.join(f'<path d="M{x},8 V{H-8}" {S} opacity="0.4"/>' for x in range(200, W, 300))
    elif kind == "hatch":
        body = f'<rect x="4" y="4" width="{W-8}" height="{H-8}" rx="6" fill="#6B4B32" {S}/><path d="M{W*0.2},{H/2} H{W*0.8}" {S}/>'
    else:
        body = f'<rect x="4" y="4" width="{W-8}" height="{H-8}" rx="10" fill="{accent}" {S}/>'
    shadow = f'<ellipse cx="{W/2}" cy="{H-6}" rx="{W*0.45}" ry="{max(6, H*0.04)}" fill="#000000" opacity="0.18"/>'
    return svg(W, H, shadow + body)


def front_art(kind, theme):
    _, _, floor, accent, trim = THEMES[theme]
    if kind == "tuft":
        blades = "".join(f'<path d="M{20 + 12 * i},120 Q{14 + 12 * i},{60 - 8 * (i % 3)} {26 + 12 * i},{30 + 10 * (i % 2)}" stroke="#4F7D3B" stroke-width="8" fill="none" stroke-linecap="round"/>' for i in range(12))
        flowers = "".join(f'<circle cx="{40 + 45 * i}" cy="{40 + 10 * (i % 2)}" r="10" fill="{c}" {S}/>' for i, c in enumerate(("#F3C969", "#E86A58", "#FFFFFF", "#F08CB0")))
        return svg(180, 120, blades + flowers)
    crate = (f'<rect x="6" y="10" width="148" height="96" rx="6" fill="{accent}" {S}/>'
             '<rect x="6" y="10" width="148" height="22" fill="#FFFFFF" opacity="0.2"/>'
             '<rect x="120" y="10" width="34" height="96" fill="#000000" opacity="0.14"/>'
             f'<path d="M6,42 H154 M6,74 H154" stroke="{INK}" stroke-width="3" opacity="0.5"/>'
             f'<path d="M14,100 L146,16" stroke="{trim}" stroke-width="12"/><path d="M14,100 L146,16" {S} fill="none" opacity="0.6"/>'
             f'<rect x="6" y="10" width="148" height="96" rx="6" fill="none" {S}/>')
    return svg(160, 110, crate)


ART_COLOURS = {
    "switchboard": "#5A6470", "switchboard_lit": "#F3D36A", "slide_door": "#6E7A86", "slide_door_open": "#2A2A30",
    "claw_cabinet": "#E46A8F", "fusebox": "#9AA6B2", "diary": "#C7765A", "door_blue": "#3E7FB0", "door_open": "#2A2A30",
    "pump": "#7FA08F", "pump_on": "#9FD0B0", "drain": "#3A3F4A", "tunnel_flooded": "#3C6E8F", "radio_gate": "#7A7A82",
    "radio_gate_open": "#3A3A40", "panel": "#B0B8C0", "plate": "#8A8494", "plate_brick": "#B5533C", "vault_door": "#C9A85E",
    "vault_open": "#2A2830", "safe": "#6E7A86", "safe_open": "#3A3F4A", "crate": "#B38B5E", "crate_open": "#7E5F43",
    "lamp": "#E6DFD2", "lamp_lit": "#FFF1A0", "beam_door": "#8E8272", "ladder_up": "#C9A57A",
}


def thing_art(kind, w, h):
    W, H = int(w * 100), int(h * 100)
    col = ART_COLOURS.get(kind, "#C9A57A")
    body = f'<rect x="4" y="4" width="{W-8}" height="{H-8}" rx="{min(W, H)*0.1}" fill="{col}" {S}/>'
    if "door" in kind or kind in ("vault_open", "tunnel_flooded", "beam_door"):
        body += f'<circle cx="{W*0.78}" cy="{H*0.55}" r="{min(W, H)*0.05}" fill="#F3C969" {S}/>'
    if kind.startswith("lamp") or kind == "switchboard_lit":
        body += f'<circle cx="{W/2}" cy="{H/2}" r="{min(W, H)*0.3}" fill="#FFFFFF" opacity="0.6"/>'
    if kind == "ladder_up":
        body = ''.join(f'<path d="M{W*0.2},{H*f} H{W*0.8}" {S}/>' for f in (0.15, 0.35, 0.55, 0.75, 0.95))
        body += f'<path d="M{W*0.2},0 V{H} M{W*0.8},0 V{H}" {S}/>'
    if kind in ("safe", "vault_door"):
        body += f'<circle cx="{W/2}" cy="{H/2}" r="{min(W, H)*0.22}" fill="none" {S}/><path d="M{W/2},{H/2-min(W,H)*0.22} V{H/2+min(W,H)*0.22}" {S}/>'
    m = min(W, H)
    if kind.startswith("switchboard"):
        lit = kind.endswith("lit")
        body = f'<rect x="4" y="4" width="{W-8}" height="{H-8}" rx="10" fill="#5A6470" {S}/>'
        body += ''.join(f'<circle cx="{W*(0.18 + 0.16*i)}" cy="{H*(0.3 + 0.4*j)}" r="{m*0.08}" fill="{"#F3D36A" if lit else "#2A2E36"}" {S}/>' for i in range(5) for j in range(2))
        body += f'<path d="M{W*0.1},{H*0.5} H{W*0.9}" stroke="{"#F3D36A" if lit else "#3A3F4A"}" stroke-width="6"/>'
    if kind.startswith("pump"):
        on = kind.endswith("on")
        body = (f'<rect x="{W*0.15}" y="{H*0.3}" width="{W*0.5}" height="{H*0.6}" rx="14" fill="{col}" {S}/>'
                f'<circle cx="{W*0.78}" cy="{H*0.45}" r="{m*0.18}" fill="none" {S}/><path d="M{W*0.78},{H*0.45-m*0.18} V{H*0.45+m*0.18} M{W*0.78-m*0.18},{H*0.45} H{W*0.78+m*0.18}" {S}/>'
                f'<path d="M{W*0.3},{H*0.3} V{H*0.08} H{W*0.05}" fill="none" stroke="#6E7A86" stroke-width="14"/>'
                f'<circle cx="{W*0.4}" cy="{H*0.55}" r="{m*0.1}" fill="#FFF4E0" {S}/><path d="M{W*0.4},{H*0.55} l{m*0.06},-{m*0.05}" {S}/>'
                + (f'<path d="M{W*0.05},{H*0.2} q{W*0.1},-{H*0.1} {W*0.2},0" stroke="#FFFFFF" stroke-width="4" fill="none"/>' if on else ''))
    if kind.startswith("radio_gate"):
        open_ = kind.endswith("open")
        bars = '' if open_ else ''.join(f'<path d="M{W*(0.15 + 0.12*i)},{H*0.15} V{H*0.95}" stroke="#5A5A62" stroke-width="10"/>' for i in range(6))
        body = (f'<rect x="4" y="{H*0.1}" width="{W-8}" height="{H*0.88}" rx="6" fill="{"#3A3A40" if open_ else "#9AA6B2"}" {S}/>' + bars
                + f'<rect x="{W*0.72}" y="{H*0.02}" width="{W*0.22}" height="{H*0.22}" rx="6" fill="#6E7A86" {S}/><circle cx="{W*0.83}" cy="{H*0.13}" r="{m*0.03}" fill="#E86A58"/>')
    if kind.startswith("vault"):
        open_ = kind.endswith("open")
        body = f'<rect x="4" y="4" width="{W-8}" height="{H-8}" rx="{m*0.45}" fill="{"#2A2830" if open_ else "#C9A85E"}" {S}/>'
        if not open_:
            body += ''.join(f'<circle cx="{W/2 + m*0.38*__import__("math").cos(a/6*6.283)}" cy="{H/2 + m*0.38*__import__("math").sin(a/6*6.283)}" r="{m*0.03}" fill="#7E5F43"/>' for a in range(6))
            body += f'<circle cx="{W/2}" cy="{H/2}" r="{m*0.18}" fill="none" {S}/><path d="M{W/2-m*0.18},{H/2} H{W/2+m*0.18} M{W/2},{H/2-m*0.18} V{H/2+m*0.18}" {S}/>'
    if kind.startswith("crate"):
        body = f'<rect x="4" y="4" width="{W-8}" height="{H-8}" rx="6" fill="{col}" {S}/>' + ''.join(f'<path d="M8,{H*f} H{W-8}" {S}/>' for f in (0.33, 0.66))
        if not kind.endswith("open"):
            body += ''.join(f'<circle cx="{W*x}" cy="{H*y}" r="4" fill="#4A2F27"/>' for x in (0.12, 0.88) for y in (0.18, 0.5, 0.82))
    if kind.startswith("lamp"):
        lit = kind.endswith("lit")
        body = (f'<path d="M{W*0.2},{H*0.95} H{W*0.8} L{W*0.7},{H*0.7} H{W*0.3} Z" fill="#6E6252" {S}/>'
                f'<rect x="{W*0.25}" y="{H*0.2}" width="{W*0.5}" height="{H*0.5}" rx="12" fill="{"#FFF1A0" if lit else "#CDE8F0"}" {S}/>'
                f'<path d="M{W*0.2},{H*0.2} L{W/2},2 L{W*0.8},{H*0.2} Z" fill="#D9483B" {S}/>'
                + (f'<circle cx="{W/2}" cy="{H*0.45}" r="{m*0.22}" fill="#FFFFFF" opacity="0.7"/>' if lit else ''))
    if kind.startswith("safe"):
        open_ = kind.endswith("open")
        body = (f'<rect x="4" y="4" width="{W-8}" height="{H-8}" rx="10" fill="#6E7A86" {S}/>'
                f'<rect x="{W*0.12}" y="{H*0.12}" width="{W*0.76}" height="{H*0.76}" rx="8" fill="{"#2A2E36" if open_ else "#8A94A0"}" {S}/>')
        if not open_:
            body += f'<circle cx="{W/2}" cy="{H/2}" r="{m*0.16}" fill="#C9D3CC" {S}/><path d="M{W/2},{H/2} l{m*0.1},-{m*0.08}" {S}/>'
    if kind == "claw_cabinet":
        body += (f'<rect x="{W*0.12}" y="{H*0.08}" width="{W*0.76}" height="{H*0.5}" fill="#CDE8F0" {S}/>'
                 f'<path d="M{W/2},{H*0.08} V{H*0.3} M{W*0.4},{H*0.38} L{W/2},{H*0.3} L{W*0.6},{H*0.38}" {S}/>'
                 f'<rect x="{W*0.35}" y="{H*0.42}" width="{W*0.3}" height="{H*0.14}" rx="6" fill="#F3C969" {S}/>')
    return svg(W, H, body)


# ---- scene text --------------------------------------------------------------

def fmt(v):
    return f"{v:g}" if isinstance(v, float) else str(v)


def pos(x, y, z=0):
    return f"[{fmt(round(x, 3))}, {fmt(round(y, 3))}, {fmt(z)}]"


class Scene:
    def __init__(self, room):
        self.r = room
        self.ox, self.oy = room.get("offset", (0, 0))
        self.lines = []
        self.says = []
        self.state = []
        self.tips = []
        self.near = []
        self.acts = []

    def at(self, x, y, z=0):
        return pos(x + self.ox, y + self.oy, z)

    def say(self, text):
        if text not in self.says:
            self.says.append(text)
        return f"player/say_{text}"

    def sprite(self, path, layer="scene", order=2, extra=""):
        return f"      - SpriteRenderer: {{ sprite: {path}, sortingLayerName: {layer}, sortingOrder: {order}{extra} }}"


def act_lines(name, a, scene):
    out = [f"      - name: {name}", "        active: false", "        components:",
           "          - OnEn_watingActiveFalse: { _watingTime: 1.2 }"]
    for e, v, m in a.get("set", []):
        out.append(f"          - OnEn_changeGM: {{ _i1: {e}, _i1Num: {v}, _greatEqualLess: {m} }}")
    if "say" in a:
        out.append(f"          - OnEn_showObject: {{ _gameObject: {scene.say(a['say'])} }}")
    if "view" in a:
        out.append(f"          - OnEn_showObject: {{ _gameObject: {a['view']} }}")
    if "go" in a:
        out.append(f"          - OnEn_toNextScene: {{ _scene: \"{a['go'][0]}\", _doorNum: {a['go'][1]} }}")
    if "sfx" in a:
        out += ["        children:", "          - name: sfx", "            components:",
                f"              - AudioSource: {{ clip: audio/sfx/{a['sfx']}, playOnAwake: true }}"]
    return out


def tip_lines(name, path_act, kind):
    out = [f"          - name: {name}", "            active: false", "            components:",
           "              - SpriteRenderer: { sprite: art/ui/tip.svg, sortingLayerName: foreground, sortingOrder: 30 }",
           "              - CircleCollider2D: { radius: 0.4, isTrigger: true }",
           f"              - tipsShowObject: {{ tipsType: {kind}, _gameObject: {path_act} }}",
           "            children:", "              - name: ABXY", "                children:"]
    for i, b in enumerate("ABXY"):
        out += [f"                  - name: {b}", f"                    position: [{fmt(round(-0.63 + 0.42 * i, 2))}, 0.55, 0]",
                "                    components:",
                f"                      - SpriteRenderer: {{ sprite: art/ui/pad_{b.lower()}.svg, sortingLayerName: foreground, sortingOrder: 31 }}"]
    return out


def wrap(scene, root, conds, inner, shown=True):
    """`inner` (object lines at depth 1 of `root`'s children) nested in one
    wrapper per condition; each wrapper is shown by a state poll."""
    lines = [f"  - name: {root}", "    children:"]
    path = root
    for k, (e, v, m) in enumerate(conds):
        ind = " " * (4 * (k + 1))
        lines += [f"{ind}  - name: c{k}"] + ([] if shown or k else [f"{ind}    active: false"]) + [f"{ind}    children:"]
        path += f"/c{k}"
        scene.state.append((path, e, v, m))
    ind = " " * (4 * (len(conds) + 1))
    lines += [ind + l for l in inner]
    return lines, path


def build(room):
    sc = Scene(room)
    rid = room["id"]
    L = [f"# Room {rid}, {room['title']}: chapter two, the inventor's hill. Made by",
         "# tools/chapter_rooms/make_chapter2_rooms.py from rooms2.py; edit those.", "objects:",
         "  - name: Main Camera", "    tag: MainCamera", f"    position: {sc.at(0, 0, -10)}", "    components:",
         "      - Camera: { orthographicSize: 5, backgroundColor: [0, 0, 0, 1] }",
         "  - name: background", f"    position: {sc.at(0, 0)}", "    components:",
         f"      - SpriteRenderer: {{ sprite: art/room{rid}/background.svg, sortingLayerName: background }}",
         "  - name: black2", f"    position: {sc.at(0, 0, -1)}", "    scale: [50, 50, 1]", "    components:",
         "      - SpriteRenderer: { sprite: art/common/black.svg, sortingLayerName: foreground, sortingOrder: 100, enabled: false }"]
    doors = room["doors"]
    cs = ", ".join(f"_positon{i+1}: doors/{i+1}, _front{i+1}: true, _left{i+1}: {'true' if left else 'false'}"
                   for i, (_, _, left) in enumerate(doors))
    L += ["  - name: clickScene", f"    position: {sc.at(0, -3)}", "    components:",
          "      - BoxCollider2D: { size: [17.8, 4], isTrigger: true }", f"      - clickScene: {{ _speed: 0.03, {cs} }}",
          "  - name: doors", "    children:"]
    for i, (x, y, _) in enumerate(doors):
        L += [f"      - name: \"{i+1}\"", f"        position: {sc.at(x, y)}", "        children:", "          - name: arrival",
              "            active: false", "            components:",
              "              - SpriteRenderer: { sprite: art/ui/click_circle.svg, sortingLayerName: scene, sortingOrder: 1 }",
              "              - Animator: { controller: anim/click_circle }"]
    for ex in room.get("exits", []):
        side = ex["side"]
        x = -8.55 if side == "left" else 8.55
        name = "to" + ex["to"][0]
        obj = [f"  - name: {name}", f"    position: {sc.at(x, -3, 1)}", "    components:",
               "      - BoxCollider2D: { size: [0.7, 4], isTrigger: true }",
               f"      - collTagToNextScene: {{ _colliderName: Player, _sceneName: \"{ex['to'][0]}\", _doorNum: {ex['to'][1]} }}",
               "    children:", "      - name: arrow", f"        position: [{0.45 if side == 'left' else -0.45}, 0.4, 0]",
               f"        rotation: {-90 if side == 'left' else 90}", "        components:",
               "          - SpriteRenderer: { sprite: art/common/arrow.svg, sortingLayerName: scene, sortingOrder: 1 }"]
        if ex.get("cond"):
            obj.insert(1, "    active: false")
            e, v, m = ex["cond"][0]
            sc.state.append((name, e, v, m))
        L += obj
    for name, x, y, w, h, kind in room.get("props", []):
        L += [f"  - name: {name}", f"    position: {sc.at(x, y)}", "    components:",
              f"      - SpriteRenderer: {{ sprite: art/room{rid}/{kind}.svg, sortingLayerName: scene, sortingOrder: 1 }}"]
        # Furniture standing on the floor: the cat walks round its foot.
        bottom = y - h / 2
        if -2.7 < bottom < -1.0:
            L += ["    children:", "      - name: foot", f"        position: [0, {fmt(round(-h / 2 + 0.2, 3))}, 2]", "        components:",
                  f"          - BoxCollider2D: {{ size: [{fmt(round(w * 0.9, 2))}, 0.4] }}"]
        ART.setdefault(rid, {})[kind] = prop(kind, w, h, room["theme"])
    # Things in front along the bottom edge: the cat passes behind them.
    outdoor = room["theme"] in ("meadow", "orchard", "pond", "cliff")
    front = "tuft" if outdoor else "front_crate"
    rnd = random.Random("front" + rid)
    for k, x in enumerate((-8.4 + rnd.random(), 7.6 + rnd.random())):
        L += [f"  - name: front{k}", f"    position: {sc.at(x, -4.75, -0.2)}", "    components:",
              f"      - SpriteRenderer: {{ sprite: art/room{rid}/{front}.svg, sortingLayerName: scene, sortingOrder: 8 }}"]
    ART.setdefault(rid, {})[front] = front_art(front, room["theme"])
    # Things: items to take and spots with stages.
    for t in room.get("things", []):
        stages = t.get("stages") or [dict(cond=[(t["item"][1], 0, 0)], set=[(t["item"][1], t["item"][2], 0)],
                                          say=t["say"], sfx="pickup", item=t["item"][0], show=t.get("show_item", True))]
        for k, st in enumerate(stages):
            actname = f"{t['name']}_{k}"
            sc.acts += act_lines(actname, st, sc)
            art = st.get("art") or t.get("art")
            inner = [f"  - name: spot", f"    position: {sc.at(t['x'], t['y'], -0.5)}", "    components:"]
            if st.get("item") and st.get("show", True):
                inner.append(f"      - SpriteRenderer: {{ sprite: art/items/icons/{st['item']}.svg, sortingLayerName: scene, sortingOrder: 3 }}")
            elif art:
                inner.append(f"      - SpriteRenderer: {{ sprite: art/room{rid}/{art}.svg, sortingLayerName: scene, sortingOrder: 2 }}")
                ART.setdefault(rid, {})[art] = thing_art(art, t["w"], t["h"])
            inner += [f"      - BoxCollider2D: {{ size: [{fmt(t['w'])}, {fmt(t['h'])}], isTrigger: true }}",
                      f"      - clickShowObject: {{ _gameObject: acts/{actname} }}",
                      "  - name: near", f"    position: {sc.at(t['x'], -3.2, 1)}", "    components:",
                      f"      - BoxCollider2D: {{ size: [{NEAR}, 2.0], isTrigger: true }}",
                      f"      - collTagShowObject: {{ _tag: Player, _gameObject: tips/{actname} }}"]
            # Until the table is read, a room shows each thing's first step.
            lines, _ = wrap(sc, f"{t['name']}{k}", st.get("cond", []), inner, shown=k == 0)
            L += lines
            sc.tips += tip_lines(actname, f"acts/{actname}", t["tip"])
            TIPPOS[(rid, actname)] = (t["x"] + sc.ox, t["y"] + t["h"] / 2 + 0.6 + sc.oy)
    # The cores of the workshop, in heaps the Magpie dropped.
    for k, (x, y, cores) in enumerate(room.get("cores", [])):
        actname = f"cores{k+1}"
        sc.acts += act_lines(actname, dict(set=[(43 + c, 1, 0) for c in cores], say=2010, sfx="pickup"), sc)
        inner = ["  - name: spot", f"    position: {sc.at(x, y, -0.5)}", "    components:",
                 f"      - BoxCollider2D: {{ size: [{0.7 * len(cores) + 0.3:g}, 0.9], isTrigger: true }}",
                 f"      - clickShowObject: {{ _gameObject: acts/{actname} }}", "    children:"]
        for j, c in enumerate(cores):
            inner += [f"      - name: core{c}", f"        position: [{(j - (len(cores) - 1) / 2) * 0.7:g}, 0, 0]", "        components:",
                      f"          - SpriteRenderer: {{ sprite: art/items/icons/014_core{c}.svg, sortingLayerName: scene, sortingOrder: 3 }}"]
        inner += ["  - name: near", f"    position: {sc.at(x, -3.2, 1)}", "    components:",
                  f"      - BoxCollider2D: {{ size: [{NEAR}, 2.0], isTrigger: true }}",
                  f"      - collTagShowObject: {{ _tag: Player, _gameObject: tips/{actname} }}"]
        lines, _ = wrap(sc, f"cores{k+1}", [(43 + cores[0], 0, 0)], inner)
        L += lines
        sc.tips += tip_lines(actname, f"acts/{actname}", "Take")
        TIPPOS[(rid, actname)] = (x + sc.ox, y + 0.9 + sc.oy)
    if room.get("intro"):
        it = room["intro"]
        L += ["  - name: intro", "    active: false", "    components:",
              f"      - OnEn_changeGM: {{ _i1: {it['entry']}, _i1Num: 1 }}",
              f"      - OnEn_showObject: {{ _gameObject: {sc.say(it['say'])} }}"]
        sc.state.append(("intro", it["entry"], 0, 0))
    L += VIEWS.get(rid, lambda s: [])(sc)
    L += ["  # What the cat cannot walk through.", "  - name: walls", "    children:"]
    for n, x, y, w, h in (("top", 0, 0, 30, 1), ("bottom", 0, -5.5, 30, 1), ("left", -9.7, -3, 1, 6), ("right", 9.7, -3, 1, 6)):
        L += [f"      - name: {n}", f"        position: {sc.at(x, y, 2)}", "        components:", f"          - BoxCollider2D: {{ size: [{w}, {h}] }}"]
    L += ["  - name: acts", "    children:"] + sc.acts
    # tips: fill in positions now
    tipl = []
    for line in sc.tips:
        tipl.append(line)
        if line.startswith("          - name: ") and not line.strip().startswith("- name: ABXY"):
            nm = line.split(": ")[1]
            if (rid, nm) in TIPPOS:
                x, y = TIPPOS[(rid, nm)]
                tipl.append(f"            position: {pos(x, y, -0.6)}")
    L += ["  - name: tips", "    children:"] + tipl
    L += ["  - name: state"] + (["    children:"] if sc.state else [])
    for i, (path, e, v, m) in enumerate(sc.state):
        L += [f"      - name: s{i}", "        components:",
              f"          - Update_GMShowObject: {{ _gameObject: {path}, _i: {e}, _iNum: {v}, _greatEqualLess: {m}, _time: 0.1 }}"]
    x, y, _ = doors[0]
    L += ["  - name: player", f"    position: {sc.at(x, y, 0.5)}", "    components:",
          "      - Rigidbody2D: { bodyType: Dynamic, gravityScale: 0, freezeRotation: true }",
          "      - CircleCollider2D: { radius: 0.3, offset: [0, 0.2] }", "    children:", "      - name: cat2", "        tag: Player",
          "        components:", "          - SpriteRenderer: { sprite: art/cat2/stand.svg, sortingLayerName: scene, sortingOrder: 5 }",
          "          - BoxCollider2D: { size: [1.3, 1.9], offset: [0, 0.95], isTrigger: true }",
          "          - Animator: { controller: anim/cat2 }", "          - up_ChangeChildLayer: {}", "        children:",
          "          - name: steps", "            active: false", "            components:",
          "              - AudioSource: { clip: audio/sfx/footsteps, loop: true, playOnAwake: true, volume: 0.5 }"]
    for t in sc.says:
        p = f"player/say_{t}"
        L += [f"      - name: say_{t}", "        active: false", "        position: [0.35, 2.3, 0]", "        components:",
              "          - chatBubble: {}", "        children:", "          - name: ng", "            components:",
              f"              - NgTextMesh: {{ autoDir: true, dialogIndex: {t}, width: 2.2, topOffsetY: 0.3, textMesh: {p}/ng/text, animObj2: {p}/ng/bg, bgRoot: {p}/ng/bg }}",
              "            children:", "              - name: pointer", "                position: [0.45, -0.2, 0]", "                components:",
              "                  - SpriteRenderer: { sprite: art/bubble/tail.svg, sortingLayerName: foreground, sortingOrder: 41 }",
              "              - name: bg", "                position: [2.45, 0.85, 0]", "                children:",
              "                  - name: shadow", "                    components:",
              "                      - SpriteRenderer: { sprite: art/bubble/shadow.svg, drawMode: Sliced, border: 60, sortingLayerName: foreground, sortingOrder: 40 }",
              "                  - name: body", "                    components:",
              "                      - SpriteRenderer: { sprite: art/bubble/body.svg, drawMode: Sliced, border: 56, sortingLayerName: foreground, sortingOrder: 42 }",
              "                  - name: paws", "                    components:",
              "                      - SpriteRenderer: { sprite: art/bubble/paws.svg, sortingLayerName: foreground, sortingOrder: 44 }",
              "              - name: text", "                components:",
              "                  - TextMesh: { fontSize: 30, color: [0.29, 0.2, 0.16, 1], sortingLayerName: foreground, sortingOrder: 45 }"]
    ART.setdefault(rid, {})["background"] = background(room)
    return "\n".join(L) + "\n"


ART = {}
TIPPOS = {}
VIEWS = {}
NEAR = 2.2  # the width of the zone where a thing's tip shows

from views2 import register_views  # noqa: E402  the puzzles' close-ups

register_views(VIEWS, ART, pos, fmt)


def check_arrivals(room):
    """A cat that arrives inside a tip's zone never enters it, and one that
    stands at a thing inside another's zone would see two tips at once: every
    arrival door keeps clear of every zone, every thing of the others' (the
    cat's own box is 1.3 wide)."""
    spots = [(t["name"], t["x"]) for t in room.get("things", [])] + [(f"cores{k+1}", x) for k, (x, _, _) in enumerate(room.get("cores", []))]
    for dx, dy, _ in room["doors"]:
        for name, x in spots:
            if abs(dx - x) < NEAR / 2 + 0.3 - 1e-6 and -4.2 < dy < -2.2:
                raise SystemExit(f"room {room['id']}: the arrival at x {dx} lies in the tip zone of {name}")
    for i, (a, xa) in enumerate(spots):
        for b, xb in spots[i + 1:]:
            if abs(xa - xb) < NEAR / 2 + 0.65 + 0.1 - 1e-6:
                raise SystemExit(f"room {room['id']}: {a} and {b} are too close for one tip at a time")


def main():
    for room in ROOMS:
        check_arrivals(room)
        text = build(room)
        with open(f"{ASSETS}/scenes/{room['id']}.yaml", "w") as f:
            f.write(text)
    for rid, arts in ART.items():
        os.makedirs(f"{ASSETS}/art/room{rid}", exist_ok=True)
        for name, body in arts.items():
            with open(f"{ASSETS}/art/room{rid}/{name}.svg", "w") as f:
                f.write(body)


if __name__ == "__main__":
    main()
