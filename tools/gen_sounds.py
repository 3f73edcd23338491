#!/usr/bin/env python3
"""Writes the game's placeholder sounds to assets/Audio/ as 16-bit mono WAV files.

Three music loops (restaurant, battle preparation, battle) and nine effects (click, upgrade, take, take-away order, money,
create furniture, gun shot, gun reload, explosion), synthesised from simple tones so they are small, repeatable and free to ship.
Run from the repository root: tools/gen_sounds.py
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Audio")


def note(freq, seconds, volume=0.4, shape="sine", decay=3.0):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, i / (RATE * 0.005))
        phase = 2 * math.pi * freq * t
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        out.append(v * env * volume)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def sweep(f0, f1, seconds, volume=0.4):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * volume * (1 - i / n))
    return out


def melody(notes, beat, shape, volume=0.25):
    out = []
    for freq in notes:
        out += note(freq, beat, volume, shape, decay=2.5) if freq else silence(beat)
    return out


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


C4, D4, E4, F4, G4, A4, B4, C5, E5, G5 = 261.6, 293.7, 329.6, 349.2, 392.0, 440.0, 493.9, 523.3, 659.3, 784.0


def main():
    os.makedirs(OUT, exist_ok=True)
    write("bgm_restaurant", melody([C4, E4, G4, E4, F4, A4, G4, None, E4, G4, C5, G4, F4, D4, C4, None], 0.25, "triangle"))
    write("bgm_prepare", melody([A4, None, E4, None, A4, C5, B4, None, G4, None, E4, None, G4, B4, A4, None], 0.3, "sine"))
    write("bgm_battle", melody([E4, E4, G4, E4, D4, D4, F4, D4, C4, C4, E4, C4, D4, E4, D4, None], 0.15, "square", 0.15))
    write("click", note(1200, 0.06, 0.5, "sine", decay=40))
    write("upgrade", melody([C5, E5, G5], 0.09, "triangle", 0.4))
    write("take", sweep(500, 900, 0.12, 0.4))
    write("takeaway_order", melody([G4, C5, E5], 0.08, "sine", 0.35))
    write("money", note(E5, 0.08, 0.4, "square", 20) + note(G5 * 1.5, 0.18, 0.4, "square", 12))
    write("create_furniture", sweep(200, 700, 0.35, 0.45) + note(C5, 0.2, 0.3, "triangle", 8))
    write("gun_shot", note(180, 0.08, 0.5, "square", 45))
    write("gun_reload", sweep(900, 400, 0.1, 0.35) + silence(0.05) + note(700, 0.06, 0.4, "square", 30))
    write("explosion", sweep(160, 40, 0.4, 0.6))
    # The treasure wheel's loop while a draw runs: one tick per spin step (0.1 s).
    write("treasure_spin", note(900, 0.03, 0.35, "square", 60) + silence(0.07))


if __name__ == "__main__":
    main()
