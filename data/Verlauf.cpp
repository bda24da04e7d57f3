#include "Verlauf.h"

#include "LuUtils.h"
#include "TDaten.h"

#include <QAnyStringView>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A value as the course speaks it: whole without decimals, else one decimal with a comma.
QString Zahl(double AWert)
{
    QString T = QString::number(AWert, 'f', 1);
    if (T.endsWith(u".0"))
        T.chop(2);
    if (T == u"-0")
        T = u"0"_s;
    T.replace(u'.', u',');
    return T;
}

// k · AMantisse · 10^AExponent; dividing by an exact power of ten keeps 0.2 · 3 at 0.6.
double Vielfaches(double k, double AMantisse, int AExponent)
{
    return AExponent >= 0 ? k * AMantisse * std::pow(10.0, AExponent) : k * AMantisse / std::pow(10.0, -AExponent);
}

// [AMin, AMax] widened to whole steps of 1, 2 or 5 times a power of ten, about five of them.
std::pair<double, double> Achse(double AMin, double AMax)
{
    if (!(AMax > AMin)) {
        // One value alone: a band around it, so the axis is never zero-wide.
        const double Rand = AMin == 0 ? 1 : std::abs(AMin) * 0.1;
        AMin -= Rand;
        AMax += Rand;
    }
    const double Roh = (AMax - AMin) / 5;
    int Exponent = int(std::floor(std::log10(Roh)));
    const double n = Roh / std::pow(10.0, Exponent);
    double Mantisse = n < 1.5 ? 1 : n < 3 ? 2 : n < 7 ? 5 : 10;
    if (Mantisse == 10) {
        Mantisse = 1;
        ++Exponent;
    }
    double k = std::floor(Vielfaches(1, AMin, -Exponent) / Mantisse);
    double l = std::ceil(Vielfaches(1, AMax, -Exponent) / Mantisse);
    // Rounding in the divisions may land one step inside.
    while (Vielfaches(k, Mantisse, Exponent) > AMin)
        --k;
    while (Vielfaches(l, Mantisse, Exponent) < AMax)
        ++l;
    return {Vielfaches(k, Mantisse, Exponent), Vielfaches(l, Mantisse, Exponent)};
}

QString Anzahl(int n)
{
    return n == 1 ? u"1 Wert"_s : u"%1 Werte"_s.arg(n);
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

    const std::pair<int, int> Tage = TageIm(ADaten, AZeitraum);
    std::vector<std::vector<QAnyStringView>> Eintraege;
    for (int i = Tage.first; i < Tage.second && AFeld >= 0; ++i) {
        const TTag& T = ADaten.Tag(i);
        if (T.Count() == 0)
            continue;
        T.AlleZeilen(Eintraege);
        double Summe = 0;
        int n = 0;
        for (int q = 0; q < T.Count(); ++q) {
            const std::vector<QAnyStringView>& Z = Eintraege[size_t(q)];
            if (size_t(AFeld) >= Z.size())
                continue;
            if (const std::optional<double> W = Messwert(Z[size_t(AFeld)], AArt)) {
                Summe += *W;
                ++n;
            }
        }
        if (n == 0)
            continue;
        // The day's total for now; a diary that holds a date twice counts both for the one day.
        TVerlaufPunkt& P = V.Punkte[size_t(T.Datum - AZeitraum.Von)];
        P.Wert = P.Wert.value_or(0) + Summe;
        P.Anzahl += n;
    }
    if (AArt != TFeldart::SummeJeTag) {
        for (TVerlaufPunkt& P : V.Punkte)
            if (P.Wert)
                *P.Wert /= P.Anzahl;
    }

    double Summe = 0;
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
        V.Mittelwert = Summe / Mit;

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
                                  AVerlauf.Art == TFeldart::SummeJeTag ? u"Summe"_s : u"Mittelwert"_s, Zahl(*P.Wert),
                                  Anzahl(P.Anzahl));
}

QString VerlaufName(const TVerlauf& AVerlauf)
{
    const size_t n = AVerlauf.Punkte.size();
    return u"Verlauf %1, %2"_s.arg(AVerlauf.Feld, n == 1 ? u"1 Tag"_s : u"%1 Tage"_s.arg(n));
}

QString VerlaufBeschreibung(const TVerlauf& AVerlauf)
{
    if (!AVerlauf.Mittelwert)
        return u"keine Werte"_s;
    const TVerlaufPunkt& Tief = AVerlauf.Punkte[size_t(AVerlauf.NiedrigsterTag)];
    const TVerlaufPunkt& Hoch = AVerlauf.Punkte[size_t(AVerlauf.HoechsterTag)];
    return u"Mittelwert %1; niedrigster Tag %2 mit %3; höchster Tag %4 mit %5"_s.arg(
        Zahl(*AVerlauf.Mittelwert), DatumText(Tief.Datum), Zahl(*Tief.Wert), DatumText(Hoch.Datum), Zahl(*Hoch.Wert));
}

TTon TonFuer(const TVerlauf& AVerlauf, int ATag)
{
    TTon Ton;
    if (ATag < 0 || size_t(ATag) >= AVerlauf.Punkte.size())
        return Ton;
    const std::optional<double>& W = AVerlauf.Punkte[size_t(ATag)].Wert;
    if (!W)
        return Ton;
    // Pitch is heard logarithmically: equal value steps give equal intervals, 200 Hz to 1000 Hz.
    const double t = std::clamp((*W - AVerlauf.AchseMin) / (AVerlauf.AchseMax - AVerlauf.AchseMin), 0.0, 1.0);
    Ton.Frequenz = 200 * std::pow(5.0, t);
    if (const std::optional<std::pair<double, double>> Ziel = Zielbereich(AVerlauf.Art))
        Ton.RauS = *W < Ziel->first || *W > Ziel->second;
    return Ton;
}

std::vector<TTon> Tonfolge(const TVerlauf& AVerlauf, int AVon, int ABis)
{
    const int Tage = int(AVerlauf.Punkte.size());
    const int Bis = ABis < 0 ? Tage : std::min(ABis, Tage);
    std::vector<TTon> Folge;
    for (int i = std::max(0, AVon); i < Bis; ++i) {
        Folge.push_back(TonFuer(AVerlauf, i));
        Folge.push_back(TTon{0, false, TonPause});
    }
    return Folge;
}
