/*
 * Applies the day and entry rules to the diary held by reference. Positions arrive and leave
 * counting from 1 and are turned into FDaten's 0-based indices. After adding or redating a day,
 * the diary is sorted and the day's position is looked up again by date.
 */
#include "Tagregeln.h"

#include "TDaten.h"

#include <algorithm>

TTagregeln::TNeuerTag TTagregeln::NeuerTag(int ADatum)
{
    const int Nr = FDaten.FindeDatum(ADatum);
    if (Nr >= 0)
        return {true, Nr + 1};
    FDaten.Add(TTag(ADatum));
    FDaten.Sort();
    // Sort may move the new day, so its position is found again by date.
    return {false, FDaten.FindeDatum(ADatum) + 1};
}

bool TTagregeln::NeuerTagAbgebrochen()
{
    if (FDaten.Count() != 0)
        return false;
    FDaten.Clear();
    return true;
}

int TTagregeln::NeuerEintrag(int ATagNr)
{
    TTag& T = FDaten.Tag(ATagNr - 1);
    T.Add(QString());
    // MinTagDaten pads the new entry to the field count, giving each field a line.
    T.MinTagDaten(int(FDaten.Felder.size()));
    return T.Count();
}

TTagregeln::TUebertrag TTagregeln::Uebertrag(int ATagNr, int ADatum) const
{
    if (FDaten.Tag(ATagNr - 1).Datum == ADatum)
        return TUebertrag::Selbst;
    return FDaten.FindeDatum(ADatum) >= 0 ? TUebertrag::Zusammenfuehren : TUebertrag::Frei;
}

int TTagregeln::Uebertragen(int ATagNr, int ADatum, bool KopierenS)
{
    const int Von = ATagNr - 1;
    switch (Uebertrag(ATagNr, ADatum)) {
    case TUebertrag::Selbst:
        return ATagNr;
    case TUebertrag::Zusammenfuehren:
        if (KopierenS)
            FDaten.Kopiere(Von, FDaten.FindeDatum(ADatum));
        else
            FDaten.Verschiebe(Von, FDaten.FindeDatum(ADatum));
        break;
    case TUebertrag::Frei:
        if (KopierenS) {
            TTag Kopie(FDaten.Tag(Von));
            Kopie.Datum = ADatum;
            FDaten.Add(Kopie);
        } else {
            FDaten.Tag(Von).Datum = ADatum;
        }
        FDaten.Sort();
        break;
    }
    return FDaten.FindeDatum(ADatum) + 1;
}

TTagregeln::TTagGeloescht TTagregeln::TagLoeschen(int ATagNr)
{
    // The sole day is reset in place, with one empty entry, rather than deleted, so the diary
    // keeps a day.
    if (FDaten.Count() == 1) {
        TTag& T = FDaten.Tag(0);
        T.Clear();
        T.Add(QString());
        T.MinTagDaten(int(FDaten.Felder.size()));
        return {true, 1};
    }
    FDaten.Delete(ATagNr - 1);
    // Deleting the last position falls back one: deleting day 5 of 5 shows day 4.
    return {false, std::min(ATagNr, FDaten.Count())};
}

bool TTagregeln::EintragLoeschtTag(int ATagNr) const
{
    return FDaten.Tag(ATagNr - 1).Count() == 1;
}

int TTagregeln::EintragLoeschen(int ATagNr, int AEintragNr)
{
    TTag& T = FDaten.Tag(ATagNr - 1);
    T.Delete(AEintragNr - 1);
    // The same fallback for entries: deleting entry 3 of 3 shows entry 2. Deleting entry 1 of 2
    // shows the entry now at 1.
    return std::min(AEintragNr, T.Count());
}
