#pragma once
// Where a new, copied or moved day goes, and what is shown after a day or an entry is deleted.
// Positions count as the window shows them: days and entries from 1, 0 for none. Nothing here
// asks or tells the user: each call says what happened, and the window asks and tells.

class TDaten;

class TTagregeln {
public:
    explicit TTagregeln(TDaten& ADaten)
        : FDaten(ADaten)
    {
    }

    // A date chosen for a new day. A taken date adds nothing; TagNr is that day, to go to if the
    // user wants. A free one adds the day without entries, in date order; TagNr is the new day.
    struct TNeuerTag {
        bool VorhandenS;
        int TagNr;
    };
    TNeuerTag NeuerTag(int ADatum);
    // The date dialog of a new day cancelled: in a diary without days the field names just given
    // go too, since they came with the day that was not made. True when the diary was emptied.
    bool NeuerTagAbgebrochen();
    // An empty entry at the end of day ATagNr, as many lines as there are field names; its number.
    int NeuerEintrag(int ATagNr);

    // What copying or moving day ATagNr to ADatum means: onto itself it is refused; onto another
    // day it merges the two, which the user is asked first; to a free date it goes there.
    enum class TUebertrag { Selbst, Zusammenfuehren, Frei };
    TUebertrag Uebertrag(int ATagNr, int ADatum) const;
    // Copies or moves it (onto itself nothing happens); the day to show then, where the date is.
    // A merge appends the day's entries and comment to the other day's; a copy to a free date is
    // a new day, a move there changes the date.
    int Uebertragen(int ATagNr, int ADatum, bool KopierenS);

    // Deleting day ATagNr. The last day is emptied, never removed: the diary keeps a day, dated
    // today, with one empty entry and its field names.
    struct TTagGeloescht {
        bool GeleertS;  // the last day emptied
        int TagNr;  // the day to show: the one that took its place, else the one before
    };
    TTagGeloescht TagLoeschen(int ATagNr);
    // The only entry of a day cannot go alone: deleting it deletes the day.
    bool EintragLoeschtTag(int ATagNr) const;
    // Deletes entry AEintragNr of day ATagNr; the entry to show: the one that took its place,
    // else the one before.
    int EintragLoeschen(int ATagNr, int AEintragNr);

private:
    TDaten& FDaten;
};
