#pragma once
// The statistics of a period without its window: what kind each field is, which days a period
// holds, and the text of the figures.

#include <QAnyStringView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class TDaten;

// How a field is counted.
enum class TFeldart { BlutzuckerMgdl, BlutzuckerMmol, SummeJeTag, Mittelwert, Uhrzeit, NichtAuswerten };
// Every kind, in the order the choice lists them.
inline constexpr TFeldart AlleFeldarten[]
    = {TFeldart::BlutzuckerMgdl, TFeldart::BlutzuckerMmol, TFeldart::SummeJeTag,
       TFeldart::Mittelwert,     TFeldart::Uhrzeit,        TFeldart::NichtAuswerten};

bool IstBlutzucker(TFeldart AArt);
// Whether a field of this kind has figures: not a time of day, not "Nicht auswerten".
bool Ausgewertet(TFeldart AArt);
// The target band of a blood sugar kind: 70..180 mg/dL, 3.9..10.0 mmol/L; none for other kinds.
std::optional<std::pair<double, double>> Zielbereich(TFeldart AArt);

// The name the choice shows, e.g. "Blutzucker in mg/dL".
QString FeldartText(TFeldart AArt);

// A key that names the kind in stored settings and stays when its text changes: "mgdl", "mmol",
// "summe", "mittel", "uhrzeit", "nicht".
QLatin1StringView FeldartSchluessel(TFeldart AArt);
// The kind of a stored key; nothing for a key that names no kind.
std::optional<TFeldart> FeldartAusSchluessel(QStringView ASchluessel);

// The kind of field AFeld guessed from its name and, where the name does not tell, its values.
TFeldart FeldartRaten(const TDaten& ADaten, int AFeld);
// The same for every field, in the order of the field names.
QList<TFeldart> FeldartenRaten(const TDaten& ADaten);

// Day numbers, both included.
struct TZeitraum {
    int Von = 0;
    int Bis = 0;
};

enum class TZeitraumArt { Tage7, Tage14, Tage30, Tage90, Jahr, Alle, Frei };
// Every period, in the order the choice lists them.
inline constexpr TZeitraumArt AlleZeitraumarten[]
    = {TZeitraumArt::Tage7, TZeitraumArt::Tage14, TZeitraumArt::Tage30, TZeitraumArt::Tage90,
       TZeitraumArt::Jahr,  TZeitraumArt::Alle,   TZeitraumArt::Frei};

// The name the choice shows, e.g. "Letzte 7 Tage".
QString ZeitraumText(TZeitraumArt AArt);

// The period ending at AEnde (the day on show): N days are AEnde − N + 1 … AEnde, a year 365 days;
// Alle runs from the first to the last day of the diary (AEnde alone for a diary without days).
// Not for Frei: the user gives that one; it gives AEnde alone.
TZeitraum ZeitraumFuer(TZeitraumArt AArt, const TDaten& ADaten, int AEnde);

// A value as counted: trimmed, digits with at most one decimal separator ("," or ".") and an
// optional leading sign; in a SummeJeTag field also a sum like "4+7", a split dose. Nothing for
// an empty value (not counted) and for any other text (counted as not evaluable).
std::optional<double> Messwert(QAnyStringView AText, TFeldart AArt);

// A time of day in minutes after midnight from "7:30", "07:30" or "7.30"; nothing for other text.
std::optional<int> Uhrzeit(QAnyStringView AText);

// The indexes [first, last + 1) of the days inside AZeitraum; the days are sorted by date.
std::pair<int, int> TageIm(const TDaten& ADaten, TZeitraum AZeitraum);

// The figures of the period, each line ended by CR LF, a blank line between the fields.
// AArten gives each field's kind (missing ones are not counted); AVorzeitraumS: also the figures
// of the period of the same length just before. A period given backwards is turned round.
QString AuswertungText(const TDaten& ADaten, const QList<TFeldart>& AArten, TZeitraum AZeitraum, bool AVorzeitraumS);
