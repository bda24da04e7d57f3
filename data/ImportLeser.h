#pragma once
// What every reader of an export uses: the bytes decoded, a delimited table split into rows,
// numbers with a decimal comma or point, dates and times in the forms the exports write, and the
// list of readers ImportLesen walks. No widgets.

#include "Dateizugriff.h"
#include "Import.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <optional>
#include <vector>

// UTF-8 with or without byte order mark, UTF-16 LE or BE with byte order mark, otherwise
// Windows-1252 (a file that is not valid UTF-8 was written by a Windows program).
QString ImportDekodieren(const QByteArray& ABytes);

// The first bytes of a ZIP archive: a local file header, or the end record of an empty archive.
bool ImportIstZip(QByteArrayView ABytes);

// The text of the export APfad, the same as ImportDekodieren gives from all its bytes, but read in
// pieces of AStueck bytes (small: its text is the bigger part of an import's memory), so that the
// raw file is never held whole beside its text; a file that
// turns out not to be UTF-8 is read again from its start as Windows-1252. False with the reason in
// AFehler when the file cannot be read, refused as DateiEinlesen refuses one (above
// ImportHoechstgroesse with ImportZuGrossText); AZip set, and nothing decoded, for a ZIP archive.
bool ImportDateiDekodieren(const QString& APfad, QString& AText, bool& AZip, QString* AFehler,
                           qsizetype AStueck = LeseStueck / 4);

// The delimiter of a table, ',' ';' or '\t': the one found most often outside quotes in its first
// lines; ',' when none is.
QChar TrennerFinden(QStringView AText);

// Walks a delimited table row by row. Quoted fields may hold the delimiter, doubled quotes and line
// breaks; lines end with CR LF, LF, CR or CR CR LF. Empty lines are passed over.
class TTabellenLeser {
public:
    TTabellenLeser(QStringView AText, QChar ATrenner);
    // The next row; false at the end of the text.
    bool Naechste();
    // The row's fields: views into the text, or into the reader's own copies for quoted fields
    // with doubled quotes or line breaks (then joined by LF). Valid until the next call.
    const std::vector<QStringView>& Felder() const { return FFelder; }
    // Field ANr, empty where the row has none (also for ANr < 0).
    QStringView Feld(int ANr) const;
    qsizetype Anzahl() const { return qsizetype(FFelder.size()); }
    // The line the row begins on, from 1.
    int Zeile() const { return FZeile; }
    // The row as the file has it, without its line end.
    QStringView Text() const { return FText.mid(FAnfang, FEnde - FAnfang); }

private:
    void ZeilenendeLesen();

    QStringView FText;
    QChar FTrenner;
    qsizetype FPos = 0;
    int FNaechsteZeile = 1;
    int FZeile = 0;
    qsizetype FAnfang = 0;
    qsizetype FEnde = 0;
    std::vector<QStringView> FFelder;
    std::vector<QString> FEigene;
};

// A line split by ATrenner with the rules of TTabellenLeser (for a header looked at alone). The
// views point into AZeile unless a field needed a copy, which AKopien then holds.
std::vector<QStringView> ZeileTeilen(QStringView AZeile, QChar ATrenner, std::vector<QString>& AKopien);

// A number with a decimal comma or point: "11,8", "72,0", "69,00000", "8", "-0.5". Spaces around it
// are allowed; anything else (a second separator, a unit, thousands) is not a number.
std::optional<double> ZahlLesen(QStringView AText);

// "High"/"Hoch"/"HI" and "Low"/"Niedrig"/"LO", in any case; Keiner for anything else.
TGrenzwert GrenzwertLesen(QStringView AText);

// A date, perhaps with a time, as a file writes it, before the order of day and month is known.
struct TZeitText {
    int Jahr = 0;
    int Erster = 0;  // the first of day and month as written
    int Zweiter = 0;  // the second
    // TagZuerst or MonatZuerst where the form tells (dd.mm.yyyy, yyyy-mm-dd, "Aug 7, 2017"), else Offen.
    TTagMonat Folge = TTagMonat::Offen;
    int Minute = -1;  // minutes after midnight, −1 without a time
    bool MitZone = false;  // ends with Z or an offset: then the time is that of the offset,
    int Versatz = 0;  // seconds east of UTC
    int Laenge = 0;  // the date part's length in the text (for quoting it alone)
};

// Reads "20-12-2021 23:15", "12-20-2021 11:15 PM", "2021-12-20 23:15", "22.06.2026 07:19",
// "16.01.26", "2026/07/04", "2014-07-19T14:49:15.000Z", "2026-03-29T01:30:00+01:00",
// "07/19/2014 10:49:15 AM", "Aug 7, 2017", "Aug 7, 2017 9:42:20 AM"; seconds are dropped.
std::optional<TZeitText> ZeitpunktLesen(QStringView AText);

// A time of day alone: "23:15", "7:05:59", "11:15 PM", "12:00 AM"; minutes after midnight or −1.
int UhrzeitLesen(QStringView AText);

// The local wall-clock time of an instant in a time zone; remembers the offset between its
// transitions, so that a year of readings asks the zone a few times only.
class TOrtszeit {
public:
    explicit TOrtszeit(const QTimeZone& AZone);
    // AMs: milliseconds since 1970 UTC. The day number and the minute after midnight.
    std::pair<int, int> Ortszeit(qint64 AMs);

private:
    QTimeZone FZone;
    qint64 FVon = 1;  // the offset FVersatz holds from FVon to before FBis (empty at first)
    qint64 FBis = 0;
    int FVersatz = 0;
};

// The day number and minute of AZeit with day and month in AFolge where the text leaves the order
// open; a time with a zone turned into AOrt's local time. Nothing when the date does not exist.
std::optional<std::pair<int, int>> ZeitAufloesen(const TZeitText& AZeit, TTagMonat AFolge, TOrtszeit& AOrt);

// Decides over all dates of a file whether the day or the month comes first: a first part above 12
// says day first, a second part above 12 month first (where both occur, the more frequent wins and
// the others cannot be read); otherwise the file's language, then the caller's answer.
class TTagMonatWahl {
public:
    void Sehen(const TZeitText& AZeit, QStringView AText);
    // Offen when neither the dates, nor ASprache, nor AAufruf tell, and some date reads two ways.
    TTagMonat Folge(TTagMonat ASprache, TTagMonat AAufruf) const;
    // The first date that reads two ways, as written, with its day and month when the day is first.
    const QString& Beispiel() const { return FBeispiel; }
    int BeispielTag() const { return FBeispielTag; }
    int BeispielMonat() const { return FBeispielMonat; }
    // The file as it stands when the order stays open: the question's date, no readings, nothing unreadable.
    void Offenlassen(TImportDatei& ADatei) const;

private:
    qsizetype FTagZuerst = 0;
    qsizetype FMonatZuerst = 0;
    QString FBeispiel;
    int FBeispielTag = 0;
    int FBeispielMonat = 0;
};

// What a reader builds: the readings with their dates as written, and the rows it could not read.
// Dates whose order is known are turned into day numbers at once; the others wait for Abschliessen.
class TImportSammler {
public:
    TImportSammler(TImportDatei& ADatei, const QTimeZone& AZone);
    // A row that cannot be read: counted; the one of the lowest line is kept with its text.
    void Unlesbar(int AZeile, QStringView AText);
    // A reading at AZeit (without a time the row is unreadable). AText is the row as written and
    // must live until Abschliessen (it is a view into the file's text); ADatumText the date as
    // written, for the question of day and month.
    void Wert(const TZeitText& AZeit, TImportWert AWert, int AZeile, QStringView AText, QStringView ADatumText = {});
    // A reading whose day and minute are already known.
    void Wert(TImportWert AWert) { FDatei.Werte.push_back(std::move(AWert)); }
    // Decides the order of day and month over all readings (ASprache: what the file's language
    // says, AAufruf: the caller's answer) and gives each waiting reading its day; a date that does
    // not exist in that order makes its row unreadable. Still open: Mehrdeutig, and no readings.
    void Abschliessen(TTagMonat ASprache, TTagMonat AAufruf);
    TOrtszeit& Ort() { return FOrt; }

private:
    struct TWartend {
        TZeitText Zeit;
        int Zeile;
        QStringView Text;
        qsizetype Index;  // in FDatei.Werte
    };
    // The rows whose date does not exist in one order: how many, and the one of the lowest line.
    struct TOhne {
        qsizetype Anzahl = 0;
        int Zeile = 0;
        QStringView Text;
    };
    TImportDatei& FDatei;
    TOrtszeit FOrt;
    TTagMonatWahl FWahl;
    // Readings with a zone, or a first or second part of three digits: they wait with their time.
    std::vector<TWartend> FWartend;
    // All other readings of an open order: their Datum holds the date as written (Jahr * 10000 +
    // Erster * 100 + Zweiter) until the order is known. A year of readings waits so without a copy
    // of each row's time; of the rows that order will make unreadable only the first is kept.
    std::vector<quint32> FKurz;
    TOhne FOhneTagZuerst, FOhneMonatZuerst;
};

// The column whose header is AName (case and surrounding spaces ignored), or whose header begins
// with AName when ANurAnfang; −1 when none is.
int SpalteFinden(const std::vector<QStringView>& AKopf, QStringView AName, bool ANurAnfang = false);

// The file as the readers see it.
struct TImportQuelle {
    QString Text;  // decoded
    QChar Trenner;  // found over the first lines
    std::vector<QStringView> Zeilen;  // the first non-empty lines, up to 40, for recognising the format
    TTagMonat TagMonat = TTagMonat::Offen;  // the caller's answer
    QTimeZone Zone;
};

// One reader: whether a file is its format, by content, and the reading itself, which sets Format,
// GlukoseMmol, the readings and the unreadable rows, or the error.
struct TImportLeser {
    bool (*Erkennt)(const TImportQuelle& AQuelle);
    void (*Lesen)(const TImportQuelle& AQuelle, TImportDatei& ADatei);
};

// The readers, each in its own file; ImportLesen asks them in the order of ImportLeserListe
// (ImportLesen.cpp), the table of any kind last.
TImportLeser LibreViewLeser();
TImportLeser ClarityLeser();
TImportLeser NightscoutLeser();
TImportLeser SmartPixLeser();
TImportLeser CareLinkLeser();
TImportLeser GlookoLeser();
TImportLeser MylifeLeser();
TImportLeser MySugrLeser();
TImportLeser XDripLeser();
TImportLeser ContourLeser();
TImportLeser TabellenLeser();
