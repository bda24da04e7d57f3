#include "Verlauf.h"

#include "LuUtils.h"
#include "Messwert.h"
#include "Summe.h"
#include "TDaten.h"
#include "Zahltext.h"

#include <QAnyStringView>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// k · AMantisse · 10^AExponent; dividing by an exact power of ten keeps 0.2 · 3 at 0.6.
double Vielfaches(double k, double AMantisse, int AExponent)
{
    return AExponent >= 0 ? k * AMantisse * std::pow(10.0, AExponent) : k * AMantisse / std::pow(10.0, -AExponent);
}

constexpr double Groesste = std::numeric_limits<double>::max();

// [AMin, AMax] (finite) widened to whole steps of 1, 2 or 5 times a power of ten, about five of them.
std::pair<double, double> Achse(double AMin, double AMax)
{
    if (!(AMax > AMin)) {
        // One value alone: a band around it, so the axis is never zero-wide.
        const double Rand = AMin == 0 ? 1 : std::abs(AMin) * 0.1;
        AMin = std::max(AMin - Rand, -Groesste);
        AMax = std::min(AMax + Rand, Groesste);
    }
    // Values of both signs near the largest double are further apart than a double holds.
    double Roh = (AMax - AMin) / 5;
    if (!std::isfinite(Roh))
        Roh = AMax / 5 - AMin / 5;
    // A step finer than a few units of the last place would not change the numbers it is added to,
    // and one below 10^−300 has no power of ten to divide by.
    Roh = std::max({Roh, std::max(std::abs(AMin), std::abs(AMax)) * 0x1p-48, 1e-300});
    int Exponent = int(std::floor(std::log10(Roh)));
    const double n = Roh / std::pow(10.0, Exponent);
    double Mantisse = n < 1.5 ? 1 : n < 3 ? 2 : n < 7 ? 5 : 10;
    if (Mantisse == 10) {
        Mantisse = 1;
        ++Exponent;
    }
    // With that step, k and l are below 2^53: each step down or up changes them.
    double k = std::floor(Vielfaches(1, AMin, -Exponent) / Mantisse);
    double l = std::max(std::ceil(Vielfaches(1, AMax, -Exponent) / Mantisse), k + 1);
    // Rounding in the divisions may land one step inside.
    for (int i = 0; i < 2 && Vielfaches(k, Mantisse, Exponent) > AMin; ++i)
        --k;
    for (int i = 0; i < 2 && Vielfaches(l, Mantisse, Exponent) < AMax; ++i)
        ++l;
    // A step beyond the largest double ends at it.
    const double Unten = std::max(Vielfaches(k, Mantisse, Exponent), -Groesste);
    const double Oben = std::min(Vielfaches(l, Mantisse, Exponent), Groesste);
    return {std::min(Unten, AMin), std::max(Oben, AMax)};
}

// "Mo., 30. November": the program's date text without its year.
QString KurzesDatum(int ADatum)
{
    QString T = DatumText(ADatum);
    T.truncate(T.lastIndexOf(u' '));
    return T;
}

}

TVerlauf VerlaufBerechnen(const TDaten& ADaten, int AFeld, TFeldart AArt, TZeitraum AZeitraum)
{
    if (AZeitraum.Von > AZeitraum.Bis)
        std::swap(AZeitraum.Von, AZeitraum.Bis);
    TVerlauf V;
    V.Feld = AFeld >= 0 && AFeld < ADaten.Felder.size() ? ADaten.Felder[AFeld] : QString();
    V.Art = AArt;
    V.Zeitraum = AZeitraum;
    V.Punkte.resize(size_t(qint64(AZeitraum.Bis) - AZeitraum.Von + 1));
    for (size_t i = 0; i < V.Punkte.size(); ++i)
        V.Punkte[i].Datum = AZeitraum.Von + int(i);

    // The day's total for now, scaled so that it does not overflow; a diary that holds a date twice
    // counts both for the one day.
    std::vector<TSumme> Summen(V.Punkte.size());
    const bool SummeS = AArt == TFeldart::SummeJeTag;
    const std::pair<int, int> Tage = TageIm(ADaten, AZeitraum);
    std::vector<std::vector<QAnyStringView>> Eintraege;
    for (int i = Tage.first; i < Tage.second && AFeld >= 0; ++i) {
        const TTag& T = ADaten.Tag(i);
        if (T.Count() == 0)
            continue;
        T.AlleZeilen(Eintraege);
        const size_t p = size_t(T.Datum - AZeitraum.Von);
        for (int q = 0; q < T.Count(); ++q) {
            const std::vector<QAnyStringView>& Z = Eintraege[size_t(q)];
            if (size_t(AFeld) >= Z.size())
                continue;
            if (const std::optional<double> W = Messwert(Z[size_t(AFeld)], AArt)) {
                TSumme Neu = Summen[p];
                Neu += *W;
                // A day's total is a point of its own, which a double must hold; a mean always does.
                if (SummeS && !Neu.Endlich())
                    continue;
                Summen[p] = Neu;
                ++V.Punkte[p].Anzahl;
            }
        }
    }
    for (size_t i = 0; i < V.Punkte.size(); ++i) {
        TVerlaufPunkt& P = V.Punkte[i];
        if (P.Anzahl > 0)
            P.Wert = SummeS ? Summen[i].Wert() : Summen[i].Geteilt(P.Anzahl).Wert();
    }

    TSumme Summe;
    int Mit = 0;
    for (size_t i = 0; i < V.Punkte.size(); ++i) {
        const std::optional<double>& W = V.Punkte[i].Wert;
        if (!W)
            continue;
        if (V.NiedrigsterTag < 0 || *W < *V.Punkte[size_t(V.NiedrigsterTag)].Wert)
            V.NiedrigsterTag = int(i);
        if (V.HoechsterTag < 0 || *W > *V.Punkte[size_t(V.HoechsterTag)].Wert)
            V.HoechsterTag = int(i);
        Summe += *W;
        ++Mit;
    }
    if (Mit > 0)
        V.Mittelwert = Summe.Geteilt(Mit).Wert();

    // The axis spans the values and, for blood sugar, the target band, so the band always shows.
    std::optional<std::pair<double, double>> Spanne = Zielbereich(AArt);
    if (Mit > 0) {
        const double Min = *V.Punkte[size_t(V.NiedrigsterTag)].Wert;
        const double Max = *V.Punkte[size_t(V.HoechsterTag)].Wert;
        Spanne = Spanne ? std::pair{std::min(Min, Spanne->first), std::max(Max, Spanne->second)} : std::pair{Min, Max};
    }
    if (Spanne)
        std::tie(V.AchseMin, V.AchseMax) = Achse(Spanne->first, Spanne->second);
    return V;
}

QString PunktText(const TVerlauf& AVerlauf, int ATag)
{
    if (ATag < 0 || size_t(ATag) >= AVerlauf.Punkte.size())
        return {};
    const TVerlaufPunkt& P = AVerlauf.Punkte[size_t(ATag)];
    if (!P.Wert)
        return u"%1: kein Wert"_s.arg(KurzesDatum(P.Datum));
    return u"%1: %2 %3, %4"_s.arg(KurzesDatum(P.Datum),
                                  AVerlauf.Art == TFeldart::SummeJeTag ? u"Summe"_s : u"Mittelwert"_s,
                                  KurzeZahl(*P.Wert), WerteText(P.Anzahl));
}

QString VerlaufName(const TVerlauf& AVerlauf)
{
    const size_t n = AVerlauf.Punkte.size();
    return u"Verlauf %1, %2"_s.arg(AVerlauf.Feld, TageText(qint64(n)));
}

QString VerlaufBeschreibung(const TVerlauf& AVerlauf)
{
    if (!AVerlauf.Mittelwert)
        return u"keine Werte"_s;
    const TVerlaufPunkt& Tief = AVerlauf.Punkte[size_t(AVerlauf.NiedrigsterTag)];
    const TVerlaufPunkt& Hoch = AVerlauf.Punkte[size_t(AVerlauf.HoechsterTag)];
    return u"Mittelwert %1; niedrigster Tag %2 mit %3; höchster Tag %4 mit %5"_s.arg(
        KurzeZahl(*AVerlauf.Mittelwert), DatumText(Tief.Datum), KurzeZahl(*Tief.Wert), DatumText(Hoch.Datum),
        KurzeZahl(*Hoch.Wert));
}

std::pair<double, double> WerteAchse(double AMin, double AMax)
{
    return Achse(AMin, AMax);
}
