#pragma once
// The figures of a sensor's readings the 2019 consensus asks for beside the bands: how much of the
// time the sensor was worn, and the episodes below a limit. Gathered day by day, in the same pass as
// the other statistics; each day's timed readings are kept only until the day ends.

#include "Feldarten.h"

#include <QString>

#include <vector>

// Runs of readings below a limit that last at least 15 minutes.
struct TEpisoden {
    int Anzahl = 0;
    int Laengste = 0;  // minutes
    int LaengsteDatum = 0, LaengsteMinute = 0;  // its start
};

class TSensorwerte {
public:
    // A blood sugar kind: limits 70 and 54 mg/dL, or 3,9 and 3,0 mmol/L.
    explicit TSensorwerte(TFeldart AArt);

    // A timed reading of the day being gathered, at AMinute after midnight; HI and LO as a value
    // above or below every limit.
    void Wert(int AMinute, double AWert) { FHeute.push_back({AMinute, AWert}); }
    // Ends the day ADatum: its readings in order of time continue the episodes of the day before.
    void TagBeenden(int ADatum);

    // Whether the readings came from a sensor: more than 48 timed readings on a day.
    bool SensorS() const { return FMeisteAmTag > SensorAbTag; }
    // The interval most readings keep: 5 or 15 minutes.
    int Abstand() const;
    // Days with readings, and the days from the first to the last of them.
    int TageMitWerten() const { return FTageMitWerten; }
    int TageGesamt() const { return FTageMitWerten == 0 ? 0 : FLetzterTag - FErsterTag + 1; }
    // The readings in slots of Abstand(), against the slots of TageGesamt(); whole per cent.
    int AktivProzent() const;
    // The episodes below the lower limit (70, 3,9) and the lower one (54, 3,0). A run that the
    // period's end cuts off counts up to its last reading, and one the period's start cuts off from
    // its first reading within; a gap of more than an hour ends a run at its last reading.
    const TEpisoden& UnterNiedrig() const { return FEpisoden[0]; }
    const TEpisoden& UnterSehrNiedrig() const { return FEpisoden[1]; }
    // Closes the runs still open at the period's end; before the figures are read.
    void Beenden();

    double Grenze(int AStufe) const { return FGrenzen[size_t(AStufe)]; }

    static constexpr int SensorAbTag = 48;
    static constexpr int MindestDauer = 15, LuekeMax = 60;  // minutes

private:
    struct TLesung {
        int Minute;
        double Wert;
    };
    struct TLauf {
        bool OffenS = false;
        qint64 Anfang = 0, Letzte = 0;  // minutes since day 0
    };
    void LaufEnde(int AStufe, qint64 AEnde);

    double FGrenzen[2];
    std::vector<TLesung> FHeute;
    TLauf FLaeufe[2];
    TEpisoden FEpisoden[2];
    qint64 FLetzteZeit = 0;
    bool FGelesenS = false;
    int FMeisteAmTag = 0;
    int FTageMitWerten = 0, FErsterTag = 0, FLetzterTag = 0, FLetztesDatum = 0, FHeuteAmTag = 0;
    qint64 FSchlitze5 = 0, FSchlitze15 = 0;  // readings in distinct 5- and 15-minute slots
    qint64 FAbstaende5 = 0, FAbstaende15 = 0;  // steps between readings of about 5 and of about 15 minutes
};

// A time per day in words: "16 Stunden 48 Minuten", "1 Stunde", "43 Minuten", "0 Minuten".
QString DauerText(int AMinuten);
// ATeil of AGanzes as minutes of 24 hours, rounded to the nearest.
int MinutenAmTag(qint64 ATeil, qint64 AGanzes);
