#pragma once
// The typical day of a period without its window: per hour of the day the count, the median and the
// bands of the middle half and of 90 % of the readings, the texts a screen reader speaks at each
// hour, and the hours' tones by the course's rules (Tonfolge.h).

#include "Feldarten.h"
#include "Tonfolge.h"
#include "Zeitraeume.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TDaten;

struct TProfilStunde {
    int Anzahl = 0;  // readings at this hour, HI and LO among them
    std::optional<double> Median;  // none: an hour without readings
    // From 5 readings on: the 5th, 25th, 75th and 95th percentile.
    bool BaenderS = false;
    double P5 = 0, P25 = 0, P75 = 0, P95 = 0;
};

struct TTagesprofil {
    QString Feld;
    TFeldart Art = TFeldart::BlutzuckerMgdl;
    TZeitraum Zeitraum;
    std::array<TProfilStunde, 24> Stunden;
    qint64 Werte = 0;  // readings counted, over all hours
    int TageMitWerten = 0;
    // "HI" and "LO" stand above and below every number: in the percentiles as these values, the
    // meters' usual range 40 to 400 mg/dL just outside (401 and 39, 22,3 and 2,2 mmol/L), moved
    // further out where a number of the period lies beyond them. Set only where one was counted.
    std::optional<double> HochErsatz, NiedrigErsatz;
    // The value axis of a picture and of the tones: every band and median and, for blood sugar,
    // the target band; rounded outward as the course's axis.
    double AchseMin = 0, AchseMax = 1;
};

// Percentile AAnteil (0 … 1) of AWerte, type 7: linear between the order statistics at
// (n − 1) · AAnteil. By selection: AWerte is reordered, not sorted; at least one value.
double Perzentil(std::vector<double>& AWerte, double AAnteil);

// The profile of field AFeld over AZeitraum: each reading counts at the hour of its entry's time
// in field AUhrfeld ("HH:MM"); entries without a time are left out. A field of a kind that is not
// blood sugar has no HI and LO.
std::shared_ptr<const TTagesprofil> TagesprofilBerechnen(const TDaten& ADaten, int AFeld, TFeldart AArt, int AUhrfeld,
                                                         TZeitraum AZeitraum);

// A figure as the profile says it: mg/dL whole (as the diary writes them), mmol/L with one decimal,
// other kinds as the course; the HI and LO stand-ins as "HI" and "LO".
QString ProfilZahl(const TTagesprofil& AProfil, double AWert);

// What a step to hour AStunde says: "8 Uhr: Median 145, mittlere Hälfte 120 bis 170, 90 % zwischen
// 95 und 230, 84 Werte", "8 Uhr: Median 145, 3 Werte", "8 Uhr: keine Werte". Empty outside 0 … 23.
QString StundenText(const TTagesprofil& AProfil, int AStunde);

// The chart's name, "Tagesprofil Blutzucker, 14 Tage", and its description: "1008 Werte an 14
// Tagen; höchster Median 210 um 8 Uhr, niedrigster Median 95 um 3 Uhr" or "keine Werte".
QString TagesprofilName(const TTagesprofil& AProfil);
QString TagesprofilBeschreibung(const TTagesprofil& AProfil);

// The tone of hour AStunde: the median's pitch on the axis, rough outside the target band; an hour
// without readings is a rest.
TTon StundenTon(const TTagesprofil& AProfil, int AStunde);
// The hours AVon … ABis − 1 (all 24 by default), each tone followed by a rest of TonPause.
std::vector<TTon> TagesprofilToene(const TTagesprofil& AProfil, int AVon = 0, int ABis = 24);
