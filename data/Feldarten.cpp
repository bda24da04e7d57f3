/*
 * Guesses the kind of each diary field and turns kinds into shown names, stored keys and target
 * bands. Raten first judges every field by its name. Fields named as blood sugar, and fields whose
 * name says nothing, then get a sample of filled values, read newest first from the diary's last
 * 365 days. That sample decides between mg/dL and mmol/L, or between Mittelwert and
 * NichtAuswerten. FeldartRaten and FeldartenRaten both go through Raten, and FeldartAusSchluessel
 * undoes FeldartSchluessel for every kind in AlleFeldarten.
 */
#include "Feldarten.h"

#include "LuUtils.h"
#include "Messwert.h"
#include "TDaten.h"
#include "Verteilung.h"
#include "Zeitraeume.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Matches when either the whole name as Gestutzt gives it or its leading run of letters and digits
// equals one of the words, case folded. So "BZ morgens" matches "bz" through the word "bz", while
// "Bolusinsulin" matches neither "bolus" nor "insulin".
bool NameIst(const QString& AName, std::initializer_list<QLatin1StringView> ANamen)
{
    const QString Name = Gestutzt(AName).toCaseFolded();
    qsizetype n = 0;
    // Stops at the first character that is neither a letter nor a digit, so n is 0 for a name that
    // starts with a space or a sign.
    while (n < Name.size() && Name[n].isLetterOrNumber())
        ++n;
    const QStringView Wort = QStringView(Name).left(n);
    return std::any_of(ANamen.begin(), ANamen.end(), [&](QLatin1StringView N) {
        return Name.compare(N, Qt::CaseInsensitive) == 0 || Wort.compare(N, Qt::CaseInsensitive) == 0;
    });
}

// The values of one field that the guess reads.
struct TProbe {
    // The absolute field index, so its kind sits at Arten[Feld - AVon].
    int Feld = 0;
    // Only the values that read as numbers.
    TVerteilung Zahlen;
    int Belegt = 0;  // filled values, numbers or not
};

// The kinds of the fields AVon … ABis − 1: by name, else by the values of the last year.
QList<TFeldart> Raten(const TDaten& ADaten, int AVon, int ABis)
{
    QList<TFeldart> Arten;
    // Sum and time fields are settled by their name alone and get no sample.
    std::vector<TProbe> Proben;  // fields whose values decide
    for (int f = AVon; f < ABis; ++f) {
        const QString& Name = ADaten.Felder[f];
        if (NameIst(Name, {"blutzucker"_L1, "bz"_L1, "glukose"_L1, "glucose"_L1, "zucker"_L1})) {
            Arten << TFeldart::BlutzuckerMgdl;
            Proben.push_back({f, {}, 0});
        } else if (NameIst(Name,
                           {"insulin"_L1, "bolus"_L1, "basal"_L1, "ie"_L1, "kh"_L1, "be"_L1, "ke"_L1,
                            "kohlenhydrate"_L1, "carbs"_L1})) {
            Arten << TFeldart::SummeJeTag;
        } else if (NameIst(Name, {"uhrzeit"_L1, "zeit"_L1})) {
            Arten << TFeldart::Uhrzeit;
        } else {
            Arten << TFeldart::NichtAuswerten;
            Proben.push_back({f, {}, 0});
        }
    }
    // With no samples or an empty diary the name decisions stand: blood sugar stays mg/dL and an
    // unnamed field stays NichtAuswerten.
    if (Proben.empty() || ADaten.Count() == 0)
        return Arten;
    // Newest first, until every field has its values or the year is read.
    const int Letzter = ADaten.Tag(ADaten.Count() - 1).Datum;
    const std::pair<int, int> Tage = TageIm(ADaten, {Letzter - 364, Letzter});
    // Counts the samples not yet full; the day loop ends once it reaches zero.
    size_t Offen = Proben.size();
    std::vector<std::vector<QAnyStringView>> Eintraege;
    for (int i = Tage.second - 1; i >= Tage.first && Offen > 0; --i) {
        const TTag& T = ADaten.Tag(i);
        // Refills Eintraege with one vector of field texts per row of the day, reused from day to
        // day.
        T.AlleZeilen(Eintraege);
        for (int q = T.Count() - 1; q >= 0; --q) {
            const std::vector<QAnyStringView>& Z = Eintraege[size_t(q)];
            for (TProbe& P : Proben) {
                // Skips full samples and rows too short to have this field.
                if (P.Belegt >= RatenWerte || size_t(P.Feld) >= Z.size())
                    continue;
                const TGelesen G = WertGelesen(Z[size_t(P.Feld)], false);
                // Empty cells do not count toward the sample.
                if (G.Art == TLesung::Leer)
                    continue;
                if (G.Art == TLesung::Wert)
                    P.Zahlen.Dazu(G.Wert);
                // Belegt counts numbers and texts alike and hits RatenWerte exactly once, so Offen
                // drops once per sample.
                if (++P.Belegt == RatenWerte)
                    --Offen;
            }
        }
    }
    for (TProbe& P : Proben) {
        TFeldart& Art = Arten[P.Feld - AVon];
        // For example, values 5.4, 7.2 and 9.0 give median 7.2, which is 35 or less, so the field
        // becomes mmol/L; a field with no numbers stays mg/dL.
        if (Art == TFeldart::BlutzuckerMgdl) {
            // No one measures in mg/dL below 36 for long; mmol/L rarely goes above 35.
            if (P.Zahlen.Anzahl() > 0 && P.Zahlen.Median() <= 35)
                Art = TFeldart::BlutzuckerMmol;
        } else if (2 * P.Zahlen.Anzahl() > P.Belegt) {
            // Only unnamed fields reach here; more than half of the filled values must be numbers,
            // e.g. 600 of 1000 gives 1200 > 1000, while 500 of 1000 does not.
            Art = TFeldart::Mittelwert;
        }
    }
    return Arten;
}

}

bool IstBlutzucker(TFeldart AArt)
{
    return AArt == TFeldart::BlutzuckerMgdl || AArt == TFeldart::BlutzuckerMmol;
}

bool Ausgewertet(TFeldart AArt)
{
    return AArt != TFeldart::Uhrzeit && AArt != TFeldart::NichtAuswerten;
}

std::optional<std::pair<double, double>> Zielbereich(TFeldart AArt)
{
    if (AArt == TFeldart::BlutzuckerMgdl)
        return std::pair{70.0, 180.0};
    if (AArt == TFeldart::BlutzuckerMmol)
        return std::pair{3.9, 10.0};
    return std::nullopt;
}

QString FeldartText(TFeldart AArt)
{
    // NichtAuswerten, and any value outside the listed cases, falls through to the final return.
    switch (AArt) {
    case TFeldart::BlutzuckerMgdl:
        return u"Blutzucker in mg/dL"_s;
    case TFeldart::BlutzuckerMmol:
        return u"Blutzucker in mmol/L"_s;
    case TFeldart::SummeJeTag:
        return u"Summe je Tag"_s;
    case TFeldart::Mittelwert:
        return u"Mittelwert"_s;
    case TFeldart::Uhrzeit:
        return u"Uhrzeit"_s;
    case TFeldart::NichtAuswerten:
        break;
    }
    return u"Nicht auswerten"_s;
}

QLatin1StringView FeldartSchluessel(TFeldart AArt)
{
    switch (AArt) {
    case TFeldart::BlutzuckerMgdl:
        return "mgdl"_L1;
    case TFeldart::BlutzuckerMmol:
        return "mmol"_L1;
    case TFeldart::SummeJeTag:
        return "summe"_L1;
    case TFeldart::Mittelwert:
        return "mittel"_L1;
    case TFeldart::Uhrzeit:
        return "uhrzeit"_L1;
    case TFeldart::NichtAuswerten:
        break;
    }
    return "nicht"_L1;
}

std::optional<TFeldart> FeldartAusSchluessel(QStringView ASchluessel)
{
    // Exact, case-sensitive comparison against each key in AlleFeldarten order.
    for (TFeldart A : AlleFeldarten) {
        if (ASchluessel == FeldartSchluessel(A))
            return A;
    }
    return std::nullopt;
}

TFeldart FeldartRaten(const TDaten& ADaten, int AFeld)
{
    // An index outside the fields returns NichtAuswerten without reading any value.
    if (AFeld < 0 || AFeld >= ADaten.Felder.size())
        return TFeldart::NichtAuswerten;
    // A one-field range, so Raten returns exactly one kind.
    return Raten(ADaten, AFeld, AFeld + 1).constFirst();
}

QList<TFeldart> FeldartenRaten(const TDaten& ADaten)
{
    return Raten(ADaten, 0, int(ADaten.Felder.size()));
}
