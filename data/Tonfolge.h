#pragma once
// The tones of a course as sound in memory: PCM samples for Qt's audio sink; WavDatei wraps them
// for players that take whole files (PlaySoundW on Windows).

#include "Verlauf.h"
#include "WavDatei.h"

#include <QByteArray>

#include <vector>

// Mono 16-bit signed little-endian PCM at ARate samples a second: each tone a sine (a rough one with
// its 2nd and 3rd harmonic), faded in and out over 5 ms; a rest is silence. Each tone lasts
// Millisekunden · ARate / 1000 samples, rounded to the nearest.
QByteArray TonfolgePcm(const std::vector<TTon>& AToene, int ARate = 22050);
