#!/usr/bin/env python3
"""Writes assets/audio/music/drumoff.score, the busker's drum-off: one voice
per drum, hitting exactly when the chart's circles reach their drums (each
circle falls 2.6 s), over a walking bass. Run it again after changing the
chart (game/puzzles/drum_game/drum_chart.cpp) or the fall."""
import os

TEMPO = 150                 # 0.4 s a beat: every wait of the chart is whole or half beats
BEAT = 60.0 / TEMPO
FALL = 2.6                  # spawn point to drum, at 2 units a second
END = 79.6                  # the result

def steps():
    s = [(l, 1.6) for l in (1, 2, 3, 4, 4, 3, 2, 1)]
    climb = [(l, 0.8) for l in (1, 2, 3, 4, 1, 2, 3, 4)] + [(0, 0.8)]
    x = [(1, .8), (3, .4), (3, .4), (1, .8), (3, .8), (1, .8), (3, .4), (3, .4), (1, .8), (3, .8), (0, .8)]
    y = [(4, .8), (2, .4), (2, .4), (3, .8), (1, .8), (4, .8), (2, .4), (2, .4), (3, .8), (1, .8), (0, .8)]
    z = [(l, 0.4) for l in (1, 1, 3, 3, 2, 2, 4, 4)] + [(0, 0.8)]
    s += climb + x + y + z + climb + x + y + z
    for l in (1, 4, 2, 3):
        s += [(l, 0.4)] * 6
    s[-1] = (3, 5.0)
    return s

def hits():
    at, out = 1.4, []
    for lane, wait in steps():
        if lane:
            out.append((lane, at + FALL))
        at += wait
    return out

VOICES = {
    1: ("lane1 wave=sine volume=0.5 attack=0.002 decay=0.16 sustain=0 release=0.05", "C2"),
    2: ("lane2 wave=noise volume=0.22 attack=0.001 decay=0.12 sustain=0 release=0.04", "C4"),
    3: ("lane3 wave=triangle volume=0.4 attack=0.002 decay=0.2 sustain=0 release=0.06", "G2"),
    4: ("lane4 wave=square volume=0.1 attack=0.001 decay=0.08 sustain=0 release=0.03", "E6"),
}

def beats(seconds):
    return round(seconds / BEAT * 2) / 2

def voice_line(times, pitch):
    out, at = [], 0.0
    for t in times:
        b = beats(t)
        if b > at:
            out.append("r:%g" % (b - at))
        out.append("%s:0.5" % pitch)
        at = b + 0.5
    total = beats(END)
    if total > at:
        out.append("r:%g" % (total - at))
    return " ".join(out)

def bass():
    # Four bars of a walking line, round and round under the drums.
    walk = "A1:1 C2:1 E2:1 G2:1 | D2:1 F2:1 A2:1 C3:1 | E2:1 G#2:1 B2:1 D3:1 | A1:1 E2:1 A2:1 E2:1"
    notes = [n for n in walk.split() if n != "|"]
    out, at, i, total = [], 0.0, 0, beats(END)
    out.append("r:4")  # the count-in is the drums' own
    at = 4
    while at + 1 <= total:
        out.append(notes[i % len(notes)])
        i += 1
        at += 1
    if total > at:
        out.append("r:%g" % (total - at))
    return " ".join(out)

def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..")
    lines = ["# The busker's drum-off: one voice per drum, each hit on the beat its",
             "# circle reaches the drum; written by tools/synth/make_drum_off_score.py.",
             "tempo %d" % TEMPO, "rate 16000"]
    for lane in (1, 2, 3, 4):
        voice, pitch = VOICES[lane]
        lines.append("voice " + voice)
        lines.append(voice_line([t for l, t in hits() if l == lane], pitch))
    lines.append("voice bass wave=triangle volume=0.22 attack=0.01 decay=0.1 sustain=0.6 release=0.08")
    lines.append(bass())
    with open(os.path.join(root, "assets", "audio", "music", "drumoff.score"), "w") as f:
        f.write("\n".join(lines) + "\n")

if __name__ == "__main__":
    main()
