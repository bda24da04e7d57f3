#pragma once
// What the readers of pumps, apps and meters share: readings gathered row by row, each row's day
// decided once (a row with several readings is one unreadable row, not several), the same reading
// written twice kept once, and the look-up of columns by their names in several languages.

#include "ImportLeser.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <vector>

class TZeilenSammler {
public:
    TZeilenSammler(TImportDatei& ADatei, const QTimeZone& AZone);
    // A row's readings at AZeit, which must hold a time, read from ADatum; ATextzeile and AText are
    // the row's line and its text as written (a view into the file's text). A row without readings
    // is passed over.
    void Zeile(const std::optional<TZeitText>& AZeit, QStringView ADatum, int ATextzeile, QStringView AText,
               std::vector<TImportWert>&& AWerte);
    // A row that cannot be read: counted, the one of the lowest line kept with its text.
    void Unlesbar(int ATextzeile, QStringView AText);
    // Gives every row its day (ASprache: the order of day and month the file's language says,
    // AAufruf: the caller's answer), drops readings written twice at one minute, and leaves
    // Mehrdeutig set, and no readings, when the order stays open.
    void Abschliessen(TTagMonat ASprache, TTagMonat AAufruf);

private:
    struct TZeile {
        TZeitText Zeit;
        int Textzeile;
        QStringView Text;
        qsizetype Von;  // its readings in FWerte
        qsizetype Bis;
    };
    TImportDatei& FDatei;
    TOrtszeit FOrt;
    TTagMonatWahl FWahl;
    std::vector<TZeile> FZeilen;
    std::vector<TImportWert> FWerte;
};

// The date of one column and the time of another: "2026/07/04" and "22:48:05", "Aug 7, 2017" and
// "9:42:20 AM"; nothing when either cannot be read.
std::optional<TZeitText> DatumUndZeit(QStringView ADatum, QStringView AUhrzeit);

// The first column named one of ANamen (case and surrounding spaces ignored; with ANurAnfang a
// header that begins with the name); −1 when none is.
int Spalte(const std::vector<QStringView>& AKopf, std::initializer_list<QStringView> ANamen, bool ANurAnfang = false);
// The first column whose header holds one of ATeile; −1 when none does.
int SpalteMit(const std::vector<QStringView>& AKopf, std::initializer_list<QStringView> ATeile);

// The first number in a text and where it ends: "Meal: 60,00grams" gives 60, "Insulin: 27,00" 27.
std::optional<double> ZahlIn(QStringView AText, qsizetype* AEnde = nullptr);

// A header kept beyond the row the table reader gives it in.
struct TKopf {
    std::vector<QString> Namen;
    std::vector<QStringView> Sicht;
    explicit TKopf(const std::vector<QStringView>& AFelder);
};

// A reading without its day yet.
TImportWert Messung(TImportArt AArt, double AWert, bool AMmol = false);
TImportWert Grenzmessung(TImportArt AArt, TGrenzwert AGrenze, bool AMmol = false);
TImportWert Notiz(QString AText);

// A glucose cell: a number, HI or LO; false when it is something else, true for an empty one.
bool GlukoseLesen(QStringView AZelle, TImportArt AArt, bool AMmol, std::vector<TImportWert>& AWerte);
// A cell of units or grams: a number above zero is a reading, zero and empty none; false when it
// is something else.
bool MengeLesen(QStringView AZelle, TImportArt AArt, std::vector<TImportWert>& AWerte, double AFaktor = 1);
