#pragma once
// The kinds of field an evaluation knows: how each is counted, its target band, the key it is
// stored under, and the kind guessed for a field the user has not set.

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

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

// The kind of field AFeld guessed from its name and, where the name does not tell, its values:
// those of the diary's last year, at most the newest RatenWerte of the field. A year shows how a
// field is kept now, and that many values leave no doubt about their median or whether most of
// them are numbers; so the guess reads no lifetime's values.
TFeldart FeldartRaten(const TDaten& ADaten, int AFeld);
// The same for every field, in the order of the field names.
QList<TFeldart> FeldartenRaten(const TDaten& ADaten);

inline constexpr int RatenWerte = 1000;
