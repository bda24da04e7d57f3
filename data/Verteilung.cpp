#include "Verteilung.h"

#include <algorithm>

namespace {

// More kept values than this are not sorted: the median is then selected among all values, as
// many as they are, in linear time.
constexpr size_t Sortierbar = 4096;

double Zehntelwert(int k)
{
    return double(k) / 10;
}

}

void TVerteilung::Dazu(double AWert)
{
    ++FAnzahl;
    if (AWert >= 0 && AWert < Zehntel / 10) {
        // A tenth only when the value is the very double that reading "k/10" gives.
        const int k = int(AWert * 10 + 0.5);
        if (k < Zehntel && Zehntelwert(k) == AWert) {
            if (FZaehler.empty())
                FZaehler.resize(Zehntel);
            ++FZaehler[size_t(k)];
            return;
        }
    }
    FAndere.push_back(AWert);
}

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
        const auto Mitte = Alle.begin() + qsizetype(Alle.size() / 2);
        std::nth_element(Alle.begin(), Mitte, Alle.end());
        if (Alle.size() % 2 == 1)
            return *Mitte;
        return (*std::max_element(Alle.begin(), Mitte) + *Mitte) / 2;
    }
    std::sort(FAndere.begin(), FAndere.end());
    const qint64 Mitte = FAnzahl / 2;
    if (FAnzahl % 2 == 1)
        return ImRang(Mitte);
    return (ImRang(Mitte - 1) + ImRang(Mitte)) / 2;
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
