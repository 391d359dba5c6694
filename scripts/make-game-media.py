#!/usr/bin/env python3
"""Makes the games' sounds and pictures: short WAVE tones synthesised here and
SVG drawings (gallows stages, the word board, letter tiles A-Z).

Run it after changing a sound or a drawing; its output is committed under
src/res, so a build needs no Python.

    scripts/make-game-media.py [OUTPUT FOLDER]   (default: src/res)
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


# ---------------------------------------------------------------------------
# Sounds

def envelope(i, n, attack=0.01, release=0.6):
    """A soft start and a long fade, so nothing clicks."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    tail = (n - i) / n
    return a * (tail ** release if release else 1.0)


def tone(freq, seconds, volume=0.5, harmonics=(1.0, 0.3, 0.1), glide_to=None, release=1.2):
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq if glide_to is None else freq + (glide_to - freq) * i / n
        phase += 2 * math.pi * f / RATE
        s = sum(h * math.sin(phase * (k + 1)) for k, h in enumerate(harmonics))
        out.append(volume * s / sum(harmonics) * envelope(i, n, release=release))
    return out


def rest(seconds):
    return [0.0] * int(RATE * seconds)


def noise(seconds, volume=0.3, seed=7, low_pass=0.2):
    rnd = random.Random(seed)
    n = int(RATE * seconds)
    out, last = [], 0.0
    for i in range(n):
        last += low_pass * (rnd.uniform(-1, 1) - last)
        # Rattling: the noise comes in short bursts.
        burst = 0.5 + 0.5 * math.sin(2 * math.pi * 28 * i / RATE)
        out.append(volume * last * burst * envelope(i, n, release=1.0))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def seq(*parts):
    return [s for p in parts for s in p]


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else -1 if name[1] == "b" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def arpeggio(names, step, hold, volume=0.35):
    voices = [rest(step * k) + tone(note(n), hold, volume) for k, n in enumerate(names)]
    return mix(*voices)


SOUNDS = {
    # Hangman
    160: lambda: seq(tone(note("E4"), 0.18, 0.45), tone(note("C4"), 0.3, 0.45)),   # one miss left
    163: lambda: tone(note("A2"), 0.18, 0.6, harmonics=(1.0, 0.5, 0.25)),          # a miss
    168: lambda: arpeggio(["C5", "E5", "G5", "C6"], 0.09, 0.45),                    # round won
    171: lambda: tone(note("A5"), 0.12, 0.35),                                      # a good letter
    175: lambda: arpeggio(["G4", "Eb4", "C4"], 0.18, 0.5, 0.4),                     # round lost
    # Both games
    216: lambda: seq(tone(note("E5"), 0.14, 0.3), tone(note("A5"), 0.22, 0.3)),    # attention
    # Silbenjagd
    213: lambda: tone(1800.0, 0.035, 0.25, harmonics=(1.0,), release=2.0),          # click
    214: lambda: seq(*[seq(tone(1000.0, 0.12, 0.35), rest(0.08)) for _ in range(3)]),  # time is up
    218: lambda: noise(0.3),                                                        # shuffle
    220: lambda: seq(tone(note("E5"), 0.09, 0.35), tone(note("B5"), 0.18, 0.35)),  # word accepted
    222: lambda: tone(note("E5"), 0.16, 0.3, glide_to=note("A4")),                 # letters back
    224: lambda: tone(note("D3"), 0.28, 0.45, harmonics=(1.0, 0.6, 0.4, 0.2)),     # unknown word
    226: lambda: mix(arpeggio(["C5", "E5", "G5", "C6", "E6"], 0.1, 0.7),
                     rest(0.5) + tone(note("C5"), 0.6, 0.2)),                        # all found
    228: lambda: arpeggio(["F4", "A4", "C5"], 0.05, 0.6),                           # ended, words found
    229: lambda: tone(note("A3"), 0.55, 0.45, glide_to=note("E3")),                # ended, none found
}


def write_wave(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


# ---------------------------------------------------------------------------
# Pictures

GALLOWS_PARTS = [
    # 143 .. 152, each stage adds one part to the one before.
    '<rect x="46" y="40" width="10" height="158" rx="2" fill="url(#wood)"/>',                   # post
    '<rect x="40" y="34" width="112" height="10" rx="2" fill="url(#wood)"/>',                   # beam
    '<path d="M56 78 L90 44 L97 44 L56 86 Z" fill="url(#wood)"/>',                               # brace
    '<path d="M134 44 L134 70" stroke="#a07a3c" stroke-width="3" stroke-linecap="round"/>',     # rope
    '<circle cx="134" cy="84" r="14" fill="#fde7c8" stroke="#333" stroke-width="3"/>',          # head
    '<path d="M134 98 L134 142" stroke="#333" stroke-width="4" stroke-linecap="round"/>',       # body
    '<path d="M134 108 L114 128" stroke="#333" stroke-width="4" stroke-linecap="round"/>',      # left arm
    '<path d="M134 108 L154 128" stroke="#333" stroke-width="4" stroke-linecap="round"/>',      # right arm
    '<path d="M134 142 L118 172" stroke="#333" stroke-width="4" stroke-linecap="round"/>',      # left leg
    '<path d="M134 142 L150 172" stroke="#333" stroke-width="4" stroke-linecap="round"/>'       # right leg
    '<path d="M128 80 l4 4 m0 -4 l-4 4 M136 80 l4 4 m0 -4 l-4 4" stroke="#333" stroke-width="1.6"/>'
    '<path d="M129 91 q5 -4 10 0" fill="none" stroke="#333" stroke-width="1.6"/>',             # face
]

GALLOWS_HEAD = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="220" viewBox="0 0 200 220">
<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#cfe8fb"/><stop offset="1" stop-color="#f4faff"/></linearGradient>
<linearGradient id="wood" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#9a6a35"/><stop offset="1" stop-color="#6e4520"/></linearGradient>
</defs>
<rect x="1" y="1" width="198" height="218" rx="10" fill="url(#sky)" stroke="#8aa6bd" stroke-width="2"/>
<path d="M1 200 Q60 178 110 190 T199 186 L199 209 Q199 219 189 219 L11 219 Q1 219 1 209 Z" fill="#7cb45a"/>
<path d="M30 200 L80 200" stroke="#5a8a3c" stroke-width="4" stroke-linecap="round"/>
"""

BOARD = """<svg xmlns="http://www.w3.org/2000/svg" width="400" height="60" viewBox="0 0 400 60"
 preserveAspectRatio="none">
<defs><linearGradient id="slate" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#2f4f4a"/><stop offset="1" stop-color="#1e3531"/></linearGradient></defs>
<rect x="0" y="0" width="400" height="60" rx="6" fill="#7a5230"/>
<rect x="4" y="4" width="392" height="52" rx="3" fill="url(#slate)"/>
</svg>
"""

TILE = """<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">
<defs><linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#ffe9b0"/><stop offset="1" stop-color="#f2c064"/></linearGradient></defs>
<rect x="1" y="1" width="28" height="28" rx="5" fill="#b07d2c"/>
<rect x="1" y="1" width="28" height="26" rx="5" fill="url(#face)" stroke="#c8922f" stroke-width="1"/>
<text x="15" y="21" text-anchor="middle" font-family="DejaVu Sans, Arial, sans-serif" font-weight="bold"
 font-size="17" fill="#4a2c0a">{letter}</text>
</svg>
"""


def write_text(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src", "res")
    sounds = os.path.join(root, "sounds")
    pictures = os.path.join(root, "pictures")
    os.makedirs(sounds, exist_ok=True)
    os.makedirs(pictures, exist_ok=True)
    for number, make in SOUNDS.items():
        write_wave(os.path.join(sounds, f"{number}.wav"), make())
    for stage in range(11):
        body = "".join(part + "\n" for part in GALLOWS_PARTS[:stage])
        write_text(os.path.join(pictures, f"{142 + stage}.svg"), GALLOWS_HEAD + body + "</svg>\n")
    write_text(os.path.join(pictures, "153.svg"), BOARD)
    for k in range(26):
        write_text(os.path.join(pictures, f"{116 + k}.svg"), TILE.format(letter=chr(ord("A") + k)))


if __name__ == "__main__":
    main()
