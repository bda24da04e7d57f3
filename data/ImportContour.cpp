// The Contour Diabetes app (Ascensia): quoted, German or English, carbohydrates in BE, insulin only
// as the text of the medication ("fast-acting insulin: 4 E"), notes over several lines.

#include "ImportZeilen.h"

using namespace Qt::StringLiterals;

namespace {

// The first line starts with "#", quoted or not, and names the readings column in German or
// English.
bool Erkennt(const TImportQuelle& AQuelle)
{
    if (AQuelle.Zeilen.empty())
        return false;
    const QStringView Kopf = AQuelle.Zeilen[0];
    return (Kopf.startsWith(u"\"#\"") || Kopf.startsWith(u"#"))
        && (Kopf.contains(u"Messungen [") || Kopf.contains(u"Readings ["));
}

bool Hat(QStringView AText, std::initializer_list<QStringView> AWoerter)
{
    for (const QStringView Wort : AWoerter)
        if (AText.contains(Wort, Qt::CaseInsensitive))
            return true;
    return false;
}

// "fast-acting insulin: 4 E", "long-acting insulin: 12 U", several in one cell on lines of their
// own or after a comma; other medications are no insulin and not taken.
bool MedikamentLesen(QStringView AText, std::vector<TImportWert>& AWerte)
{
    // Each medication's name is the text between the end of the previous number and the next
    // colon. In "fast-acting insulin: 4 E, long-acting insulin: 12 U" the second name includes "
    // E, ", and "long" in it makes the 12 long-acting. Long words are tested first, so
    // "long-acting insulin" is not taken as rapid. A name matching no insulin word is skipped even
    // without a number; a matching name without a number fails the cell.
    qsizetype Pos = 0;
    while (Pos < AText.size()) {
        const qsizetype Doppelpunkt = AText.indexOf(u':', Pos);
        if (Doppelpunkt < 0)
            break;
        const QStringView Name = AText.mid(Pos, Doppelpunkt - Pos);
        qsizetype Ende = 0;
        const auto Zahl = ZahlIn(AText.mid(Doppelpunkt + 1), &Ende);
        // Pos moves past what ZahlIn reports as read after the colon.
        Pos = Doppelpunkt + 1 + Ende;
        TImportArt Art;
        if (Hat(Name, {u"long", u"lang", u"basal", u"depot"}))
            Art = TImportArt::InsulinLang;
        else if (Hat(Name, {u"insulin", u"bolus"}))
            Art = TImportArt::InsulinSchnell;
        else
            continue;
        if (!Zahl)
            return false;
        if (*Zahl > 0)
            AWerte.push_back(Messung(Art, *Zahl));
    }
    return true;
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"Contour Diabetes"_s;
    const QStringView KopfZeile = AQuelle.Zeilen[0];
    // A tie goes to the comma.
    const QChar Trenner = KopfZeile.count(u';') > KopfZeile.count(u',') ? u';' : u',';
    TTabellenLeser Leser(AQuelle.Text, Trenner);
    // An empty file reads nothing and sets no error.
    if (!Leser.Naechste())
        return;
    const TKopf Kopf(Leser.Felder());
    const auto& K = Kopf.Sicht;
    // The language is judged by the German readings column alone.
    const bool Deutsch = SpalteFinden(K, u"Messungen", true) >= 0;
    const int Zeit = Spalte(K, {u"Datum und Zeit", u"Date and Time"});
    if (Zeit < 0) {
        ADatei.Fehler = TImportFehler::SpalteFehlt;
        ADatei.FehlerDetail = Deutsch ? u"Datum und Zeit"_s : u"Date and Time"_s;
        return;
    }
    const int Bz = Spalte(K, {u"Messungen", u"Readings"}, true);
    const bool Mmol = Bz >= 0 && K[size_t(Bz)].contains(u"mmol", Qt::CaseInsensitive);
    ADatei.GlukoseMmol = Mmol;
    const int Kh = Spalte(K, {u"Mahlzeit[", u"Meal["}, true);
    double KhFaktor = 1;
    if (Kh >= 0)
        KhFaktor = K[size_t(Kh)].contains(u"[BE]") ? 12 : K[size_t(Kh)].contains(u"[KE]") ? 10 : 1;
    const int Medikament = Spalte(K, {u"Medikament", u"Medication"});
    const int Notizen = Spalte(K, {u"Notizen", u"Notes"});
    const int Markierung = Spalte(K, {u"Mahlzeit-Markierung", u"Meal Marker"});
    const int Quelle = Spalte(K, {u"Datenquelle", u"Data Source"});

    TZeilenSammler Sammler(ADatei, AQuelle.Zone);
    while (Leser.Naechste()) {
        std::vector<TImportWert> Werte;
        // A control solution's reading is the meter's check, not the user's blood.
        const bool Kontrolle = Hat(Leser.Feld(Markierung), {u"Kontroll", u"Control"})
            || Hat(Leser.Feld(Quelle), {u"Kontroll", u"Control"});
        // A control reading's glucose cell is not read at all, so it gives no reading and cannot
        // make the row unreadable; the row's other cells are still read.
        bool Lesbar = Kontrolle || GlukoseLesen(Leser.Feld(Bz), TImportArt::Streifen, Mmol, Werte);
        Lesbar = MengeLesen(Leser.Feld(Kh), TImportArt::Kohlenhydrate, Werte, KhFaktor) && Lesbar;
        Lesbar = MedikamentLesen(Leser.Feld(Medikament), Werte) && Lesbar;
        const QStringView Text = Leser.Feld(Notizen).trimmed();
        if (!Text.isEmpty())
            Werte.push_back(Notiz(Text.toString()));
        // An unreadable row is dropped together with its note.
        if (!Lesbar) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        // The time may be missing here; the Sammler also gets the time text as written.
        Sammler.Zeile(ZeitpunktLesen(Leser.Feld(Zeit)), Leser.Feld(Zeit), Leser.Zeile(), Leser.Text(),
                      std::move(Werte));
    }
    // German files default to the day first and English ones to the month first; AQuelle.TagMonat
    // goes along with that default.
    Sammler.Abschliessen(Deutsch ? TTagMonat::TagZuerst : TTagMonat::MonatZuerst, AQuelle.TagMonat);
}

}  // namespace

TImportLeser ContourLeser()
{
    return {Erkennt, Lesen};
}
