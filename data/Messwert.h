#pragma once
// A value's text as the evaluations read it: a number with a decimal comma or point, a dose given
// in parts ("4+7"), a time of day ("7:30").

#include "Feldarten.h"

#include <QAnyStringView>

#include <optional>
#include <type_traits>

// A value as counted: trimmed, digits with at most one decimal separator ("," or ".") and an
// optional leading sign; in a SummeJeTag field also a sum like "4+7", a split dose. Nothing for
// an empty value (not counted) and for any other text (counted as not evaluable), a number beyond
// the largest double among it.
std::optional<double> Messwert(QAnyStringView AText, TFeldart AArt);

// A time of day in minutes after midnight from "7:30", "07:30" or "7.30"; nothing for other text.
std::optional<int> Uhrzeit(QAnyStringView AText);

// A value's text read: empty, a number, or text that is not one.
enum class TLesung { Leer, Wert, Unlesbar };
struct TGelesen {
    TLesung Art = TLesung::Leer;
    double Wert = 0;
};

namespace MesswertIntern {
TGelesen Allgemein(QAnyStringView AText, bool ASummeS);

template <typename C>
unsigned Code(C c)
{
    if constexpr (sizeof(C) == 1)
        return uchar(c);
    else
        return unsigned(c);
}
}

// Messwert with the empty text told apart from other text; ASummeS: "4+7" is one value. Most values
// are a few digits alone: those are read here, inline in the loops over a lifetime's values.
inline TGelesen WertGelesen(QAnyStringView AText, bool ASummeS)
{
    if (AText.size() > 0 && AText.size() <= 9) {
        const TGelesen G = AText.visit([](auto V) {
            const auto* p = [&] {
                if constexpr (std::is_same_v<decltype(V), QStringView>)
                    return V.utf16();
                else
                    return V.data();
            }();
            const auto* const e = p + V.size();
            quint32 Ganz = 0;
            for (; p < e && MesswertIntern::Code(*p) - '0' <= 9; ++p)
                Ganz = Ganz * 10 + (MesswertIntern::Code(*p) - '0');
            return p == e ? TGelesen{TLesung::Wert, double(Ganz)} : TGelesen{TLesung::Unlesbar};
        });
        if (G.Art == TLesung::Wert)
            return G;
    }
    return MesswertIntern::Allgemein(AText, ASummeS);
}

// The time of day in minutes, −1 for any other text.
int UhrzeitGelesen(QAnyStringView AText);

// A blood sugar beyond the meter's range as the import writes it, "HI" or "LO" (trimmed, in any
// case); a value like any other for any other text.
enum class TMessbereich { Innen, Hoch, Niedrig };
TMessbereich Messbereich(QAnyStringView AText);
