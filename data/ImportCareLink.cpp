// Medtronic CareLink: patient lines, then sections (pump, sensor, the daily totals of the automatic
// insulin), each with the long header again; newest first. One bolus stands on several rows, one
// finger stick on one row per source of the reading.

#include "ImportZeilen.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// A header starts with "Index" and names a BG source, bolus volume or sensor glucose column in
// English or German, case ignored.
bool IstKopf(QStringView AZeile)
{
    if (!AZeile.startsWith(u"Index", Qt::CaseInsensitive))
        return false;
    for (const QStringView Teil : {u"BG Source"_s, u"Bolus Volume"_s, u"Sensor Glucose"_s, u"BZ-Quelle"_s,
                                   u"Bolusvolumen"_s, u"Sensorglukose"_s})
        if (AZeile.contains(Teil, Qt::CaseInsensitive))
            return true;
    return false;
}

// "-------;MiniMed 780G MMT-1886;Pump;NG4114235H;-------", not a line of dashes alone.
bool IstAbschnitt(QStringView AZeile)
{
    // Needs seven dashes at both ends and a delimiter right after the first seven, so a line of
    // dashes alone fails the check on Zeile[7].
    const QStringView Zeile = AZeile.trimmed();
    return Zeile.size() > 16 && Zeile.startsWith(u"-------") && Zeile.endsWith(u"-------")
        && (Zeile[7] == u';' || Zeile[7] == u',');
}

bool Erkennt(const TImportQuelle& AQuelle)
{
    // The file counts as CareLink when any line is a header or a section line.
    for (const QStringView Zeile : AQuelle.Zeilen)
        if (IstKopf(Zeile) || IstAbschnitt(Zeile))
            return true;
    return false;
}

// Column indices, −1 where the header lacks the column; the Mmol flags come from the text of the
// two glucose column names.
struct TSpalten {
    int Datum = -1, Uhrzeit = -1, Bz = -1, Sensor = -1, Bolustyp = -1, Abgegeben = -1, Kh = -1, Marker = -1;
    bool BzMmol = false, SensorMmol = false;
};

TSpalten SpaltenFinden(const std::vector<QStringView>& AKopf)
{
    TSpalten S;
    S.Datum = Spalte(AKopf, {u"Date", u"Datum"});
    S.Uhrzeit = Spalte(AKopf, {u"Time", u"Zeit", u"Uhrzeit"});
    S.Bz = Spalte(AKopf, {u"BG Reading", u"BZ-Messwert", u"BZ-Messung"}, true);
    S.Sensor = Spalte(AKopf, {u"Sensor Glucose", u"Sensorglukose", u"Sensor-Glukose"}, true);
    S.Bolustyp = Spalte(AKopf, {u"Bolus Type", u"Bolus-Typ", u"Bolustyp"});
    S.Abgegeben
        = Spalte(AKopf, {u"Bolus Volume Delivered", u"Bolusvolumen abgegeben", u"Abgegebenes Bolusvolumen"}, true);
    S.Kh = Spalte(AKopf, {u"BWZ Carb Input", u"BWZ-KH-Eingabe", u"BWZ-Kohlenhydrateingabe"}, true);
    S.Marker = Spalte(AKopf, {u"Event Marker", u"Ereignismarkierung", u"Ereignismarker"});
    S.BzMmol = S.Bz >= 0 && AKopf[size_t(S.Bz)].contains(u"mmol", Qt::CaseInsensitive);
    S.SensorMmol = S.Sensor >= 0 && AKopf[size_t(S.Sensor)].contains(u"mmol", Qt::CaseInsensitive);
    return S;
}

// "Meal: 60,00grams" is carbohydrates, "Insulin: 27,00" a dose the pump did not give (a pen's);
// other markers (exercise, illness) are no readings. Their kind of insulin is not said: the
// rapid-acting one is the likelier beside a pump.
bool MarkerLesen(QStringView AText, std::vector<TImportWert>& AWerte)
{
    // Returns false only when a Meal or Insulin marker has no readable number. Empty text, text
    // without a colon and other marker kinds return true without readings, and a zero amount adds
    // nothing.
    const QStringView Text = AText.trimmed();
    if (Text.isEmpty())
        return true;
    const qsizetype Doppelpunkt = Text.indexOf(u':');
    if (Doppelpunkt < 0)
        return true;
    const QStringView Art = Text.left(Doppelpunkt).trimmed();
    TImportArt Ziel;
    if (Art.compare(u"Meal", Qt::CaseInsensitive) == 0 || Art.compare(u"Mahlzeit", Qt::CaseInsensitive) == 0)
        Ziel = TImportArt::Kohlenhydrate;
    else if (Art.compare(u"Insulin", Qt::CaseInsensitive) == 0)
        Ziel = TImportArt::InsulinSchnell;
    else
        return true;
    const auto Zahl = ZahlIn(Text.mid(Doppelpunkt + 1));
    if (!Zahl)
        return false;
    if (*Zahl > 0)
        AWerte.push_back(Messung(Ziel, *Zahl));
    return true;
}

// The parts of the boluses of one second: a dual wave's two parts are one dose, the same part on
// a second row is not a second dose.
struct TBolus {
    // Zeit, Datum, Zeile and Text come from the first row of the bolus; Teile holds the
    // type|volume pairs already added to Summe.
    std::optional<TZeitText> Zeit;
    QString Datum;
    int Zeile;
    QStringView Text;
    QStringList Teile;
    double Summe = 0;
};

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"Medtronic CareLink"_s;
    QChar Trenner = u';';
    for (const QStringView Zeile : AQuelle.Zeilen)
        if (IstKopf(Zeile)) {
            // The first header line decides the delimiter; a tie goes to the semicolon.
            Trenner = Zeile.count(u';') >= Zeile.count(u',') ? u';' : u',';
            break;
        }
    TZeilenSammler Sammler(ADatei, AQuelle.Zone);
    TTabellenLeser Leser(AQuelle.Text, Trenner);
    std::optional<TSpalten> S;
    // Set at each section line, and true in the aggregated daily totals section, whose rows are
    // then skipped until the next section line.
    bool Tagessummen = false;
    std::vector<TBolus> Boli;
    // Maps the date|time text to an index into Boli, so boluses keep the order in which they first
    // appear.
    QHash<QString, size_t> BolusNr;
    bool Mmol = false;
    while (Leser.Naechste()) {
        const QStringView Erstes = Leser.Feld(0).trimmed();
        if (Erstes.startsWith(u"-------")) {
            Tagessummen = Leser.Text().contains(u"Aggregated", Qt::CaseInsensitive);
            continue;
        }
        // Every section repeats the header, so the columns are found again for each section.
        if (Erstes.compare(u"Index", Qt::CaseInsensitive) == 0) {
            const TKopf Kopf(Leser.Felder());
            S = SpaltenFinden(Kopf.Sicht);
            const bool Deutsch = SpalteFinden(Kopf.Sicht, u"Datum") >= 0 || SpalteFinden(Kopf.Sicht, u"Zeit") >= 0;
            // A missing date or time column fails the whole file, dropping readings already
            // gathered from earlier sections.
            if (S->Datum < 0 || S->Uhrzeit < 0) {
                ADatei.Fehler = TImportFehler::SpalteFehlt;
                ADatei.FehlerDetail
                    = S->Datum < 0 ? (Deutsch ? u"Datum"_s : u"Date"_s) : (Deutsch ? u"Zeit"_s : u"Time"_s);
                ADatei.Werte.clear();
                return;
            }
            Mmol = Mmol || S->BzMmol || S->SensorMmol;
            continue;
        }
        // Rows before any header, and rows of the daily totals, are skipped.
        if (!S || Tagessummen)
            continue;
        const auto Zeit = DatumUndZeit(Leser.Feld(S->Datum), Leser.Feld(S->Uhrzeit));
        std::vector<TImportWert> Werte;
        // Each reader is called before "&& Lesbar" is tested, so all of them run even after one
        // has failed.
        bool Lesbar = GlukoseLesen(Leser.Feld(S->Bz), TImportArt::Streifen, S->BzMmol, Werte);
        Lesbar = GlukoseLesen(Leser.Feld(S->Sensor), TImportArt::Sensor, S->SensorMmol, Werte) && Lesbar;
        Lesbar = MengeLesen(Leser.Feld(S->Kh), TImportArt::Kohlenhydrate, Werte) && Lesbar;
        Lesbar = MarkerLesen(Leser.Feld(S->Marker), Werte) && Lesbar;
        const QStringView Abgegeben = Leser.Feld(S->Abgegeben).trimmed();
        std::optional<double> Menge;
        if (!Abgegeben.isEmpty()) {
            Menge = ZahlLesen(Abgegeben);
            // An unreadable or negative volume makes the row unreadable.
            Lesbar = Lesbar && Menge && *Menge >= 0;
        }
        // A row without a readable time is unreadable only if it carries readings or a positive
        // dose; an empty untimed row passes on with no readings.
        if (!Lesbar || (!Zeit && (!Werte.empty() || (Menge && *Menge > 0)))) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        if (Menge && *Menge > 0) {
            // The date and time texts as written form the key, so all rows of one second share one
            // bolus.
            const QString Schluessel
                = Leser.Feld(S->Datum).trimmed().toString() + u'|' + Leser.Feld(S->Uhrzeit).trimmed().toString();
            auto Gefunden = BolusNr.constFind(Schluessel);
            if (Gefunden == BolusNr.cend()) {
                Gefunden = BolusNr.insert(Schluessel, Boli.size());
                Boli.push_back({Zeit, Leser.Feld(S->Datum).toString(), Leser.Zeile(), Leser.Text(), {}, 0});
            }
            TBolus& B = Boli[Gefunden.value()];
            // A dual wave's two parts differ in type and both add up: Normal 2.0 plus Square 3.0
            // gives 5.0. A second row repeating Normal 2.0 adds nothing, so the sum stays 5.0.
            const QString Teil = Leser.Feld(S->Bolustyp).trimmed().toString() + u'|' + Abgegeben.toString();
            if (!B.Teile.contains(Teil)) {
                B.Teile << Teil;
                B.Summe += *Menge;
            }
        }
        // The row's other readings go in now; its bolus part waits in Boli.
        Sammler.Zeile(Zeit, Leser.Feld(S->Datum), Leser.Zeile(), Leser.Text(), std::move(Werte));
    }
    // Each bolus enters once, after all rows, under its first row's time, date and line.
    for (TBolus& B : Boli)
        Sammler.Zeile(B.Zeit, B.Datum, B.Zeile, B.Text, {Messung(TImportArt::InsulinSchnell, B.Summe)});
    ADatei.GlukoseMmol = Mmol;
    // Comma-separated exports are the American ones, with the month first.
    Sammler.Abschliessen(Trenner == u',' ? TTagMonat::MonatZuerst : TTagMonat::TagZuerst, AQuelle.TagMonat);
}

}  // namespace

TImportLeser CareLinkLeser()
{
    return {Erkennt, Lesen};
}
