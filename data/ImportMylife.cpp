// mylife (Ypsomed's pump and app): one row per event, its kind in "Ereignis", the value in "Wert"
// with its unit in "Einheit"; the date with a two-digit year. A pump's basal rate (U/h, or a
// temporary one in %) is no dose and is not taken; a basal dose in units, as a pen user writes it,
// is long-acting insulin.

#include "ImportZeilen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A line is a header when all three German column names, or all three English ones, are found
// among its fields. The field separator is ';' as soon as the line holds one, else ','.
bool IstKopf(QStringView AZeile)
{
    std::vector<QString> Kopien;
    const std::vector<QStringView> Felder = ZeileTeilen(AZeile, AZeile.contains(u';') ? u';' : u',', Kopien);
    const auto Alle = [&Felder](std::initializer_list<QStringView> ANamen) {
        return std::all_of(ANamen.begin(), ANamen.end(),
                           [&Felder](QStringView AName) { return SpalteFinden(Felder, AName) >= 0; });
    };
    return Alle({u"Ereignis", u"Wert", u"Einheit"}) || Alle({u"Event", u"Value", u"Unit"});
}

// Only the first five lines are searched, so a title block of up to four lines is allowed. The
// result is the index of the first header line, or -1.
int KopfSuchen(const std::vector<QStringView>& AZeilen)
{
    for (size_t I = 0; I < AZeilen.size() && I < 5; ++I)
        if (IstKopf(AZeilen[I]))
            return int(I);
    return -1;
}

// A source is taken as mylife only when such a header line exists. Rows are never inspected here.
bool Erkennt(const TImportQuelle& AQuelle)
{
    return KopfSuchen(AQuelle.Zeilen) >= 0;
}

bool Hat(QStringView AText, QStringView ATeil)
{
    return AText.contains(ATeil, Qt::CaseInsensitive);
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"mylife"_s;
    // Lesen relies on Erkennt having accepted the source, so KopfSuchen is expected to find the
    // header again here.
    const QStringView KopfZeile = AQuelle.Zeilen[size_t(KopfSuchen(AQuelle.Zeilen))];
    // The separator is chosen by count, and ties go to ';'. For example, a header with four of
    // each is split on ';'.
    const QChar Trenner = KopfZeile.count(u';') >= KopfZeile.count(u',') ? u';' : u',';
    TTabellenLeser Leser(AQuelle.Text, Trenner);
    std::optional<TKopf> Kopf;
    // Rows before the first one with an event column are skipped as titles. The reader stays just
    // after the header, so the data loop below starts with the first data row.
    while (!Kopf && Leser.Naechste())
        if (Spalte(Leser.Felder(), {u"Ereignis", u"Event"}) >= 0)
            Kopf.emplace(Leser.Felder());
    if (!Kopf)
        return;
    const auto& K = Kopf->Sicht;
    // The header's language picks the wording of a missing-column message and, at the end, the
    // fallback day and month order.
    const bool Deutsch = SpalteFinden(K, u"Ereignis") >= 0;
    const int Datum = Spalte(K, {u"Datum", u"Date"});
    const int Uhrzeit = Spalte(K, {u"Uhrzeit", u"Time"});
    const int Ereignis = Spalte(K, {u"Ereignis", u"Event"});
    const int Wert = Spalte(K, {u"Wert", u"Value"});
    const int Einheit = Spalte(K, {u"Einheit", u"Unit"});
    const int Notizspalte = Spalte(K, {u"Notiz", u"Note", u"Notes"});
    if (Datum < 0 || Uhrzeit < 0) {
        ADatei.Fehler = TImportFehler::SpalteFehlt;
        ADatei.FehlerDetail = Datum < 0 ? (Deutsch ? u"Datum"_s : u"Date"_s) : (Deutsch ? u"Uhrzeit"_s : u"Time"_s);
        return;
    }

    TZeilenSammler Sammler(ADatei, AQuelle.Zone);
    while (Leser.Naechste()) {
        const QStringView Art = Leser.Feld(Ereignis).trimmed();
        const QStringView Zelle = Leser.Feld(Wert);
        const QStringView Einh = Leser.Feld(Einheit).trimmed();
        std::vector<TImportWert> Werte;
        bool Lesbar = true;
        // "BZ" must match exactly and with its case. The other kinds are case-insensitive
        // substrings, so "Sensor-Glukose" matches both the glucose test and the sensor test.
        if (Hat(Art, u"zucker") || Hat(Art, u"glukose") || Hat(Art, u"glucose") || Art.compare(u"BZ") == 0) {
            const bool Mmol = Hat(Einh, u"mmol");
            // Once any glucose row is in mmol, the file stays marked as mmol.
            ADatei.GlukoseMmol = ADatei.GlukoseMmol || Mmol;
            const bool Sensor = Hat(Art, u"sensor") || Hat(Art, u"CGM");
            Lesbar = GlukoseLesen(Zelle, Sensor ? TImportArt::Sensor : TImportArt::Streifen, Mmol, Werte);
        } else if (Hat(Art, u"kohlenhydrat") || Hat(Art, u"carb")) {
            // The factor passed to MengeLesen is 12 for units starting with "BE", 10 for "KE", and
            // 1 otherwise.
            const double Faktor = Einh.startsWith(u"BE") ? 12 : Einh.startsWith(u"KE") ? 10 : 1;
            Lesbar = MengeLesen(Zelle, TImportArt::Kohlenhydrate, Werte, Faktor);
        } else if (Hat(Art, u"bolus")) {
            Lesbar = MengeLesen(Zelle, TImportArt::InsulinSchnell, Werte);
        } else if (Hat(Art, u"basal") && !Einh.contains(u"/h") && !Einh.contains(u'%')) {
            Lesbar = MengeLesen(Zelle, TImportArt::InsulinLang, Werte);
        }
        const QStringView Text = Leser.Feld(Notizspalte).trimmed();
        if (!Text.isEmpty())
            Werte.push_back(Notiz(Text.toString()));
        // An unreadable row is reported by its line and text, and its note is dropped along with
        // it.
        if (!Lesbar) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        Sammler.Zeile(DatumUndZeit(Leser.Feld(Datum), Leser.Feld(Uhrzeit)), Leser.Feld(Datum), Leser.Zeile(),
                      Leser.Text(), std::move(Werte));
    }
    // German headers hand day-first to Abschliessen as the default, English ones month-first. The
    // source's own TagMonat is passed beside it.
    Sammler.Abschliessen(Deutsch ? TTagMonat::TagZuerst : TTagMonat::MonatZuerst, AQuelle.TagMonat);
}

}  // namespace

TImportLeser MylifeLeser()
{
    return {Erkennt, Lesen};
}
