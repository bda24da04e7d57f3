#pragma once
// A sum of any finite values that cannot overflow: values near the largest double, or a lifetime
// of large ones, add up beyond it.

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// The sum is kept scaled by 2^−64. Scaling by a power of two is exact, so for every value from
// about 10^−288 up the scaled sum is the plain sum to the last bit, and the figures of ordinary
// values stay what plain adding gives; below, a few of the last digits go, which no text shows.
class TSumme {
public:
    void operator+=(double AWert) { FSkaliert += AWert * Skala; }
    void operator+=(const TSumme& ASumme) { FSkaliert += ASumme.FSkaliert; }
    bool operator<(const TSumme& ASumme) const { return FSkaliert < ASumme.FSkaliert; }
    bool operator>(const TSumme& ASumme) const { return FSkaliert > ASumme.FSkaliert; }

    // The sum divided by AAnzahl (> 0), itself a sum again.
    TSumme Geteilt(qint64 AAnzahl) const
    {
        TSumme S;
        S.FSkaliert = FSkaliert / double(AAnzahl);
        return S;
    }
    // Whether the sum itself fits a double.
    bool Endlich() const { return std::isfinite(std::ldexp(FSkaliert, Exponent)); }
    // The sum as a double: the largest one, with its sign, where it does not fit. A mean lies
    // within its values, so Geteilt(n).Wert() of n values is always the mean itself.
    double Wert() const
    {
        constexpr double Groesste = std::numeric_limits<double>::max();
        return std::clamp(std::ldexp(FSkaliert, Exponent), -Groesste, Groesste);
    }
    // The sum as AMantisse · 10^AZehner, for a text of a sum beyond the largest double.
    std::pair<double, int> Zehnerform() const
    {
        if (Endlich())
            return {std::ldexp(FSkaliert, Exponent), 0};
        return {FSkaliert * 1.8446744073709551616, 19};  // 2^64 = 1.8446744073709551616 · 10^19
    }

private:
    static constexpr int Exponent = 64;
    static constexpr double Skala = 0x1p-64;
    double FSkaliert = 0;
};
