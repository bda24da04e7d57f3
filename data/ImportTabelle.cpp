/*
 * Offers any delimited table with a date column as an import and leaves the choice of value
 * columns to the user. Erkennt samples the first 40 rows for a column that is mostly dates. Lesen
 * reads every row, settles the day and month order over that column, looks for a separate time
 * column when the dates carry no time, and stores the rows with header names and the date's
 * written form. TabellenWerte later turns that table and the user's columns into dated rows in the
 * system time zone, counting rows whose date or time can't be read.
 */
#include "ImportLeser.h"

using namespace Qt::StringLiterals;

// "Andere Tabelle": any delimited table with a column of dates, for the meters whose software has
// no reader of its own. The user picks the columns; this finds the date and time columns to offer.
namespace {

// The rows looked at to find the columns.
constexpr int Probe = 40;

// Nr is the reader's line number, kept so an unreadable row can be reported by its line in the
// file. Felder holds trimmed copies of the cells.
struct TZeile {
    int Nr;
    QStringList Felder;
};

std::vector<TZeile> ZeilenLesen(const TImportQuelle& AQuelle, int AHoechstens)
{
    std::vector<TZeile> Zeilen;
    TTabellenLeser Leser(AQuelle.Text, AQuelle.Trenner);
    // A negative AHoechstens reads every row.
    while ((AHoechstens < 0 || int(Zeilen.size()) < AHoechstens) && Leser.Naechste()) {
        QStringList Felder;
        Felder.reserve(Leser.Anzahl());
        for (const QStringView Feld : Leser.Felder())
            Felder += Feld.trimmed().toString();
        Zeilen.push_back({Leser.Zeile(), std::move(Felder)});
    }
    return Zeilen;
}

// A column out of range, -1 included, reads as an empty cell, so short rows need no special case.
QString Feld(const QStringList& AFelder, int ASpalte)
{
    return ASpalte >= 0 && ASpalte < AFelder.size() ? AFelder[ASpalte] : QString();
}

// The column most of whose cells are dates, with how many are; (−1, 0) when none holds any.
std::pair<int, int> DatumSpalteFinden(const std::vector<TZeile>& AZeilen, int AAb, int ABis)
{
    // Only a strictly higher count replaces the best, so ties keep the leftmost column. Columns
    // past 200 are never tried.
    int Beste = -1, BesteAnzahl = 0;
    qsizetype Spalten = 0;
    for (int I = AAb; I < ABis; ++I)
        Spalten = std::max(Spalten, AZeilen[size_t(I)].Felder.size());
    for (int Spalte = 0; Spalte < Spalten && Spalte < 200; ++Spalte) {
        int Anzahl = 0;
        for (int I = AAb; I < ABis; ++I)
            if (ZeitpunktLesen(Feld(AZeilen[size_t(I)].Felder, Spalte)))
                ++Anzahl;
        if (Anzahl > BesteAnzahl) {
            Beste = Spalte;
            BesteAnzahl = Anzahl;
        }
    }
    return {Beste, BesteAnzahl};
}

bool Erkennt(const TImportQuelle& AQuelle)
{
    // A text holding a NUL character is not taken as a table.
    if (AQuelle.Text.contains(QChar(0)))
        return false;
    const std::vector<TZeile> Zeilen = ZeilenLesen(AQuelle, Probe);
    const int Anzahl = int(Zeilen.size());
    const auto [Spalte, Daten] = DatumSpalteFinden(Zeilen, 0, Anzahl);
    // Most rows, a title and a header line aside, must carry a date.
    return Spalte >= 0 && Daten * 2 >= Anzahl - 2;
}

// "TT.MM.JJJJ", "JJJJ-MM-TT hh:mm", "MM/TT/JJ": the form of ADatum with day and month in AFolge.
QString Datumsform(QStringView ADatum, TTagMonat AFolge)
{
    const std::optional<TZeitText> Zeit = ZeitpunktLesen(ADatum);
    if (!Zeit)
        return {};
    const QStringView Datum = ADatum.trimmed().left(Zeit->Laenge);
    QString Form;
    // A date beginning with a letter, such as a month name, gets one fixed form.
    if (!Datum.isEmpty() && Datum.front().isLetter()) {
        Form = u"MMM T, JJJJ"_s;
    } else {
        // An order that the date itself proves wins, and AFolge is used only for an ambiguous
        // date.
        const TTagMonat Folge = Zeit->Folge != TTagMonat::Offen ? Zeit->Folge : AFolge;
        int Teil = 0;
        for (qsizetype I = 0; I < Datum.size();) {
            if (!Datum[I].isDigit()) {
                Form += Datum[I++];
                continue;
            }
            qsizetype Ende = I;
            while (Ende < Datum.size() && Datum[Ende].isDigit())
                ++Ende;
            QString Name;
            if (Ende - I == 4)
                Name = u"JJJJ"_s;
            else if (Form.startsWith(u"JJJJ"_s))
                Name = Teil == 1 ? u"MM"_s : u"TT"_s;
            else if (Teil == 2)
                Name = u"JJ"_s;
            else
                Name = (Teil == 0) == (Folge != TTagMonat::MonatZuerst) ? u"TT"_s : u"MM"_s;
            Form += Name;
            ++Teil;
            I = Ende;
        }
    }
    if (Zeit->Minute >= 0)
        Form += u" hh:mm"_s;
    return Form;
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"Andere Tabelle"_s;
    std::vector<TZeile> Zeilen = ZeilenLesen(AQuelle, -1);
    const int Anzahl = int(Zeilen.size());
    const int DatumSpalte = DatumSpalteFinden(Zeilen, 0, std::min(Anzahl, Probe)).first;
    if (DatumSpalte < 0)
        return;
    // Erste is the first dated row. The row above it, if any, supplies the column names.
    int Erste = 0;
    while (Erste < Anzahl && !ZeitpunktLesen(Feld(Zeilen[size_t(Erste)].Felder, DatumSpalte)))
        ++Erste;

    // Day and month over the whole column.
    TTagMonatWahl Wahl;
    bool MitZeit = false;
    int MitZeitAnzahl = 0, Geprueft = 0;
    for (int I = Erste; I < Anzahl; ++I) {
        const QString Text = Feld(Zeilen[size_t(I)].Felder, DatumSpalte);
        if (const std::optional<TZeitText> Zeit = ZeitpunktLesen(Text)) {
            Wahl.Sehen(*Zeit, Text);
            // Only the first 40 dated rows count toward MitZeit. With 40 checked, 21 with a time
            // give 42 > 40, so the dates carry their time.
            if (Geprueft++ < Probe && Zeit->Minute >= 0)
                ++MitZeitAnzahl;
        }
    }
    MitZeit = MitZeitAnzahl * 2 > std::min(Geprueft, Probe);
    const TTagMonat Folge = Wahl.Folge(TTagMonat::Offen, AQuelle.TagMonat);
    // While the order stays open, an example of the ambiguity is stored and no table is built,
    // leaving the choice to the caller.
    if (Folge == TTagMonat::Offen) {
        ADatei.Mehrdeutig = Wahl.Beispiel();
        ADatei.MehrdeutigTag = Wahl.BeispielTag();
        ADatei.MehrdeutigMonat = Wahl.BeispielMonat();
        return;
    }

    TImportTabelle Tabelle;
    Tabelle.DatumSpalte = DatumSpalte;
    Tabelle.Datumsform = Datumsform(Feld(Zeilen[size_t(Erste)].Felder, DatumSpalte), Folge);
    qsizetype Spalten = 0;
    for (int I = Erste; I < Anzahl; ++I)
        Spalten = std::max(Spalten, Zeilen[size_t(I)].Felder.size());
    const QStringList Kopf = Erste > 0 ? Zeilen[size_t(Erste - 1)].Felder : QStringList();
    for (int Spalte = 0; Spalte < Spalten; ++Spalte) {
        const QString Name = Feld(Kopf, Spalte);
        Tabelle.Spalten += Name.isEmpty() ? u"Spalte %1"_s.arg(Spalte + 1) : Name;
    }
    // A time column is looked for only when the dates lack a time, and only within the first 40
    // rows from Erste. The column with the most times wins if at least half the sample has one: 20
    // of 40.
    if (!MitZeit) {
        const int Ende = std::min(Anzahl, Erste + Probe);
        int Beste = 0;
        for (int Spalte = 0; Spalte < Spalten; ++Spalte) {
            if (Spalte == DatumSpalte)
                continue;
            int Treffer = 0;
            for (int I = Erste; I < Ende; ++I)
                if (UhrzeitLesen(Feld(Zeilen[size_t(I)].Felder, Spalte)) >= 0)
                    ++Treffer;
            if (Treffer > Beste && Treffer * 2 >= Ende - Erste) {
                Beste = Treffer;
                Tabelle.UhrzeitSpalte = Spalte;
            }
        }
    }
    Tabelle.Zeilen.reserve(size_t(Anzahl - Erste));
    Tabelle.ZeilenNr.reserve(size_t(Anzahl - Erste));
    // Fields are moved out of Zeilen, which is not used afterwards.
    for (int I = Erste; I < Anzahl; ++I) {
        Tabelle.Zeilen.push_back(std::move(Zeilen[size_t(I)].Felder));
        Tabelle.ZeilenNr.push_back(Zeilen[size_t(I)].Nr);
    }
    ADatei.Tabelle = std::move(Tabelle);
}

}  // namespace

TImportLeser TabellenLeser()
{
    return {Erkennt, Lesen};
}

// Reads the user's columns for each row at the date, and time if given, that the row resolves to.
// Rows that can't be dated are counted, and the one with the lowest line is kept as the example.
TTabellenWerte TabellenWerte(const TImportTabelle& ATabelle, int ADatumSpalte, int AUhrzeitSpalte,
                             const QList<int>& ASpalten, TTagMonat ATagMonat)
{
    TTabellenWerte Ergebnis;
    auto Unlesbar = [&](size_t AIndex) {
        // When ZeilenNr is shorter than the rows, the row's index plus one stands for its line.
        const int Nr = AIndex < ATabelle.ZeilenNr.size() ? ATabelle.ZeilenNr[AIndex] : int(AIndex) + 1;
        if (Ergebnis.Unlesbar == 0 || Nr < Ergebnis.UnlesbarZeile) {
            Ergebnis.UnlesbarZeile = Nr;
            Ergebnis.UnlesbarText = ATabelle.Zeilen[AIndex].join(u"; "_s);
        }
        ++Ergebnis.Unlesbar;
    };
    std::vector<std::optional<TZeitText>> Zeiten;
    Zeiten.reserve(ATabelle.Zeilen.size());
    TTagMonatWahl Wahl;
    for (const QStringList& Zeile : ATabelle.Zeilen) {
        const QString Text = Feld(Zeile, ADatumSpalte);
        Zeiten.push_back(ZeitpunktLesen(Text));
        if (Zeiten.back())
            Wahl.Sehen(*Zeiten.back(), Text);
    }
    // The order is settled again over the stored rows; if it is still open, day-first is used.
    TTagMonat Folge = Wahl.Folge(TTagMonat::Offen, ATagMonat);
    if (Folge == TTagMonat::Offen)
        Folge = TTagMonat::TagZuerst;
    // Times resolve in the system time zone, not in the source's zone.
    TOrtszeit Ort(QTimeZone::systemTimeZone());
    Ergebnis.Zeilen.reserve(ATabelle.Zeilen.size());
    for (size_t I = 0; I < ATabelle.Zeilen.size(); ++I) {
        const QStringList& Zeile = ATabelle.Zeilen[I];
        if (!Zeiten[I]) {
            Unlesbar(I);
            continue;
        }
        TZeitText Zeit = *Zeiten[I];
        if (AUhrzeitSpalte >= 0) {
            // A chosen time column replaces any time in the date text, and an unreadable time
            // makes the row unreadable.
            Zeit.Minute = UhrzeitLesen(Feld(Zeile, AUhrzeitSpalte));
            if (Zeit.Minute < 0) {
                Unlesbar(I);
                continue;
            }
        }
        // A row without a time is resolved at minute 0 but keeps Minute -1, marking that it had
        // none.
        const int Minute = Zeit.Minute;
        if (Minute < 0)
            Zeit.Minute = 0;
        const auto Tag = ZeitAufloesen(Zeit, Folge, Ort);
        if (!Tag) {
            Unlesbar(I);
            continue;
        }
        TTabellenZeile Neu;
        Neu.Datum = Tag->first;
        Neu.Minute = Minute < 0 ? -1 : Tag->second;
        Neu.Werte.reserve(ASpalten.size());
        // Cells come in the order of ASpalten, and a missing cell gives an empty string.
        for (const int Spalte : ASpalten)
            Neu.Werte += Feld(Zeile, Spalte);
        Ergebnis.Zeilen.push_back(std::move(Neu));
    }
    return Ergebnis;
}
