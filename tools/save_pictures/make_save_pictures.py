#!/usr/bin/env python3
"""Draws the save slots' room pictures (UI/saveBG/saveBG_<room>.svg) for the
demo chapter's rooms: the room's background with the things its scene file
shows from the start (sprites on the "scene" layer of active objects; the
cat, the interface and hidden objects left out), the part a 16:9 screen
shows, at the slot's size, with the slot's frame. Needs PyYAML.

Run from the repository root after a room's background changes:
    python3 tools/save_pictures/make_save_pictures.py
"""
import pathlib
import re

import yaml

ROOMS = ["3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "27", "28", "29", "30", "31", "32", "33", "35"]
ROOMS += ["13", "14", "15", "16", "18", "19", "20", "21", "22"]  # chapter two (17, 23 to 25 keep the slot's)
# Pictures named apart from their scene: the island (35_2) is slot picture 35.
SCENE_OF = {"35": "35_2"}
# Chapter four, the city of towers (45_broken and 51_comic keep the slot's picture).
ROOMS += ["41", "42", "43", "44", "45", "46", "47", "48", "50", "51", "52", "53"]
ROOMS += ["54", "55", "56", "57", "58", "59", "60", "61", "62", "63", "64", "65", "67"]  # chapter five
# The backgrounds are 2400 x 1400 (24 x 14 units); the camera shows 10
# units high, 16:9 wide, around the middle.
VIEW = (311, 200, 1778, 1000)
FRAME = 30  # the slot pictures' 4 px frame, in background units


def inner(svg: str, prefix: str) -> tuple[str, float, float]:
    """The drawing of an SVG file without its outer element, its ids made
    unique, and its size in pixels."""
    head = re.match(r"\s*<svg[^>]*>", svg)
    w = float(re.search(r'width="([\d.]+)"', head.group(0)).group(1))
    h = float(re.search(r'height="([\d.]+)"', head.group(0)).group(1))
    body = re.sub(r"</svg>\s*$", "", svg[head.end():])
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    return body, w, h


def things(objects, offset=(0.0, 0.0), scale=(1.0, 1.0)):
    """(sorting order, sprite, x, y, scale) of what the room shows at first."""
    for o in objects or []:
        if o.get("active", True) is False:
            continue
        px, py = (o.get("position") or [0, 0])[:2]
        sx, sy = (o.get("scale") or [1, 1])[:2]
        at = (offset[0] + px * scale[0], offset[1] + py * scale[1])
        size = (scale[0] * sx, scale[1] * sy)
        for c in o.get("components") or []:
            r = c.get("SpriteRenderer") if isinstance(c, dict) else None
            if r and r.get("sortingLayerName") == "scene" and r.get("enabled", True) and "/cat2/" not in r["sprite"] \
                    and "/ui/" not in r["sprite"] and "/common/" not in r["sprite"]:
                yield r.get("sortingOrder", 0), r["sprite"], at[0], at[1], size
        yield from things(o.get("children"), at, size)


def picture(background: str, scene: dict, root: pathlib.Path) -> str:
    body, _, _ = inner(background, "bg")
    for n, (_, sprite, x, y, (sx, sy)) in enumerate(sorted(things(scene.get("objects")), key=lambda t: t[0])):
        drawing, w, h = inner((root / sprite).read_text(), f"s{n}")
        # 100 pixels a unit, the picture centred on its object, y up.
        tx, ty = 1200 + 100 * x - w / 2 * sx, 700 - 100 * y - h / 2 * sy
        body += f'\n<g transform="translate({tx:.1f},{ty:.1f}) scale({sx:g},{sy:g})">{drawing}</g>'
    x, y, w, h = VIEW
    inset = FRAME / 2
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="240" height="135" viewBox="{x} {y} {w} {h}">\n'
        f"{body}\n"
        f'<rect x="{x + inset}" y="{y + inset}" width="{w - FRAME}" height="{h - FRAME}" '
        f'fill="none" stroke="#4A2F27" stroke-width="{FRAME}" stroke-linejoin="round"/>\n'
        "</svg>\n"
    )


def main() -> None:
    root = pathlib.Path("assets")
    for room in ROOMS:
        name = SCENE_OF.get(room, room)
        src = root / "art" / f"room{name}" / "background.svg"
        out = root / "UI" / "saveBG" / f"saveBG_{room}.svg"
        scene = yaml.safe_load((root / "scenes" / f"{name}.yaml").read_text())
        out.write_text(picture(src.read_text(), scene, root))
        print(out)


if __name__ == "__main__":
    main()
