// mySugr: one quoted row per logbook entry, newest first, the header in the app's language (and
// grown over the years). Its insulin stands in several columns: a pen's or pump's units, and the
// meal and correction parts of the same bolus beside them.

#include "ImportZeilen.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView Glukosenamen[] = {u"Blood Glucose Measurement", u"Blood Sugar Measurement", u"Blutzuckermessung"};

bool IstKopf(QStringView AZeile)
{
    if (!AZeile.contains(u"Tags"))
        return false;
    for (const QStringView Name : Glukosenamen)
        if (AZeile.contains(Name))
            return true;
    return AZeile.contains(u"Basal Injection Units") || AZeile.contains(u"Basalinjektionseinheiten");
}

bool Erkennt(const TImportQuelle& AQuelle)
{
    return !AQuelle.Zeilen.empty() && IstKopf(AQuelle.Zeilen[0]);
}

// Every column whose header begins with one of ANamen.
std::vector<int> Spalten(const std::vector<QStringView>& AKopf, std::initializer_list<QStringView> ANamen)
{
    std::vector<int> Nr;
    for (size_t I = 0; I < AKopf.size(); ++I)
        for (const QStringView Name : ANamen)
            if (AKopf[I].startsWith(Name, Qt::CaseInsensitive)) {
                Nr.push_back(int(I));
                break;
            }
    return Nr;
}

// The grams of one unit the header names: "(Grams, Factor 1)", "(Broteinheiten, Faktor 12)".
double Faktor(QStringView AName)
{
    for (const QStringView Wort : {u"Factor"_s, u"Faktor"_s}) {
        const qsizetype Stelle = AName.indexOf(Wort, 0, Qt::CaseInsensitive);
        if (Stelle >= 0)
            if (const auto Zahl = ZahlIn(AName.mid(Stelle + Wort.size())); Zahl && *Zahl > 0)
                return *Zahl;
    }
    return 1;
}

// The sum of the units in the columns ASpalten; false when a cell is not a number.
bool Summe(const TTabellenLeser& ALeser, const std::vector<int>& ASpalten, double& ASumme)
{
    ASumme = 0;
    for (const int Nr : ASpalten) {
        const QStringView Zelle = ALeser.Feld(Nr).trimmed();
        if (Zelle.isEmpty())
            continue;
        const auto Zahl = ZahlLesen(Zelle);
        if (!Zahl || *Zahl < 0)
            return false;
        ASumme += *Zahl;
    }
    return true;
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"mySugr"_s;
    TTabellenLeser Leser(AQuelle.Text, u',');
    if (!Leser.Naechste())
        return;
    const TKopf Kopf(Leser.Felder());
    const auto& K = Kopf.Sicht;
    const bool Deutsch = SpalteFinden(K, u"Datum") >= 0 || SpalteFinden(K, u"Zeit") >= 0;
    const int Datum = Spalte(K, {u"Date", u"Datum"});
    const int Uhrzeit = Spalte(K, {u"Time", u"Zeit", u"Uhrzeit"});
    if (Datum < 0 || Uhrzeit < 0) {
        ADatei.Fehler = TImportFehler::SpalteFehlt;
        ADatei.FehlerDetail = Datum < 0 ? (Deutsch ? u"Datum"_s : u"Date"_s) : (Deutsch ? u"Zeit"_s : u"Time"_s);
        return;
    }
    const int Bz = Spalte(K, {Glukosenamen[0], Glukosenamen[1], Glukosenamen[2]}, true);
    const bool Mmol = Bz >= 0 && K[size_t(Bz)].contains(u"mmol", Qt::CaseInsensitive);
    ADatei.GlukoseMmol = Mmol;
    const std::vector<int> Gesamt = Spalten(K, {u"Insulin Injection Units", u"Insulininjektionseinheiten"});
    const std::vector<int> Teile = Spalten(K,
                                           {u"Insulin (Meal)", u"Insulin (Correction)", u"Bolus (Mahlzeit)",
                                            u"Bolus (Korrektur)", u"Insulin (Mahlzeit)", u"Insulin (Korrektur)"});
    const int Basal = Spalte(K, {u"Basal Injection Units", u"Basalinjektionseinheiten"}, true);
    const int Kh = Spalte(K, {u"Meal Carbohydrates", u"Mahlzeitkohlenhydrate"}, true);
    const double KhFaktor = Kh >= 0 ? Faktor(K[size_t(Kh)]) : 1;
    const int Keton = Spalte(K, {u"Ketones", u"Ketone", u"Keton"});
    const int Notizspalte = Spalte(K, {u"Note", u"Notiz", u"Notes"});

    TZeilenSammler Sammler(ADatei, AQuelle.Zone);
    bool Schraegstrich = false;
    while (Leser.Naechste()) {
        std::vector<TImportWert> Werte;
        bool Lesbar = GlukoseLesen(Leser.Feld(Bz), TImportArt::Streifen, Mmol, Werte);
        double Ganz = 0, Teilsumme = 0;
        Lesbar = Summe(Leser, Gesamt, Ganz) && Lesbar;
        Lesbar = Summe(Leser, Teile, Teilsumme) && Lesbar;
        // Meal and correction that add up to the pen's or pump's units are that bolus's parts.
        const double Insulin = Ganz > 0 && Teilsumme <= Ganz + 0.001 ? Ganz : Ganz + Teilsumme;
        if (Insulin > 0)
            Werte.push_back(Messung(TImportArt::InsulinSchnell, Insulin));
        Lesbar = MengeLesen(Leser.Feld(Basal), TImportArt::InsulinLang, Werte) && Lesbar;
        Lesbar = MengeLesen(Leser.Feld(Kh), TImportArt::Kohlenhydrate, Werte, KhFaktor) && Lesbar;
        Lesbar = MengeLesen(Leser.Feld(Keton), TImportArt::Keton, Werte) && Lesbar;
        const QStringView Text = Leser.Feld(Notizspalte).trimmed();
        if (!Text.isEmpty())
            Werte.push_back(Notiz(Text.toString()));
        if (!Lesbar) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        Schraegstrich = Schraegstrich || Leser.Feld(Datum).contains(u'/');
        Sammler.Zeile(DatumUndZeit(Leser.Feld(Datum), Leser.Feld(Uhrzeit)), Leser.Feld(Datum), Leser.Zeile(),
                      Leser.Text(), std::move(Werte));
    }
    // "30-01-2021" is the form of the languages that put the day first; "01/30/2021" leaves it open.
    Sammler.Abschliessen(Deutsch || !Schraegstrich ? TTagMonat::TagZuerst : TTagMonat::Offen, AQuelle.TagMonat);
}

}  // namespace

TImportLeser MySugrLeser()
{
    return {Erkennt, Lesen};
}
