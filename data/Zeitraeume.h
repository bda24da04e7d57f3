#pragma once
// The periods an evaluation covers: the choice of periods, the days a period holds, and the period
// of the same length just before it.

#include <QString>

#include <memory>

#include <utility>

class TDaten;

// Day numbers, both included.
struct TZeitraum {
    int Von = 0;
    int Bis = 0;
};

enum class TZeitraumArt { Tage7, Tage14, Tage30, Tage90, Jahr, Alle, Frei };
// Every period, in the order the choice lists them.
inline constexpr TZeitraumArt AlleZeitraumarten[]
    = {TZeitraumArt::Tage7, TZeitraumArt::Tage14, TZeitraumArt::Tage30, TZeitraumArt::Tage90,
       TZeitraumArt::Jahr,  TZeitraumArt::Alle,   TZeitraumArt::Frei};

// The name the choice shows, e.g. "Letzte 7 Tage".
QString ZeitraumText(TZeitraumArt AArt);

// The period ending at AEnde (the day on show): N days are AEnde − N + 1 … AEnde, a year 365 days;
// Alle runs from the first to the last day of the diary (AEnde alone for a diary without days).
// Not for Frei: the user gives that one; it gives AEnde alone.
TZeitraum ZeitraumFuer(TZeitraumArt AArt, const TDaten& ADaten, int AEnde);

// The indexes [first, last + 1) of the days inside AZeitraum; the days are sorted by date.
std::pair<int, int> TageIm(const TDaten& ADaten, TZeitraum AZeitraum);

// A copy of the diary that holds only the days inside AZeitraum, for a report that keeps them.
std::unique_ptr<TDaten> TageKopie(const TDaten& ADaten, TZeitraum AZeitraum);

// The period of the same length that ends the day before AZeitraum (given in order) begins.
TZeitraum Vorzeitraum(TZeitraum AZeitraum);
