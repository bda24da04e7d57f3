/*
 * Gathers, day by day, how fully a sensor covered the time and the runs below the two low limits.
 * Readings come in through Wert. TagBeenden sorts and walks them in time order, carrying open runs
 * and the last reading's time across days, and LaufEnde counts a run when it closes. Beenden
 * closes what is still open, after which the counts and AktivProzent can be read.
 */
#include "Sensorwerte.h"

#include "Zahltext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TSensorwerte::TSensorwerte(TFeldart AArt)
{
    const bool MmolS = AArt == TFeldart::BlutzuckerMmol;
    // Index 0 is the low limit and index 1 the very low one; both runs are tracked side by side.
    FGrenzen[0] = MmolS ? 3.9 : 70;
    FGrenzen[1] = MmolS ? 3.0 : 54;
}

void TSensorwerte::LaufEnde(int AStufe, qint64 AEnde)
{
    TLauf& L = FLaeufe[AStufe];
    if (!L.OffenS)
        return;
    L.OffenS = false;
    const qint64 Dauer = AEnde - L.Anfang;
    // Readings below a limit at 10:00, 10:05 and 10:10, ended by one at 10:15, last 15 minutes and
    // count; ended by the period after 10:10, they last 10 and do not.
    if (Dauer < MindestDauer)
        return;
    TEpisoden& E = FEpisoden[AStufe];
    ++E.Anzahl;
    // The first of the longest, so the day named does not depend on what follows.
    if (Dauer > E.Laengste) {
        // The longest is kept in minutes, capped at the int range; its start splits into a day
        // number and a minute of that day.
        E.Laengste = int(std::min<qint64>(Dauer, 0x7FFFFFFF));
        E.LaengsteDatum = int(L.Anfang / (24 * 60));
        E.LaengsteMinute = int(L.Anfang % (24 * 60));
    }
}

void TSensorwerte::TagBeenden(int ADatum)
{
    if (FHeute.empty())
        return;
    // The import writes a day's readings in order; a diary kept by hand may not.
    if (!std::is_sorted(FHeute.cbegin(), FHeute.cend(),
                        [](const TLesung& A, const TLesung& B) { return A.Minute < B.Minute; }))
        std::stable_sort(FHeute.begin(), FHeute.end(),
                         [](const TLesung& A, const TLesung& B) { return A.Minute < B.Minute; });

    // A date the diary holds twice counts as one day.
    if (FTageMitWerten == 0 || ADatum != FLetztesDatum) {
        if (FTageMitWerten == 0)
            FErsterTag = ADatum;
        ++FTageMitWerten;
        FLetzterTag = std::max(FLetzterTag, ADatum);
        FLetztesDatum = ADatum;
        FHeuteAmTag = 0;
    }
    FHeuteAmTag += int(FHeute.size());
    FMeisteAmTag = std::max(FMeisteAmTag, FHeuteAmTag);

    int Vorige = -1;
    for (const TLesung& L : FHeute) {
        const qint64 Zeit = qint64(ADatum) * 24 * 60 + L.Minute;
        // A slot is counted once for consecutive readings in it: 10:01 and 10:04 share the
        // 5-minute slot 120.
        if (Vorige < 0 || L.Minute / 5 != Vorige / 5)
            ++FSchlitze5;
        if (Vorige < 0 || L.Minute / 15 != Vorige / 15)
            ++FSchlitze15;
        Vorige = L.Minute;
        if (FGelesenS) {
            const qint64 Schritt = Zeit - FLetzteZeit;
            // Steps of 4 to 6 minutes vote for a 5-minute interval, steps of 13 to 17 for 15.
            FAbstaende5 += Schritt >= 4 && Schritt <= 6;
            FAbstaende15 += Schritt >= 13 && Schritt <= 17;
            // A sensor off for a while: what was below ends at the last reading before the gap.
            if (Schritt > LuekeMax || Schritt < 0) {
                for (int s = 0; s < 2; ++s)
                    LaufEnde(s, FLaeufe[s].Letzte);
            }
        }
        for (int s = 0; s < 2; ++s) {
            TLauf& Lauf = FLaeufe[s];
            // A reading below a limit opens or extends a run; one at or above the limit closes it
            // at its own time.
            if (L.Wert < FGrenzen[s]) {
                if (!Lauf.OffenS) {
                    Lauf.OffenS = true;
                    Lauf.Anfang = Zeit;
                }
                Lauf.Letzte = Zeit;
            } else {
                LaufEnde(s, Zeit);
            }
        }
        FLetzteZeit = Zeit;
        FGelesenS = true;
    }
    FHeute.clear();
}

void TSensorwerte::Beenden()
{
    for (int s = 0; s < 2; ++s)
        LaufEnde(s, FLaeufe[s].Letzte);
}

int TSensorwerte::Abstand() const
{
    // A tie goes to 5 minutes.
    return FAbstaende15 > FAbstaende5 ? 15 : 5;
}

int TSensorwerte::AktivProzent() const
{
    const int Tage = TageGesamt();
    if (Tage == 0)
        return 0;
    const int a = Abstand();
    // Expected slots are the days times 288 or 96. The covered ones are capped at that, and the
    // share is rounded to the nearest: 3700 of 4032 gives 92.
    const qint64 Erwartet = qint64(Tage) * (24 * 60 / a);
    const qint64 Belegt = std::min(a == 5 ? FSchlitze5 : FSchlitze15, Erwartet);
    return int((200 * Belegt + Erwartet) / (2 * Erwartet));
}

int MinutenAmTag(qint64 ATeil, qint64 AGanzes)
{
    if (AGanzes <= 0)
        return 0;
    // Rounds 1440·ATeil/AGanzes to the nearest minute: 7 of 10 gives 1008.
    return int((2 * 24 * 60 * ATeil + AGanzes) / (2 * AGanzes));
}

QString DauerText(int AMinuten)
{
    const int Stunden = AMinuten / 60, Minuten = AMinuten % 60;
    if (Stunden == 0)
        return AnzahlText(Minuten, u"Minute", u"Minuten");
    const QString S = AnzahlText(Stunden, u"Stunde", u"Stunden");
    return Minuten == 0 ? S : S + u' ' + AnzahlText(Minuten, u"Minute", u"Minuten");
}
