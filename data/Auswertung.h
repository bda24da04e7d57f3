#pragma once
// The statistics of a period without its window: the figures of each counted field as lines of
// text. The kinds, the periods and the reading of a value have units of their own, included here
// for the callers that use them beside the text.

#include "Feldarten.h"
#include "Messwert.h"
#include "Zeitraeume.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class TDaten;

// The figures of the period, each line ended by CR LF, a blank line between the fields.
// AArten gives each field's kind (missing ones are not counted); AVorzeitraumS: also the figures
// of the period of the same length just before. A period given backwards is turned round.
QString AuswertungText(const TDaten& ADaten, const QList<TFeldart>& AArten, TZeitraum AZeitraum, bool AVorzeitraumS);

// The key figures of one blood sugar field, as the statistics' lines give them, for a page that
// draws them.
struct TKennzahlen {
    qint64 Werte = 0;  // numbers, without HI and LO
    int Tage = 0;  // days with numbers
    std::optional<double> Mittelwert;
    std::optional<double> Gmi;  // from 14 days with values on
    std::optional<double> Variationskoeffizient;  // per cent, from 2 values on
    // The five bands, very low first, HI and LO among them; whole per cent as the lines write them.
    std::array<qint64, 5> Baender{};
    std::array<qint64, 5> BandProzent{};
    // Sensor readings: the share of the expected readings, the days with values and in all, the interval.
    std::optional<int> SensorAktiv;
    int SensorTage = 0, SensorTageGesamt = 0, SensorAbstand = 0;
};

// The key figures of field AFeld of kind AArt (blood sugar) over AZeitraum; AUhrfeld the time field
// or -1.
TKennzahlen AuswertungKennzahlen(const TDaten& ADaten, int AFeld, TFeldart AArt, int AUhrfeld, TZeitraum AZeitraum);
