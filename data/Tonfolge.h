#pragma once
// The tones of a course: a tone for each day, and the tones as sound in memory, PCM samples for
// Qt's audio sink; WavDatei wraps them for players that take whole files (PlaySoundW on Windows).

#include "Verlauf.h"
#include "WavDatei.h"

#include <QByteArray>

#include <vector>

inline constexpr int TonLaenge = 150, TonPause = 40;  // milliseconds

struct TTon {
    double Frequenz = 0;  // Hz; 0 is a rest
    bool RauS = false;  // with overtones: a blood sugar day outside the target band
    int Millisekunden = TonLaenge;
};

// The tone of day ATag: from 200 Hz at AchseMin to 1000 Hz at AchseMax, equal value steps being
// equal musical intervals; a gap is a rest of the same length.
TTon TonFuer(const TVerlauf& AVerlauf, int ATag);

// The period left to right, or its days AVon … ABis − 1: each day's tone followed by a rest of
// TonPause.
std::vector<TTon> Tonfolge(const TVerlauf& AVerlauf, int AVon = 0, int ABis = -1);

// Mono 16-bit signed little-endian PCM at ARate samples a second: each tone a sine (a rough one with
// its 2nd and 3rd harmonic), faded in and out over 5 ms; a rest is silence. Each tone lasts
// Millisekunden · ARate / 1000 samples, rounded to the nearest.
QByteArray TonfolgePcm(const std::vector<TTon>& AToene, int ARate = 22050);
