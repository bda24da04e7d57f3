#include "Messwert.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

using MesswertIntern::Code;

namespace {

// Trimmed as Gestutzt trims: the characters of code 0 to 32 at both ends.
template <typename C>
void Stutzen(const C*& p, const C*& e)
{
    while (p < e && Code(*p) <= 32)
        ++p;
    while (e > p && Code(e[-1]) <= 32)
        --e;
}

template <typename C>
void Leerzeichen(const C*& p, const C* e)
{
    while (p < e && Code(*p) <= 32)
        ++p;
}

constexpr std::array<double, 16> Zehnerpotenz{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Digits with at most one separator at p, p moved past them. "3,9" gives the same double as the
// constant 3.9, so a value on a band's edge falls on the side the edge names.
template <typename C>
bool ZahlLesen(const C*& p, const C* e, double& AWert)
{
    const C* const Anfang = p;
    quint64 Mantisse = 0;
    int Ziffern = 0, Nachkomma = 0;
    bool TrennerS = false;
    for (; p < e; ++p) {
        const unsigned c = Code(*p);
        if (c >= '0' && c <= '9') {
            if (Ziffern < 19)
                Mantisse = Mantisse * 10 + (c - '0');
            ++Ziffern;
            if (TrennerS)
                ++Nachkomma;
        } else if ((c == ',' || c == '.') && !TrennerS) {
            TrennerS = true;
        } else {
            break;
        }
    }
    if (Ziffern == 0)
        return false;
    // Up to 15 digits the quotient is exact before it is rounded once; beyond, the library's
    // correctly rounded conversion, which refuses what lies beyond the largest double.
    if (Ziffern <= 15) {
        AWert = double(Mantisse) / Zehnerpotenz[size_t(Nachkomma)];
        return true;
    }
    std::string s;
    s.reserve(size_t(p - Anfang));
    for (const C* q = Anfang; q < p; ++q)
        s += Code(*q) == ',' ? '.' : char(Code(*q));
    const auto [Ende, Fehler] = std::from_chars(s.data(), s.data() + s.size(), AWert);
    return Fehler == std::errc() && Ende == s.data() + s.size() && std::isfinite(AWert);
}

template <typename C>
TGelesen WertLesen(const C* p, const C* e, bool ASummeS)
{
    Stutzen(p, e);
    if (p == e)
        return {};
    double Vorzeichen = 1;
    if (Code(*p) == '+' || Code(*p) == '-') {
        Vorzeichen = Code(*p) == '-' ? -1 : 1;
        ++p;
    }
    double Summe = 0;
    if (!ZahlLesen(p, e, Summe))
        return {TLesung::Unlesbar};
    Summe *= Vorzeichen;
    // A dose given in parts, "4+7" or "4 + 7".
    while (ASummeS && p < e) {
        Leerzeichen(p, e);
        if (p == e || Code(*p) != '+')
            return {TLesung::Unlesbar};
        ++p;
        Leerzeichen(p, e);
        double Teil = 0;
        if (!ZahlLesen(p, e, Teil))
            return {TLesung::Unlesbar};
        Summe += Teil;
    }
    // Parts near the largest double can add up beyond it.
    if (p != e || !std::isfinite(Summe))
        return {TLesung::Unlesbar};
    return {TLesung::Wert, Summe};
}

template <typename C>
int UhrzeitLesen(const C* p, const C* e)
{
    Stutzen(p, e);
    const auto Ziffer = [](const C* q) { return Code(*q) >= '0' && Code(*q) <= '9' ? int(Code(*q) - '0') : -1; };
    const qsizetype n = e - p;
    if (n != 4 && n != 5)
        return -1;
    int Stunde = Ziffer(p);
    if (n == 5) {
        const int Zweite = Ziffer(p + 1);
        Stunde = Stunde < 0 || Zweite < 0 ? -1 : Stunde * 10 + Zweite;
    }
    const C* m = e - 3;
    const int Zehner = Ziffer(m + 1), Einer = Ziffer(m + 2);
    if (Stunde < 0 || Stunde > 23 || (Code(*m) != ':' && Code(*m) != '.') || Zehner < 0 || Zehner > 5 || Einer < 0)
        return -1;
    return Stunde * 60 + Zehner * 10 + Einer;
}

// The view's characters as a pointer range, whatever its encoding; the file's lines are Latin-1,
// lists of the day's own UTF-16.
template <typename F>
auto MitZeichen(QAnyStringView AText, F AFunktion)
{
    return AText.visit([&](auto V) {
        if constexpr (std::is_same_v<decltype(V), QLatin1StringView>)
            return AFunktion(V.data(), V.data() + V.size());
        else if constexpr (std::is_same_v<decltype(V), QStringView>)
            return AFunktion(V.utf16(), V.utf16() + V.size());
        else {
            const QString S = V.toString();
            return AFunktion(S.utf16(), S.utf16() + S.size());
        }
    });
}

}

TGelesen MesswertIntern::Allgemein(QAnyStringView AText, bool ASummeS)
{
    return MitZeichen(AText, [&](auto p, auto e) { return WertLesen(p, e, ASummeS); });
}

int UhrzeitGelesen(QAnyStringView AText)
{
    return MitZeichen(AText, [](auto p, auto e) { return UhrzeitLesen(p, e); });
}

std::optional<double> Messwert(QAnyStringView AText, TFeldart AArt)
{
    const TGelesen G = WertGelesen(AText, AArt == TFeldart::SummeJeTag);
    if (G.Art != TLesung::Wert)
        return std::nullopt;
    return G.Wert;
}

std::optional<int> Uhrzeit(QAnyStringView AText)
{
    const int Minute = UhrzeitGelesen(AText);
    if (Minute < 0)
        return std::nullopt;
    return Minute;
}

TMessbereich Messbereich(QAnyStringView AText)
{
    if (AText.size() < 2 || AText.size() > 40)
        return TMessbereich::Innen;
    const QString T = AText.toString().trimmed();
    if (T.compare(u"HI", Qt::CaseInsensitive) == 0)
        return TMessbereich::Hoch;
    if (T.compare(u"LO", Qt::CaseInsensitive) == 0)
        return TMessbereich::Niedrig;
    return TMessbereich::Innen;
}
