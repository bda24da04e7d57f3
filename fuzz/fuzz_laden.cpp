// Any bytes as a diary file: the reader must never crash, read past the end or
// allocate for counts the bytes cannot back; a diary it accepts must come back
// unchanged after one save and load; and its days, read from the file's bytes,
// must compare, report and save exactly as the same days decoded into lists.

#include "TDaten.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

// A copy whose days hold their entries as lists of their own.
void Entpacken(TDaten& AD)
{
    for (int i = 0; i < AD.Count(); ++i)
        AD.Tag(i).TagDaten();
}

// Both save alike: the same bytes, or both refuse.
void GleichGespeichert(const TDaten& A, const TDaten& B)
{
    QByteArray BytesA, BytesB;
    const bool OkA = A.SaveToBytes(BytesA);
    const bool OkB = B.SaveToBytes(BytesB);
    if (OkA != OkB || BytesA != BytesB)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t AGroesse)
{
    TDaten D;
    if (!D.LoadFromBytes(QByteArray(reinterpret_cast<const char*>(AData), qsizetype(AGroesse))))
        return 0;

    TDaten E(D);
    Entpacken(E);
    if (!D.Ident(E) || !E.Ident(D) || D.TabellenStr() != E.TabellenStr())
        std::abort();
    GleichGespeichert(D, E);
    // Trimming and padding as the program does them (a save, new field names).
    const int Felder = int(D.Felder.size());
    for (const int n : {Felder > 0 ? Felder - 1 : 0, Felder + 1}) {
        TDaten G(D);
        TDaten H(E);
        G.MaxTagDaten(n);
        H.MaxTagDaten(n);
        G.MinTagDaten(n + 1);
        H.MinTagDaten(n + 1);
        if (!G.Ident(H))
            std::abort();
        GleichGespeichert(G, H);
    }

    QByteArray Einmal;
    if (!D.SaveToBytes(Einmal))
        return 0;  // a text too long for the format: refused, never cut
    TDaten Wieder;
    if (!Wieder.LoadFromBytes(Einmal))
        std::abort();
    QByteArray Zweimal;
    if (!Wieder.SaveToBytes(Zweimal) || Zweimal != Einmal)
        std::abort();
    return 0;
}
