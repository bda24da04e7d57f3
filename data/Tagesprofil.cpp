#include "Tagesprofil.h"

#include "Messwert.h"
#include "TDaten.h"
#include "Verlauf.h"
#include "Zahltext.h"

#include <QAnyStringView>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The percentiles of an hour, ascending, so each selection works on what the one before left.
constexpr std::array<double, 5> Anteile{0.05, 0.25, 0.5, 0.75, 0.95};

// Type 7 in place: the order statistics at floor(h) and the next, h = (n − 1) · p. AAb: the values
// before it are known to be no larger than any from it on, so the search starts there.
double Perzentil(std::vector<double>& AWerte, double AAnteil, size_t& AAb)
{
    const size_t n = AWerte.size();
    const double h = double(n - 1) * AAnteil;
    // k is held at n − 1 so that a share of 1 selects the last order statistic. With n = 1, h = 0
    // and k = 0.
    const size_t k = std::min(size_t(h), n - 1);
    // The selection starts at min(AAb, k). The previous call left every value before its k no
    // larger than the rest, so only the tail needs searching. With ascending shares, AAb never
    // exceeds k.
    const auto Anfang = AWerte.begin() + std::ptrdiff_t(std::min(AAb, k));
    std::nth_element(Anfang, AWerte.begin() + std::ptrdiff_t(k), AWerte.end());
    AAb = k;
    const double Unten = AWerte[k];
    const double Rest = h - double(k);
    // An exact hit (Rest 0) or the top position needs no second order statistic.
    if (Rest <= 0 || k + 1 >= n)
        return Unten;
    // After nth_element every value behind k is no smaller than AWerte[k], so the smallest of them
    // is the next order statistic. Example: 8 values, p = 0.25 gives h = 1.75 and k = 1, so the
    // result is x1 + 0.75 · (x2 − x1).
    const double Oben = *std::min_element(AWerte.begin() + std::ptrdiff_t(k + 1), AWerte.end());
    return Unten + Rest * (Oben - Unten);
}

bool MmolS(const TTagesprofil& AProfil)
{
    return AProfil.Art == TFeldart::BlutzuckerMmol;
}

// The medians as a course of 24 points, so the hours sound by the course's own tone rules.
TVerlauf AlsVerlauf(const TTagesprofil& AProfil)
{
    TVerlauf V;
    V.Feld = AProfil.Feld;
    V.Art = AProfil.Art;
    V.AchseMin = AProfil.AchseMin;
    V.AchseMax = AProfil.AchseMax;
    V.Punkte.resize(AProfil.Stunden.size());
    for (size_t s = 0; s < AProfil.Stunden.size(); ++s) {
        // Datum holds the hour 0 … 23, so the course's day index is the hour and TonFuer picks a
        // median by hour.
        V.Punkte[s].Datum = int(s);
        V.Punkte[s].Wert = AProfil.Stunden[s].Median;
        V.Punkte[s].Anzahl = AProfil.Stunden[s].Anzahl;
    }
    return V;
}

}

double Perzentil(std::vector<double>& AWerte, double AAnteil)
{
    // The public form clamps the share to 0 … 1 and starts with no known ordered prefix.
    size_t Ab = 0;
    return Perzentil(AWerte, std::clamp(AAnteil, 0.0, 1.0), Ab);
}

std::shared_ptr<const TTagesprofil> TagesprofilBerechnen(const TDaten& ADaten, int AFeld, TFeldart AArt, int AUhrfeld,
                                                         TZeitraum AZeitraum)
{
    // A reversed period is swapped rather than yielding no days.
    if (AZeitraum.Von > AZeitraum.Bis)
        std::swap(AZeitraum.Von, AZeitraum.Bis);
    auto P = std::make_shared<TTagesprofil>();
    // A field index outside the diary's fields leaves the name empty.
    P->Feld = AFeld >= 0 && AFeld < ADaten.Felder.size() ? ADaten.Felder[AFeld] : QString();
    P->Art = AArt;
    P->Zeitraum = AZeitraum;

    const bool BlutzuckerS = IstBlutzucker(AArt);
    std::array<std::vector<double>, 24> Werte;
    std::array<int, 24> Hoch{}, Niedrig{};
    // ZahlS records whether a finite reading was seen; the first reading sets both Min and Max.
    bool ZahlS = false;
    double Min = 0, Max = 0;
    const std::pair<int, int> Tage = TageIm(ADaten, AZeitraum);
    std::vector<std::vector<QAnyStringView>> Eintraege;
    int LetztesDatum = 0;
    // A negative field or time field ends the loop before its first day, so every hour stays
    // empty.
    for (int i = Tage.first; i < Tage.second && AFeld >= 0 && AUhrfeld >= 0; ++i) {
        const TTag& T = ADaten.Tag(i);
        if (T.Count() == 0)
            continue;
        T.AlleZeilen(Eintraege);
        bool HeuteS = false;
        for (int q = 0; q < T.Count(); ++q) {
            const std::vector<QAnyStringView>& Z = Eintraege[size_t(q)];
            if (size_t(AFeld) >= Z.size() || size_t(AUhrfeld) >= Z.size())
                continue;
            const int Minute = UhrzeitGelesen(Z[size_t(AUhrfeld)]);
            // A time outside the day is skipped. Otherwise s = minute / 60; for example, 08:45 is
            // minute 525, which falls in hour 8.
            if (Minute < 0 || Minute >= 24 * 60)
                continue;
            const size_t s = size_t(Minute / 60);
            const TGelesen G = WertGelesen(Z[size_t(AFeld)], false);
            if (G.Art == TLesung::Wert && std::isfinite(G.Wert)) {
                Werte[s].push_back(G.Wert);
                Min = ZahlS ? std::min(Min, G.Wert) : G.Wert;
                Max = ZahlS ? std::max(Max, G.Wert) : G.Wert;
                ZahlS = true;
            } else if (G.Art == TLesung::Unlesbar && BlutzuckerS) {
                const TMessbereich B = Messbereich(Z[size_t(AFeld)]);
                if (B == TMessbereich::Innen)
                    continue;
                ++(B == TMessbereich::Hoch ? Hoch : Niedrig)[s];
            } else {
                continue;
            }
            HeuteS = true;
        }
        // A diary may hold a date twice; the day counts once.
        if (HeuteS && (P->TageMitWerten == 0 || T.Datum != LetztesDatum)) {
            ++P->TageMitWerten;
            LetztesDatum = T.Datum;
        }
    }

    // HI and LO just beyond the meters' usual range, and beyond every number the period holds.
    const double Schritt = MmolS(*P) ? 0.1 : 1;
    const double HochGrenze = MmolS(*P) ? 22.3 : 401, NiedrigGrenze = MmolS(*P) ? 2.2 : 39;
    const double HochWert = ZahlS ? std::max(HochGrenze, Max + Schritt) : HochGrenze;
    const double NiedrigWert = ZahlS ? std::min(NiedrigGrenze, Min - Schritt) : NiedrigGrenze;
    for (size_t s = 0; s < Werte.size(); ++s) {
        // HochErsatz and NiedrigErsatz are set only when some hour holds an HI or LO, so
        // ProfilZahl prints those words only then.
        if (Hoch[s] > 0)
            P->HochErsatz = HochWert;
        if (Niedrig[s] > 0)
            P->NiedrigErsatz = NiedrigWert;
        Werte[s].insert(Werte[s].end(), size_t(Hoch[s]), HochWert);
        Werte[s].insert(Werte[s].end(), size_t(Niedrig[s]), NiedrigWert);
    }

    // Spanne starts at the target band for blood sugar kinds, and stays empty otherwise. It then
    // grows to cover each hour's P5 … P95, or just its median when the hour has no bands.
    std::optional<std::pair<double, double>> Spanne = Zielbereich(AArt);
    for (size_t s = 0; s < Werte.size(); ++s) {
        std::vector<double>& W = Werte[s];
        TProfilStunde& St = P->Stunden[s];
        St.Anzahl = int(W.size());
        P->Werte += St.Anzahl;
        if (W.empty())
            continue;
        // Ab carries the selected prefix from one ascending share to the next.
        size_t Ab = 0;
        std::array<double, 5> Q{};
        // Below 5 readings only the median (a == 2) is selected; P5 … P95 keep 0 and BaenderS
        // stays false.
        St.BaenderS = W.size() >= 5;
        for (size_t a = 0; a < Anteile.size(); ++a) {
            if (St.BaenderS || a == 2)
                Q[a] = Perzentil(W, Anteile[a], Ab);
        }
        St.Median = Q[2];
        if (St.BaenderS) {
            St.P5 = Q[0];
            St.P25 = Q[1];
            St.P75 = Q[3];
            St.P95 = Q[4];
        }
        const double Unten = St.BaenderS ? St.P5 : Q[2], Oben = St.BaenderS ? St.P95 : Q[2];
        Spanne = Spanne ? std::pair{std::min(Unten, Spanne->first), std::max(Oben, Spanne->second)}
                        : std::pair{Unten, Oben};
    }
    // Without readings or a target band, the axis keeps its default 0 … 1.
    if (Spanne)
        std::tie(P->AchseMin, P->AchseMax) = WerteAchse(Spanne->first, Spanne->second);
    return P;
}

QString ProfilZahl(const TTagesprofil& AProfil, double AWert)
{
    if (AProfil.HochErsatz && AWert >= *AProfil.HochErsatz)
        return u"HI"_s;
    if (AProfil.NiedrigErsatz && AWert <= *AProfil.NiedrigErsatz)
        return u"LO"_s;
    switch (AProfil.Art) {
    case TFeldart::BlutzuckerMgdl:
        return KommaZahl(AWert, 0);
    case TFeldart::BlutzuckerMmol:
        return KommaZahl(AWert, 1);
    default:
        return KurzeZahl(AWert);
    }
}

QString StundenText(const TTagesprofil& AProfil, int AStunde)
{
    if (AStunde < 0 || size_t(AStunde) >= AProfil.Stunden.size())
        return {};
    const TProfilStunde& St = AProfil.Stunden[size_t(AStunde)];
    const QString Uhr = u"%1 Uhr: "_s.arg(AStunde);
    // Median is empty only for an hour that had no readings.
    if (!St.Median)
        return Uhr + u"keine Werte"_s;
    if (!St.BaenderS)
        return Uhr + u"Median %1, %2"_s.arg(ProfilZahl(AProfil, *St.Median), WerteText(St.Anzahl));
    return Uhr
        + u"Median %1, mittlere Hälfte %2 bis %3, 90 % zwischen %4 und %5, %6"_s.arg(
            ProfilZahl(AProfil, *St.Median), ProfilZahl(AProfil, St.P25), ProfilZahl(AProfil, St.P75),
            ProfilZahl(AProfil, St.P5), ProfilZahl(AProfil, St.P95), WerteText(St.Anzahl));
}

QString TagesprofilName(const TTagesprofil& AProfil)
{
    // qint64 and + 1 count both ends: Von 1 and Bis 14 give 14 days, with no int overflow for
    // far-apart bounds.
    const qint64 Tage = qint64(AProfil.Zeitraum.Bis) - AProfil.Zeitraum.Von + 1;
    return u"Tagesprofil %1, %2"_s.arg(AProfil.Feld, TageText(Tage));
}

QString TagesprofilBeschreibung(const TTagesprofil& AProfil)
{
    // Tief and Hoch are hour indices, −1 until the first hour with a median. The strict
    // comparisons keep the earliest hour on ties.
    int Tief = -1, Hoch = -1;
    for (int s = 0; s < int(AProfil.Stunden.size()); ++s) {
        const std::optional<double>& M = AProfil.Stunden[size_t(s)].Median;
        if (!M)
            continue;
        if (Tief < 0 || *M < *AProfil.Stunden[size_t(Tief)].Median)
            Tief = s;
        if (Hoch < 0 || *M > *AProfil.Stunden[size_t(Hoch)].Median)
            Hoch = s;
    }
    // Tief stays −1 only when no hour has a median; otherwise Hoch is valid too.
    if (Tief < 0)
        return u"keine Werte"_s;
    return u"%1 %2; höchster Median %3 um %4 Uhr, niedrigster Median %5 um %6 Uhr"_s.arg(
        WerteText(AProfil.Werte), AnTagenText(AProfil.TageMitWerten),
        ProfilZahl(AProfil, *AProfil.Stunden[size_t(Hoch)].Median), QString::number(Hoch),
        ProfilZahl(AProfil, *AProfil.Stunden[size_t(Tief)].Median), QString::number(Tief));
}

TTon StundenTon(const TTagesprofil& AProfil, int AStunde)
{
    // Each call rebuilds the course from the profile, so tones follow the profile's axis and kind.
    return TonFuer(AlsVerlauf(AProfil), AStunde);
}

std::vector<TTon> TagesprofilToene(const TTagesprofil& AProfil, int AVon, int ABis)
{
    return Tonfolge(AlsVerlauf(AProfil), AVon, ABis);
}
