/*
 * Turns a choice of period into day numbers and finds the diary's days inside a period.
 * ZeitraumFuer counts a period back from AEnde, or spans the diary's first to last day for Alle.
 * TageIm binary-searches ADaten.Liste, taken as sorted by Datum, for a half-open index range.
 * TageKopie cuts a copy to that range, and Vorzeitraum shifts a period back by its own length.
 */
#include "Zeitraeume.h"

#include "TDaten.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString ZeitraumText(TZeitraumArt AArt)
{
    switch (AArt) {
    case TZeitraumArt::Tage7:
        return u"Letzte 7 Tage"_s;
    case TZeitraumArt::Tage14:
        return u"Letzte 14 Tage"_s;
    case TZeitraumArt::Tage30:
        return u"Letzte 30 Tage"_s;
    case TZeitraumArt::Tage90:
        return u"Letzte 90 Tage"_s;
    case TZeitraumArt::Jahr:
        return u"Letztes Jahr"_s;
    case TZeitraumArt::Alle:
        return u"Alle Tage"_s;
    case TZeitraumArt::Frei:
        break;
    }
    // Frei leaves the switch and gets this text, as does any value the switch does not list.
    return u"Frei wählen"_s;
}

TZeitraum ZeitraumFuer(TZeitraumArt AArt, const TDaten& ADaten, int AEnde)
{
    // Tage stays 1 for Frei and for Alle on an empty diary, so the period is AEnde alone.
    int Tage = 1;
    switch (AArt) {
    case TZeitraumArt::Tage7:
        Tage = 7;
        break;
    case TZeitraumArt::Tage14:
        Tage = 14;
        break;
    case TZeitraumArt::Tage30:
        Tage = 30;
        break;
    case TZeitraumArt::Tage90:
        Tage = 90;
        break;
    case TZeitraumArt::Jahr:
        Tage = 365;
        break;
    case TZeitraumArt::Alle:
        if (ADaten.Count() > 0)
            return {ADaten.Tag(0).Datum, ADaten.Tag(ADaten.Count() - 1).Datum};
        break;
    case TZeitraumArt::Frei:
        break;
    }
    // Example: Tage7 with AEnde 100 gives 94 … 100.
    return {AEnde - Tage + 1, AEnde};
}

std::pair<int, int> TageIm(const TDaten& ADaten, TZeitraum AZeitraum)
{
    const auto Datum = [](const std::unique_ptr<TTag>& T, int D) { return T->Datum < D; };
    const auto Anfang = ADaten.Liste.begin();
    const auto Von = std::lower_bound(Anfang, ADaten.Liste.end(), AZeitraum.Von, Datum);
    // The bound Bis + 1 is taken in qint64, so a period ending at the largest int cannot overflow.
    // The search starts at Von, since no day at or after Bis + 1 lies before it.
    const auto Bis = std::lower_bound(Von, ADaten.Liste.end(), qint64(AZeitraum.Bis) + 1,
                                      [](const std::unique_ptr<TTag>& T, qint64 D) { return T->Datum < D; });
    return {int(Von - Anfang), int(Bis - Anfang)};
}

TZeitraum Vorzeitraum(TZeitraum AZeitraum)
{
    // The length is taken in qint64. Example: Von 10, Bis 19 is 10 days, so the period before is 0
    // … 9.
    const qint64 Laenge = qint64(AZeitraum.Bis) - AZeitraum.Von + 1;
    return {int(AZeitraum.Von - Laenge), AZeitraum.Von - 1};
}

std::unique_ptr<TDaten> TageKopie(const TDaten& ADaten, TZeitraum AZeitraum)
{
    // Copied whole and cut, since adding days one by one pads all days each time.
    auto Tage = std::make_unique<TDaten>(ADaten);
    const auto [Erster, Ende] = TageIm(ADaten, AZeitraum);
    // The tail goes first: erasing it leaves the head's indexes unchanged, so Erster still marks
    // the same day.
    Tage->Liste.erase(Tage->Liste.begin() + Ende, Tage->Liste.end());
    Tage->Liste.erase(Tage->Liste.begin(), Tage->Liste.begin() + Erster);
    return Tage;
}
