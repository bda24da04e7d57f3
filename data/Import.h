#pragma once
// Readings from the export of a meter, sensor, pump or app: what a file holds, read without a
// widget, before the user has said which field each kind of reading goes into.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <vector>

// The kinds of reading an export holds, in the order the import dialog lists them.
enum class TImportArt : quint8 { Sensor, Scan, Streifen, InsulinSchnell, InsulinLang, Kohlenhydrate, Keton, Notiz };
inline constexpr TImportArt AlleImportarten[]
    = {TImportArt::Sensor,      TImportArt::Scan,          TImportArt::Streifen, TImportArt::InsulinSchnell,
       TImportArt::InsulinLang, TImportArt::Kohlenhydrate, TImportArt::Keton,    TImportArt::Notiz};
inline constexpr int ImportartAnzahl = 8;

// The kind's name in the import dialog: "Glukose vom Sensor", "Glukose gescannt", "Glukose vom
// Teststreifen", "Insulin schnell", "Insulin lang", "Kohlenhydrate", "Keton", "Notizen".
QString ImportartText(TImportArt AArt);
bool IstGlukose(TImportArt AArt);

// A reading beyond the meter's range, which the diary receives as "HI" or "LO".
enum class TGrenzwert : quint8 { Keiner, Hoch, Niedrig };

// One reading, at the wall-clock time the file gives (a time in UTC turned into the system's
// local time of that instant).
struct TImportWert {
    int Datum = 0;  // day number
    int Minute = 0;  // minutes after midnight, 0..1439
    // Glucose in mg/dL, or in mmol/L with Mmol; insulin in units; carbohydrates in grams; ketone
    // in mmol/L. Unused for a note and for a reading beyond the range.
    double Wert = 0;
    QString Text;  // a note's text, its lines joined by LF
    TImportArt Art = TImportArt::Notiz;
    bool Mmol = false;
    TGrenzwert Grenze = TGrenzwert::Keiner;
};

// Why a file cannot be imported.
enum class TImportFehler {
    Keiner,
    KeinExport,  // neither a known export nor a table with a date column
    Zip,  // a ZIP archive
    KeineWerte,  // a known export without a single reading
    Defekt,  // a cut or malformed JSON or XML file; FehlerDetail says where
    SpalteFehlt,  // a known export whose header lacks a column it needs; FehlerDetail names it
};

// "Andere Tabelle": a delimited table whose columns the user picks.
struct TImportTabelle {
    QStringList Spalten;  // the header's names, or "Spalte 3" for a table without a header
    std::vector<QStringList> Zeilen;  // the rows below the header
    std::vector<int> ZeilenNr;  // each row's line in the file, from 1
    int DatumSpalte = -1;  // the column found to hold dates
    int UhrzeitSpalte = -1;  // a column of times of day; −1 when there is none
    QString Datumsform;  // the date form found in the date column, e.g. "TT.MM.JJJJ"
};

// What a file holds.
struct TImportDatei {
    TImportFehler Fehler = TImportFehler::Keiner;
    QString FehlerDetail;
    QString Format;  // "FreeStyle Libre (LibreView)", …, "Andere Tabelle"
    bool GlukoseMmol = false;  // the file gives glucose in mmol/L
    std::vector<TImportWert> Werte;  // in the file's order
    std::optional<TImportTabelle> Tabelle;  // for "Andere Tabelle" only; Werte stays empty then
    qsizetype Unlesbar = 0;  // rows that could not be read
    int UnlesbarZeile = 0;  // the first of them: its line, from 1,
    QString UnlesbarText;  // and its text as the file has it
    // When day and month cannot be told apart over the whole file, nor by its language: the first
    // such date as the file writes it, and the day and month it would be with the day first.
    // Nothing is read then; the caller asks and reads again with the answer.
    QString Mehrdeutig;
    int MehrdeutigTag = 0;
    int MehrdeutigMonat = 0;
};

// Whether the day or the month comes first, where the file does not tell.
enum class TTagMonat { Offen, TagZuerst, MonatZuerst };

// Reads an export from its bytes, recognising the format by content. A time the file gives in UTC
// becomes the wall-clock time of that instant in AZone.
TImportDatei ImportLesen(const QByteArray& ABytes, TTagMonat ATagMonat = TTagMonat::Offen,
                         const QTimeZone& AZone = QTimeZone::systemTimeZone());

// Far above a year of readings every five minutes (9 MB).
inline constexpr qint64 ImportHoechstgroesse = qint64(200) << 20;
inline const QString ImportZuGrossText
    = QStringLiteral("Die Datei ist größer als 200 MB und damit kein Export, den Merovan lesen kann.");

// The same from the file APfad, read and decoded piece by piece, so that its bytes are never held
// whole beside its text. Nothing, with the reason in AFehler, when the file cannot be read; a device,
// a pipe and a file above ImportHoechstgroesse are refused before anything is read.
std::optional<TImportDatei> ImportLesenDatei(const QString& APfad, QString* AFehler,
                                             TTagMonat ATagMonat = TTagMonat::Offen,
                                             const QTimeZone& AZone = QTimeZone::systemTimeZone());

// "Ist 03.04.2026 der 3. April oder der 4. März?" for a file with Mehrdeutig.
QString TagMonatFrage(const TImportDatei& ADatei);

// The message for a file that cannot be imported, naming the file ADateiname.
QString ImportFehlerText(const TImportDatei& ADatei, const QString& ADateiname);

// The dialog's "Datei" line, e.g. "FreeStyle Libre (LibreView), Glukose in mmol/L: 8.640 Werte vom
// Mo., 01. September 2025 bis So., 30. November 2025".
QString ImportInhaltText(const TImportDatei& ADatei);

// The count of readings of kind AArt, and the dialog's label for it: "Glukose vom Sensor, 8.000 Werte".
qsizetype ImportAnzahl(const TImportDatei& ADatei, TImportArt AArt);
QString ImportartZeile(const TImportDatei& ADatei, TImportArt AArt);

// "Andere Tabelle" once the user has picked the columns: each readable row's day, minute and the
// texts of the columns ASpalten (−1 gives an empty text); rows whose date or time cannot be read
// are counted in AUnlesbar, the first with its line and text.
struct TTabellenZeile {
    int Datum = 0;
    int Minute = 0;  // −1 when the table gives no time of day
    QStringList Werte;
};
struct TTabellenWerte {
    std::vector<TTabellenZeile> Zeilen;
    qsizetype Unlesbar = 0;
    int UnlesbarZeile = 0;
    QString UnlesbarText;
};
TTabellenWerte TabellenWerte(const TImportTabelle& ATabelle, int ADatumSpalte, int AUhrzeitSpalte,
                             const QList<int>& ASpalten, TTagMonat ATagMonat = TTagMonat::Offen);
