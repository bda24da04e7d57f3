#pragma once
// The values of one field over a period, for the figures that need all of them: the median and the
// deviation. A diary's values are few distinct numbers, mostly whole or with one decimal, so they
// are counted per tenth; the memory is the same for a week and for a lifetime, where a list of
// every value grew with the days and made the statistics slower per day the longer the diary.

#include <QtGlobal>

#include <vector>

class TVerteilung {
public:
    // Inline: the statistics add a lifetime's values one by one.
    void Dazu(double AWert)
    {
        ++FAnzahl;
        if (AWert >= 0 && AWert < Zehntel / 10) {
            // Most values are whole; any other only when it is the very double reading "k/10" gives.
            const int Ganz = int(AWert);
            const int k = Ganz == AWert ? 10 * Ganz : int(AWert * 10 + 0.5);
            if (Ganz == AWert || (k < Zehntel && double(k) / 10 == AWert)) {
                Zaehlen(k);
                return;
            }
        }
        FAndere.push_back(AWert);
    }
    qint64 Anzahl() const { return FAnzahl; }
    // The middle value, or the mean of the two middle ones; at least one value.
    double Median();
    // The sum of the squared deviations from AMittel of the values times ASkala, AMittel given
    // times ASkala too: a scale keeps the squares of values near the largest double finite.
    double Quadratsumme(double AMittel, double ASkala = 1) const;

    // Tenths 0 … 999.9 are counted; any other value is kept as it is.
    static constexpr int Zehntel = 10000;

private:
    void Zaehlen(int AZehntel)
    {
        if (FZaehler.empty())
            FZaehler.resize(Zehntel);
        ++FZaehler[size_t(AZehntel)];
    }
    // The value of rank ARang (from 0) in order, the counted and the kept values merged; the kept
    // ones sorted.
    double ImRang(qint64 ARang) const;

    std::vector<quint32> FZaehler;  // per tenth; empty until the first such value
    std::vector<double> FAndere;
    qint64 FAnzahl = 0;
};
