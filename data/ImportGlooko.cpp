// Glooko: one CSV per kind of reading, a line with the name and the period before the header,
// numbers quoted with the decimal comma, newest first.

#include "ImportZeilen.h"

using namespace Qt::StringLiterals;

namespace {

// Needs at least two non-empty lines. The first must start with "Name:" and name the period in
// German or English. The second must be the header, starting with the timestamp column in either
// language.
bool Erkennt(const TImportQuelle& AQuelle)
{
    if (AQuelle.Zeilen.size() < 2)
        return false;
    const QStringView Erste = AQuelle.Zeilen[0];
    const QStringView Kopf = AQuelle.Zeilen[1];
    return Erste.startsWith(u"Name:")
        && (Erste.contains(u"Datumsbereich:") || Erste.contains(u"Date Range:", Qt::CaseInsensitive))
        && (Kopf.startsWith(u"Zeitstempel") || Kopf.startsWith(u"Timestamp", Qt::CaseInsensitive));
}

bool IstMmol(const std::vector<QStringView>& AKopf, int ASpalte)
{
    // A column index of −1 means the column is absent, which gives false. Otherwise the unit is
    // taken from the header text alone.
    return ASpalte >= 0 && AKopf[size_t(ASpalte)].contains(u"mmol", Qt::CaseInsensitive);
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"Glooko"_s;
    TTabellenLeser Leser(AQuelle.Text, u',');
    // The first row is skipped unread. If no header row follows, only Format is set, so the file
    // ends up with no readings.
    Leser.Naechste();  // the name and the period
    if (!Leser.Naechste())
        return;
    const TKopf Kopf(Leser.Felder());
    const auto& K = Kopf.Sicht;
    // The header's language decides two things: the name in the error text, and the day/month
    // order given to Abschliessen. German means day first, English means month first.
    const bool Deutsch = SpalteFinden(K, u"Zeitstempel") >= 0;
    const int Zeit = Spalte(K, {u"Zeitstempel", u"Timestamp"});
    if (Zeit < 0) {
        ADatei.Fehler = TImportFehler::SpalteFehlt;
        ADatei.FehlerDetail = Deutsch ? u"Zeitstempel"_s : u"Timestamp"_s;
        return;
    }
    const int Bz = Spalte(K, {u"Glukosewert", u"Glucose Value"}, true);
    const int Cgm = Spalte(K, {u"CGM-Glukosewert", u"CGM Glucose Value"}, true);
    const int Eingabe = Spalte(K, {u"Blutzuckereingabe", u"Blood Glucose Input"}, true);
    const int Bolus = Spalte(K, {u"Abgegebenes Insulin", u"Insulin Delivered"}, true);
    const int BolusKh = Spalte(K, {u"Kohlenhydrataufnahme", u"Carbs Input"}, true);
    // The food file's carbohydrates; the insulin file's daily totals are no doses and not taken.
    const int EssenKh = Spalte(K, {u"KH (g)", u"Carbs (g)"});
    const bool BzMmol = IstMmol(K, Bz), CgmMmol = IstMmol(K, Cgm), EingabeMmol = IstMmol(K, Eingabe);
    // The file counts as mmol/L when any of the three glucose columns names mmol.
    ADatei.GlukoseMmol = BzMmol || CgmMmol || EingabeMmol;

    TZeilenSammler Sammler(ADatei, AQuelle.Zone);
    while (Leser.Naechste()) {
        std::vector<TImportWert> Werte;
        bool Lesbar = GlukoseLesen(Leser.Feld(Bz), TImportArt::Streifen, BzMmol, Werte);
        // Each reader call comes before `&& Lesbar`, so every column is still read after an
        // earlier failure. Swapping the operands would skip the later columns.
        Lesbar = GlukoseLesen(Leser.Feld(Cgm), TImportArt::Sensor, CgmMmol, Werte) && Lesbar;
        // The bolus calculator's glucose: "0,0" when none was given.
        const QStringView Bzeingabe = Leser.Feld(Eingabe).trimmed();
        // Only a positive number becomes a reading, so "0,0" adds nothing. A non-empty cell that
        // is not a number makes the row unreadable.
        if (const auto Zahl = ZahlLesen(Bzeingabe); Zahl && *Zahl > 0)
            Werte.push_back(Messung(TImportArt::Streifen, *Zahl, EingabeMmol));
        else if (!Bzeingabe.isEmpty() && !Zahl)
            Lesbar = false;
        Lesbar = MengeLesen(Leser.Feld(Bolus), TImportArt::InsulinSchnell, Werte) && Lesbar;
        Lesbar = MengeLesen(Leser.Feld(BolusKh), TImportArt::Kohlenhydrate, Werte) && Lesbar;
        Lesbar = MengeLesen(Leser.Feld(EssenKh), TImportArt::Kohlenhydrate, Werte) && Lesbar;
        // One bad cell drops the whole row, and none of the readings gathered from it are kept.
        if (!Lesbar) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        Sammler.Zeile(ZeitpunktLesen(Leser.Feld(Zeit)), Leser.Feld(Zeit), Leser.Zeile(), Leser.Text(),
                      std::move(Werte));
    }
    Sammler.Abschliessen(Deutsch ? TTagMonat::TagZuerst : TTagMonat::MonatZuerst, AQuelle.TagMonat);
}

}  // namespace

TImportLeser GlookoLeser()
{
    return {Erkennt, Lesen};
}
