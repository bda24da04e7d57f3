#pragma once
// A field's course over a period without its window: one point a day, the axis a picture of it
// needs, and the texts a screen reader speaks at each day. Its tones are in Tonfolge.h.

#include "Feldarten.h"
#include "Zeitraeume.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class TDaten;

struct TVerlaufPunkt {
    int Datum = 0;
    std::optional<double> Wert;  // none: a day without a counted value, a gap
    int Anzahl = 0;  // counted values that day
};

struct TVerlauf {
    QString Feld;
    TFeldart Art = TFeldart::Mittelwert;
    TZeitraum Zeitraum;
    std::vector<TVerlaufPunkt> Punkte;  // one per calendar day Von..Bis, in order
    // The value axis: covers every value and, for blood sugar, the target band; rounded outward to a
    // step of 1, 2 or 5 times a power of ten; finite and never zero-wide, whatever the values. A step
    // is at least 2^−49 of the largest value, so adding one always changes a number.
    double AchseMin = 0, AchseMax = 1;
    std::optional<double> Mittelwert;  // of the day points
    int NiedrigsterTag = -1, HoechsterTag = -1;  // index into Punkte (earliest on ties); −1 without values
};

// One point per day of AZeitraum for field AFeld: the mean of the day's counted values, or for a
// SummeJeTag field the day's total. A day without a value is a gap, not zero. A value that would
// carry a day's total beyond the largest double is not counted.
TVerlauf VerlaufBerechnen(const TDaten& ADaten, int AFeld, TFeldart AArt, TZeitraum AZeitraum);

// What a step to day ATag (index into Punkte) says: "Mo., 30. November: Mittelwert 142, 5 Werte",
// "Di., 01. Dezember: kein Wert"; for a SummeJeTag field "Summe 42, 3 Werte". Empty outside.
QString PunktText(const TVerlauf& AVerlauf, int ATag);

// The chart's accessible name, "Verlauf Blutzucker, 14 Tage", and its description:
// "Mittelwert 142,3; niedrigster Tag Fr., 04. Dezember 2026 mit 98; höchster Tag …" or "keine Werte".
QString VerlaufName(const TVerlauf& AVerlauf);
QString VerlaufBeschreibung(const TVerlauf& AVerlauf);

// [AMin, AMax] (finite) widened to whole steps of 1, 2 or 5 times a power of ten, never zero-wide:
// the course's axis, for other pictures of values too.
std::pair<double, double> WerteAchse(double AMin, double AMax);
