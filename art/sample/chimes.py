"""Plucks the sample's two chimes into the folder that is given."""

import array
import math
import sys
import wave

RATE = 22050
SECONDS = 1.4
# In semitones from the A above middle C.
TUNES = {"Japanese": [0, 1, 5, 7, 12], "English": [-2, 2, 5, 10]}


def pluck(semitones, age):
    if age < 0:
        return 0
    phase = 2 * math.pi * 440 * 2 ** (semitones / 12) * age
    tone = sum(math.sin(n * phase) * math.exp(-4 * n * age) / n for n in range(1, 6))
    return tone * min(1, age / 0.003)


def level(tune, time):
    fade = min(1, (SECONDS - time) / 0.2)
    return fade * sum(pluck(note, time - 0.11 * place) for place, note in enumerate(tune))


for language, tune in TUNES.items():
    samples = array.array("h", (round(7000 * level(tune, i / RATE)) for i in range(int(RATE * SECONDS))))
    with wave.open(f"{sys.argv[1]}/Chime_{language}.wav", "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(samples.tobytes())
