#pragma once
// Readings of an export brought into the diary: which field each kind goes into, the values in the
// diary's own form, and the merge that adds each value once.

#include "Feldarten.h"
#include "Import.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TDaten;

// Which sensor readings are kept: all, or the first of each quarter hour or hour.
enum class TSensorDichte { Alle, Viertelstunde, Stunde };

// The day's comment as the target of the notes, beside the field numbers.
inline constexpr int KommentarZiel = -2;
inline constexpr int NichtUebernehmen = -1;

// Where the kinds go: a field's number, NichtUebernehmen, or for notes KommentarZiel.
struct TImportZuordnung {
    std::array<int, ImportartAnzahl> Ziel{};  // by TImportArt
    int UhrzeitFeld = NichtUebernehmen;  // the field that receives the time as "HH:MM"
    TSensorDichte Dichte = TSensorDichte::Alle;
};

// What the dialog offers first, from the field names and their kinds: glucose of every kind into
// the first blood sugar field, rapid insulin into the first "Summe je Tag" field named Insulin,
// Bolus or IE, long-acting into one named Basal, Depot or Lang…, carbohydrates into KH,
// Kohlenhydrate, Carbs, BE or KE, ketone into Keton, notes into the comment, the time into the
// Uhrzeit field; a kind without such a field is not taken.
TImportZuordnung Vorauswahl(const QStringList& AFelder, const QList<TFeldart>& AArten);

// For a diary without field names: the fields the file needs, e.g. Uhrzeit, Blutzucker, Insulin.
QStringList NeueFelder(const TImportDatei& ADatei);

// What a merge did, for the summary and for the window to show.
struct TUebernahme {
    qsizetype Werte = 0;  // values added
    qsizetype Eintraege = 0;  // entries they went into (new or filled)
    qsizetype Tage = 0;  // days that received something
    qsizetype Notizen = 0;  // notes added to the days' comments
    qsizetype SchonDa = 0;  // values the diary already held
    qsizetype ZuLang = 0;  // values longer than the 5 characters a field shows, not added
    qsizetype KommentarVoll = 0;  // note lines left out because the day's comment was full
    qsizetype Ersetzt = 0;  // characters beyond Latin-1 replaced in notes
    qsizetype Unlesbar = 0;  // rows that could not be read, with the first
    int UnlesbarZeile = 0;
    QString UnlesbarText;
    int LetzterTag = -1;  // the last day that received something (a day number),
    int ErsterEintrag = -1;  // and the first entry it received there; −1 when it received notes only
};

// Merges the readings into the diary as AZiel says, converting units and writing the values as the
// diary's fields hold them (AArten: the kinds of the diary's fields).
TUebernahme Uebernehmen(TDaten& ADaten, const TImportDatei& ADatei, const TImportZuordnung& AZiel,
                        const QList<TFeldart>& AArten);
// The same for the rows of "Andere Tabelle": ASpalten gives, for each of the diary's fields, the
// column whose texts it receives (−1: none); AUhrzeitFeld receives the row's time.
TUebernahme Uebernehmen(TDaten& ADaten, const TTabellenWerte& AZeilen, int AUhrzeitFeld);

// "Übernommen: 8.000 Werte in 7.950 Einträgen an 91 Tagen. 40 Werte waren schon im Tagebuch. 2 Zeilen
// nicht lesbar, zum Beispiel Zeile 17: "31-02-2025 08:00"."
QString UebernahmeText(const TUebernahme& AUebernahme);
