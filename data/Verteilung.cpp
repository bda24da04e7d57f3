/*
 * Works out a field's median and its squared deviation from two stores: a count per tenth in
 * FZaehler, and every other value as it is in FAndere. Median sorts FAndere and asks ImRang for
 * the middle rank or ranks. ImRang walks the tenths upward and merges in the sorted kept values
 * below each one, so it needs Median's sort to have run first. With more than Sortierbar kept
 * values, Median instead lays out every value in one vector and selects the middle there.
 */
#include "Verteilung.h"

#include <algorithm>
#include <cmath>

namespace {

// More kept values than this are not sorted: the median is then selected among all values, as
// many as they are, in linear time.
constexpr size_t Sortierbar = 4096;

// Tenth index back to its value, so 1425 gives 142.5: the same double Dazu compared against, so
// counted and kept values order alike.
double Zehntelwert(int k)
{
    return double(k) / 10;
}

// The middle of two values, also of two near the largest double.
double Mitte(double A, double B)
{
    const double Summe = A + B;
    // If A + B overflows to infinity, each is halved first: max + max is infinite, max/2 + max/2
    // is max.
    return std::isfinite(Summe) ? Summe / 2 : A / 2 + B / 2;
}

}

// Rang counts the values already passed. Example: tenth 0.5 counted twice, kept {0.3, 0.7}, rank
// 3: 0.3 is passed, Rang ends at 3, and the fall-through returns FAndere[3 − 3 + 1] = 0.7.
double TVerteilung::ImRang(qint64 ARang) const
{
    qint64 Rang = 0;
    size_t i = 0;
    for (size_t k = 0; k < FZaehler.size(); ++k) {
        if (FZaehler[k] == 0)
            continue;
        const double W = Zehntelwert(int(k));
        for (; i < FAndere.size() && FAndere[i] < W; ++i, ++Rang) {
            if (Rang == ARang)
                return FAndere[i];
        }
        Rang += FZaehler[k];
        if (Rang > ARang)
            return W;
    }
    return FAndere[size_t(ARang - Rang) + i];
}

double TVerteilung::Median()
{
    if (FAndere.size() > Sortierbar) {
        std::vector<double> Alle;
        Alle.reserve(size_t(FAnzahl));
        for (size_t k = 0; k < FZaehler.size(); ++k)
            Alle.insert(Alle.end(), FZaehler[k], Zehntelwert(int(k)));
        Alle.insert(Alle.end(), FAndere.begin(), FAndere.end());
        const auto Oben = Alle.begin() + qsizetype(Alle.size() / 2);
        std::nth_element(Alle.begin(), Oben, Alle.end());
        if (Alle.size() % 2 == 1)
            return *Oben;
        // For an even count the lower middle is the largest value left of Oben after the
        // partition.
        return Mitte(*std::max_element(Alle.begin(), Oben), *Oben);
    }
    std::sort(FAndere.begin(), FAndere.end());
    const qint64 Oben = FAnzahl / 2;
    if (FAnzahl % 2 == 1)
        return ImRang(Oben);
    return Mitte(ImRang(Oben - 1), ImRang(Oben));
}

double TVerteilung::Quadratsumme(double AMittel, double ASkala) const
{
    double Summe = 0;
    for (size_t k = 0; k < FZaehler.size(); ++k) {
        if (FZaehler[k] == 0)
            continue;
        const double d = Zehntelwert(int(k)) * ASkala - AMittel;
        Summe += double(FZaehler[k]) * (d * d);
    }
    for (const double W : FAndere) {
        const double d = W * ASkala - AMittel;
        Summe += d * d;
    }
    return Summe;
}
