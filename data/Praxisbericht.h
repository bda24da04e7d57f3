#pragma once
// The one page for the diabetes team without its painter: the period, the key figures, the typical
// day and the course of each of the period's last days.

#include "Auswertung.h"
#include "Tagesprofil.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDaten;

struct TPraxislesung {
    int Minute = 0;  // after midnight
    double Wert = 0;  // HI and LO as the profile's stand-ins
};

struct TPraxistag {
    int Datum = 0;
    std::vector<TPraxislesung> Werte;  // in order of time
};

struct TPraxisbericht {
    QString Feld;
    TFeldart Art = TFeldart::BlutzuckerMgdl;
    TZeitraum Zeitraum;
    TKennzahlen Kennzahlen;
    std::shared_ptr<const TTagesprofil> Profil;
    // The period's last days, at most TageMax, oldest first; a day without readings has none.
    std::vector<TPraxistag> Tage;

    static constexpr int TageMax = 14;
};

// The page for blood sugar field AFeld of kind AArt over AZeitraum; AUhrfeld the time field ("HH:MM")
// or -1, without which there is no profile and no day has readings.
std::shared_ptr<const TPraxisbericht> PraxisberichtBerechnen(const TDaten& ADaten, int AFeld, TFeldart AArt,
                                                             int AUhrfeld, TZeitraum AZeitraum);

// A page made only when it is printed or saved, from the days a report holds: most reports never are.
using TPraxisQuelle = std::function<std::shared_ptr<const TPraxisbericht>(const TDaten& ATage)>;

// The key lines as the page writes them, each standing alone: "Werte: 1344 an 14 Tagen",
// "Sensor aktiv: 92 %", "Mittelwert: 152 mg/dL", "GMI: 6,9 %", "Variationskoeffizient: 31,2 %".
QStringList PraxisKennzeilen(const TPraxisbericht& ABericht);
// The bands' names as the page writes them beside the bar, very low first: "sehr hoch (über 250): 3 %".
QStringList PraxisBandzeilen(const TPraxisbericht& ABericht);
