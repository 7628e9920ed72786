#!/usr/bin/env python3
"""Writes the item bar's icons and big-view pictures (assets/art/items/).

Every item gets the shared frame and a small drawing of its object, picked
by a word in its id; the colour shifts with the id so that items of one
kind (the seven cores, the bottles) still differ. Run it again after adding
an item: python3 tools/item_art/make_item_art.py
"""
import hashlib
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "items"
INK = "#4A2F27"
S = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'

IDS = """005_key 008_switch2 008_earplugBig 011_drum 011_coint 011_toiletPaper 011_cigarette 011_light
009_money 009_key2 014_core1 014_core2 014_core3 014_core4 014_core5 014_core6 014_core7 015_ladder
020_antenna 020_fishPole 020_rope 020_key 020_magnet 019_controler 021_brick 021_switch 021_pipe 025_bulb
024_crowbar 009_earPlug 005_money 015_Joystick 012_propeller 030_bottle 030_bottle2 030_pillBottle
030_syringe 029_key 035_board 035_shovel 035_drink 035_hook 041_key 043_toyCar 043_switch 043_IdCard
043_IdCard2 043_toyCarHandle 043_boardIcon 043_screwDriverIcon 044_hookIcon 043_SecurityUniformIcon
045_leverIcon 046_appleIcon 051_pupuStartIcon 053_flashlightIcon 053_DivingHelmetIcon 061_boxIcon
057_leverIcon 058_RedLeverIcon 063_CarKeyIcon 059_controlUnitIcon""".split()

PALETTE = ["#E5B64A", "#F4A9A8", "#8DBA6A", "#9CC3CF", "#C7654B", "#B58BD0", "#E9955B", "#7FA7D9"]


def colour(item):
    return PALETTE[int(hashlib.sha1(item.encode()).hexdigest(), 16) % len(PALETTE)]


# Drawings on a 100 x 100 canvas, centred on (50, 50).
def key(c):
    return f'<circle cx="32" cy="50" r="14" fill="{c}" {S}/><circle cx="32" cy="50" r="5" fill="#FFF4E0" {S}/><path d="M46,50 H80 M70,50 V62 M78,50 V60" fill="none" {S}/>'
def money(c):
    return f'<rect x="16" y="30" width="68" height="40" rx="6" fill="#8DBA6A" {S}/><circle cx="50" cy="50" r="10" fill="#D8EBC4" {S}/>'
def coin(c):
    return f'<circle cx="50" cy="50" r="24" fill="#E5B64A" {S}/><circle cx="50" cy="50" r="14" fill="none" {S}/>'
def lever(c):
    return f'<rect x="28" y="64" width="44" height="16" rx="4" fill="#9C8B7A" {S}/><path d="M50,66 L64,28" fill="none" {S}/><circle cx="64" cy="26" r="8" fill="{c}" {S}/>'
def switch(c):
    return f'<rect x="26" y="24" width="48" height="52" rx="8" fill="#F7E3C3" {S}/><rect x="42" y="34" width="16" height="32" rx="6" fill="{c}" {S}/>'
def earplug(c):
    # The tin the vending machine drops, with its two plugs showing.
    return (f'<rect x="18" y="32" width="64" height="40" rx="10" fill="#9CC7E8" {S}/>'
            f'<circle cx="39" cy="52" r="8" fill="#F2C14E" {S}/><circle cx="61" cy="52" r="8" fill="#F2C14E" {S}/>')
def earmuffs(c):
    return (f'<path d="M24,62 Q24,18 50,18 Q76,18 76,62" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M24,62 Q24,18 50,18 Q76,18 76,62" fill="none" stroke="#E86F7E" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="24" cy="64" r="14" fill="#FFF4E0" {S}/><circle cx="76" cy="64" r="14" fill="#FFF4E0" {S}/>'
            f'<circle cx="24" cy="64" r="6" fill="#F7C9CF"/><circle cx="76" cy="64" r="6" fill="#F7C9CF"/>')
def drum(c):
    return f'<rect x="26" y="36" width="48" height="36" fill="{c}" {S}/><ellipse cx="50" cy="36" rx="24" ry="8" fill="#FFF4E0" {S}/><path d="M26,48 L74,64 M26,64 L74,48" fill="none" {S}/>'
def paper(c):
    return f'<rect x="30" y="30" width="40" height="44" rx="4" fill="#FFFFFF" {S}/><ellipse cx="50" cy="30" rx="20" ry="7" fill="#F3E1C7" {S}/><circle cx="50" cy="30" r="4" fill="{INK}"/>'
def cigarette(c):
    # A stick of chalk on a little slate, a chalk line beside it: no
    # glowing end, so it cannot read as something to smoke.
    return (f'<rect x="14" y="22" width="72" height="56" rx="6" fill="#3F5E4B" {S}/>'
            f'<path d="M24,38 Q34,30 44,38 T64,38" fill="none" stroke="#F4F1E8" stroke-width="3" stroke-linecap="round"/>'
            f'<g transform="rotate(-24 52 60)"><rect x="30" y="52" width="44" height="15" rx="4" fill="#FFFDF6" {S}/>'
            f'<ellipse cx="72" cy="59.5" rx="3.5" ry="6.5" fill="#E6E1D3" {S}/></g>'
            f'<circle cx="28" cy="68" r="1.6" fill="#F4F1E8"/><circle cx="33" cy="71" r="1.2" fill="#F4F1E8"/>')
def bulb(c):
    return f'<circle cx="50" cy="42" r="20" fill="#FFE48A" {S}/><rect x="40" y="60" width="20" height="16" rx="3" fill="#9C8B7A" {S}/>'
def core(c, n):
    dots = "".join(f'<circle cx="{36 + 7 * (i % 4)}" cy="{46 + 8 * (i // 4)}" r="2.6" fill="{INK}"/>' for i in range(n))
    return f'<path d="M50,22 L74,36 V64 L50,78 L26,64 V36 Z" fill="{c}" {S}/>{dots}'
def ladder(c):
    return f'<path d="M36,20 V80 M64,20 V80 M36,32 H64 M36,46 H64 M36,60 H64 M36,74 H64" fill="none" stroke="#A8704A" stroke-width="6" stroke-linecap="round"/>'
def antenna(c):
    return f'<path d="M50,80 V40 M50,40 L30,20 M50,40 L70,20" fill="none" {S}/><circle cx="50" cy="40" r="5" fill="{c}" {S}/>'
def fishpole(c):
    return f'<path d="M22,80 Q40,30 78,22" fill="none" stroke="#A8704A" stroke-width="6" stroke-linecap="round"/><path d="M78,22 V60 Q78,68 70,64" fill="none" {S}/>'
def rope(c):
    return f'<circle cx="50" cy="50" r="24" fill="#D9B27C" {S}/><circle cx="50" cy="50" r="15" fill="none" {S}/><circle cx="50" cy="50" r="6" fill="none" {S}/>'
def magnet(c):
    return f'<path d="M30,24 V52 A20,20 0 0 0 70,52 V24 H58 V52 A8,8 0 0 1 42,52 V24 Z" fill="#C7654B" {S}/><rect x="30" y="20" width="12" height="10" fill="#D8D8D8" {S}/><rect x="58" y="20" width="12" height="10" fill="#D8D8D8" {S}/>'
def pad(c):
    return f'<rect x="18" y="34" width="64" height="34" rx="16" fill="{c}" {S}/><path d="M32,51 H44 M38,45 V57" fill="none" {S}/><circle cx="62" cy="47" r="3.5" fill="{INK}"/><circle cx="70" cy="55" r="3.5" fill="{INK}"/>'
def brick(c):
    return f'<rect x="18" y="34" width="64" height="32" rx="3" fill="#C7654B" {S}/><path d="M18,50 H82 M40,34 V50 M60,50 V66" fill="none" {S}/>'
def pipe(c):
    return f'<path d="M24,30 H60 Q70,30 70,40 V76" fill="none" stroke="{INK}" stroke-width="18" stroke-linecap="round"/><path d="M24,30 H60 Q70,30 70,40 V76" fill="none" stroke="#B8C4CC" stroke-width="10" stroke-linecap="round"/>'
def crowbar(c):
    return f'<path d="M30,80 L62,28 Q66,20 74,24" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/><path d="M30,80 L62,28 Q66,20 74,24" fill="none" stroke="#C7654B" stroke-width="6" stroke-linecap="round"/>'
def propeller(c):
    return f'<ellipse cx="50" cy="30" rx="8" ry="20" fill="{c}" {S}/><ellipse cx="33" cy="62" rx="8" ry="20" transform="rotate(120 33 62)" fill="{c}" {S}/><ellipse cx="67" cy="62" rx="8" ry="20" transform="rotate(240 67 62)" fill="{c}" {S}/><circle cx="50" cy="50" r="7" fill="#9C8B7A" {S}/>'
def bottle(c):
    return f'<path d="M44,18 H56 V34 Q70,40 70,54 V78 H30 V54 Q30,40 44,34 Z" fill="{c}" {S}/><rect x="36" y="54" width="28" height="14" fill="#FFF4E0" {S}/>'
def pills(c):
    return f'<rect x="32" y="30" width="36" height="46" rx="5" fill="#FFFFFF" {S}/><rect x="30" y="22" width="40" height="10" rx="3" fill="{c}" {S}/><path d="M40,52 H60" fill="none" {S}/>'
def syringe(c):
    return f'<rect x="26" y="42" width="40" height="16" rx="3" fill="#DDEFF4" {S}/><path d="M66,50 H84 M26,50 H16 M16,42 V58" fill="none" {S}/><rect x="30" y="46" width="20" height="8" fill="{c}"/>'
def board(c):
    return f'<rect x="16" y="38" width="68" height="24" rx="4" fill="#D9A066" {S}/><path d="M26,46 H50 M56,54 H74" fill="none" stroke="#A8704A" stroke-width="3"/>'
def shovel(c):
    return f'<path d="M50,16 V56" fill="none" stroke="#A8704A" stroke-width="7" stroke-linecap="round"/><path d="M36,56 H64 V70 Q50,86 36,70 Z" fill="#B8C4CC" {S}/>'
def hook(c):
    return f'<path d="M50,18 V60 A12,12 0 0 1 26,60" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/><path d="M50,18 V60 A12,12 0 0 1 26,60" fill="none" stroke="#B8C4CC" stroke-width="4" stroke-linecap="round"/><circle cx="50" cy="18" r="6" fill="{c}" {S}/>'
def car(c):
    return f'<path d="M20,62 V50 L32,36 H62 L76,50 H82 V62 Z" fill="{c}" {S}/><circle cx="34" cy="64" r="8" fill="#5A5A5A" {S}/><circle cx="68" cy="64" r="8" fill="#5A5A5A" {S}/>'
def carhandle(c):
    return f'<rect x="22" y="40" width="56" height="28" rx="10" fill="{c}" {S}/><path d="M36,40 V28 H64 V40" fill="none" {S}/>'
def idcard(c):
    return f'<rect x="18" y="30" width="64" height="42" rx="6" fill="#FFFFFF" {S}/><rect x="26" y="38" width="18" height="22" fill="{c}" {S}/><path d="M52,42 H74 M52,52 H70 M52,62 H66" fill="none" {S}/>'
def screwdriver(c):
    return f'<rect x="18" y="42" width="30" height="16" rx="6" fill="{c}" {S}/><path d="M48,50 H80" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
def uniform(c):
    return f'<path d="M34,22 L20,32 L26,46 L34,42 V80 H66 V42 L74,46 L80,32 L66,22 Q50,32 34,22 Z" fill="#5E7FA8" {S}/><rect x="54" y="46" width="8" height="8" fill="#E5B64A"/>'
def apple(c):
    return f'<path d="M50,34 C30,22 16,44 26,64 C34,80 44,76 50,72 C56,76 66,80 74,64 C84,44 70,22 50,34 Z" fill="#D9534F" {S}/><path d="M50,34 Q50,22 58,16" fill="none" {S}/>'
def star(c):
    return f'<path d="M50,16 L59,40 L84,40 L64,55 L72,80 L50,65 L28,80 L36,55 L16,40 L41,40 Z" fill="{c}" {S}/>'
def flashlight(c):
    return f'<rect x="20" y="42" width="40" height="18" rx="4" fill="{c}" {S}/><path d="M60,38 L76,30 V72 L60,64 Z" fill="#FFE48A" {S}/>'
def helmet(c):
    return f'<circle cx="50" cy="50" r="28" fill="#D49A4A" {S}/><circle cx="50" cy="48" r="13" fill="#9CC3CF" {S}/><rect x="32" y="74" width="36" height="8" rx="3" fill="#9C8B7A" {S}/>'
def box(c):
    return f'<path d="M22,40 L50,28 L78,40 V70 L50,82 L22,70 Z" fill="#D9A066" {S}/><path d="M22,40 L50,52 L78,40 M50,52 V82" fill="none" {S}/>'
def carkey(c):
    return f'<rect x="18" y="36" width="30" height="28" rx="10" fill="{c}" {S}/><path d="M48,50 H80 M72,50 V60" fill="none" {S}/><circle cx="33" cy="50" r="4" fill="{INK}"/>'
def unit(c):
    return f'<rect x="24" y="26" width="52" height="48" rx="6" fill="#B8C4CC" {S}/><rect x="32" y="34" width="36" height="14" fill="{c}" {S}/><circle cx="40" cy="62" r="4" fill="{INK}"/><circle cx="60" cy="62" r="4" fill="{INK}"/>'


def drawing(item):
    name = item.split("_", 1)[1].lower()
    c = colour(item)
    if name.startswith("core"):
        return core(c, int(name[4:]))
    for words, fn in (
        (("carkey",), carkey), (("key",), key), (("money",), money), (("coint",), coin), (("redlever", "lever"), lever),
        (("switch",), switch), (("earplugbig",), earmuffs), (("earplug",), earplug), (("drum",), drum), (("toiletpaper",), paper),
        (("cigarette",), cigarette), (("flashlight",), flashlight), (("light", "bulb"), bulb), (("ladder",), ladder),
        (("antenna",), antenna), (("fishpole",), fishpole), (("rope",), rope), (("magnet",), magnet),
        (("controlunit",), unit), (("controler", "joystick"), pad), (("brick",), brick), (("pipe",), pipe),
        (("crowbar",), crowbar), (("propeller",), propeller), (("pillbottle",), pills), (("bottle", "drink"), bottle),
        (("syringe",), syringe), (("board",), board), (("shovel",), shovel), (("hook",), hook),
        (("toycarhandle",), carhandle), (("toycar",), car), (("idcard",), idcard), (("screwdriver",), screwdriver),
        (("securityuniform",), uniform), (("apple",), apple), (("pupustart",), star), (("divinghelmet",), helmet),
        (("box",), box),
    ):
        if any(name.startswith(w) for w in words):
            return fn(c)
    raise SystemExit(f"no drawing for {item}")


def icon(item):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
            f'<rect x="4" y="7" width="92" height="90" rx="18" fill="#B9835A"/>'
            f'<rect x="4" y="3" width="92" height="90" rx="18" fill="#FBEBD2" {S}/>'
            f'<g transform="translate(5 3) scale(0.9)">{drawing(item)}</g>\n</svg>\n')


def big(item):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="480" height="480" viewBox="0 0 480 480">\n'
            f'<rect x="8" y="16" width="464" height="456" rx="48" fill="#B9835A"/>'
            f'<rect x="8" y="8" width="464" height="456" rx="48" fill="#FFF4E0" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="240" cy="236" r="170" fill="{colour(item)}" opacity="0.18"/>'
            f'<g transform="translate(40 36) scale(4)">{drawing(item)}</g>\n</svg>\n')


def main():
    assert len(IDS) == 62 and len(set(IDS)) == 62
    for sub, make in (("icons", icon), ("big", big)):
        (ROOT / sub).mkdir(parents=True, exist_ok=True)
        for item in IDS:
            (ROOT / sub / f"{item}.svg").write_text(make(item))


if __name__ == "__main__":
    main()
