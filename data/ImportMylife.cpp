// mylife (Ypsomed's pump and app): one row per event, its kind in "Ereignis", the value in "Wert"
// with its unit in "Einheit"; the date with a two-digit year. A pump's basal rate (U/h, or a
// temporary one in %) is no dose and is not taken; a basal dose in units, as a pen user writes it,
// is long-acting insulin.

#include "ImportZeilen.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

int KopfSuchen(const std::vector<QStringView>& AZeilen)
{
    for (size_t I = 0; I < AZeilen.size() && I < 5; ++I) {
        const QStringView Z = AZeilen[I];
        if ((Z.contains(u"Ereignis") && Z.contains(u"Uhrzeit") && Z.contains(u"Einheit") && Z.contains(u"Wert"))
            || (Z.contains(u"Event") && Z.contains(u"Time") && Z.contains(u"Unit") && Z.contains(u"Value")))
            return int(I);
    }
    return -1;
}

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
    const QStringView KopfZeile = AQuelle.Zeilen[size_t(KopfSuchen(AQuelle.Zeilen))];
    const QChar Trenner = KopfZeile.count(u';') >= KopfZeile.count(u',') ? u';' : u',';
    TTabellenLeser Leser(AQuelle.Text, Trenner);
    std::optional<TKopf> Kopf;
    while (!Kopf && Leser.Naechste())
        if (Spalte(Leser.Felder(), {u"Ereignis", u"Event"}) >= 0)
            Kopf.emplace(Leser.Felder());
    if (!Kopf)
        return;
    const auto& K = Kopf->Sicht;
    const bool Deutsch = SpalteFinden(K, u"Ereignis") >= 0;
    const int Datum = Spalte(K, {u"Datum", u"Date"});
    const int Uhrzeit = Spalte(K, {u"Uhrzeit", u"Time"});
    const int Ereignis = Spalte(K, {u"Ereignis", u"Event"});
    const int Wert = Spalte(K, {u"Wert", u"Value"});
    const int Einheit = Spalte(K, {u"Einheit", u"Unit"});
    const int Notizspalte = Spalte(K, {u"Notiz", u"Note", u"Notes"});
    for (const auto& [Nr, Name, Name_en] :
         {std::tuple{Datum, u"Datum"_s, u"Date"_s}, std::tuple{Uhrzeit, u"Uhrzeit"_s, u"Time"_s},
          std::tuple{Wert, u"Wert"_s, u"Value"_s}}) {
        if (Nr < 0) {
            ADatei.Fehler = TImportFehler::SpalteFehlt;
            ADatei.FehlerDetail = Deutsch ? Name : Name_en;
            return;
        }
    }

    TZeilenSammler Sammler(ADatei, AQuelle.Zone);
    while (Leser.Naechste()) {
        const QStringView Art = Leser.Feld(Ereignis).trimmed();
        const QStringView Zelle = Leser.Feld(Wert);
        const QStringView Einh = Leser.Feld(Einheit).trimmed();
        std::vector<TImportWert> Werte;
        bool Lesbar = true;
        if (Hat(Art, u"zucker") || Hat(Art, u"glukose") || Hat(Art, u"glucose") || Art.compare(u"BZ") == 0) {
            const bool Mmol = Hat(Einh, u"mmol");
            ADatei.GlukoseMmol = ADatei.GlukoseMmol || Mmol;
            const bool Sensor = Hat(Art, u"sensor") || Hat(Art, u"CGM");
            Lesbar = GlukoseLesen(Zelle, Sensor ? TImportArt::Sensor : TImportArt::Streifen, Mmol, Werte);
        } else if (Hat(Art, u"kohlenhydrat") || Hat(Art, u"carb")) {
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
        if (!Lesbar) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        Sammler.Zeile(DatumUndZeit(Leser.Feld(Datum), Leser.Feld(Uhrzeit)), Leser.Zeile(), Leser.Text(),
                      std::move(Werte));
    }
    Sammler.Abschliessen(Deutsch ? TTagMonat::TagZuerst : TTagMonat::MonatZuerst, AQuelle.TagMonat);
}

}  // namespace

TImportLeser MylifeLeser()
{
    return {Erkennt, Lesen};
}
