/*
 * Reads Dexcom Clarity exports. Erkennt accepts a file whose first line is an Index header naming
 * the event type column. Lesen takes the German column names when the header has the German event
 * type column, and the English ones otherwise. It fails on a missing time, event type or glucose
 * column, then turns each timed row of a known event type into one reading for a TImportSammler.
 */
#include "ImportLeser.h"

using namespace Qt::StringLiterals;

// Dexcom Clarity: one header, the untimed rows of the patient and the devices, then the events.
// English files part by commas, German ones by semicolons with every field quoted.
namespace {

struct TNamen {
    QStringView Zeit, Art, Unterart, Glukose, Insulin, Kohlenhydrate;
};
const TNamen Englisch{u"Timestamp", u"Event Type", u"Event Subtype", u"Glucose Value", u"Insulin Value", u"Carb Value"};
const TNamen Deutsch{u"Zeitstempel", u"Ereignisart", u"Ereignis-Unterart",
                     u"Glukosewert", u"Insulinwert", u"Kohlenh.-Wert"};

bool IstKopf(QStringView AZeile)
{
    // A leading quote is skipped for the "Index" test, since German files quote every field.
    const QStringView Zeile = AZeile.startsWith(u'"') ? AZeile.mid(1) : AZeile;
    return Zeile.startsWith(u"Index", Qt::CaseInsensitive)
        && (AZeile.contains(u"Event Type", Qt::CaseInsensitive)
            || AZeile.contains(u"Ereignisart", Qt::CaseInsensitive));
}

bool Erkennt(const TImportQuelle& AQuelle)
{
    return !AQuelle.Zeilen.empty() && IstKopf(AQuelle.Zeilen.front());
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"Dexcom Clarity"_s;
    TTabellenLeser Leser(AQuelle.Text, AQuelle.Trenner);
    Leser.Naechste();
    std::vector<QString> Kopien;
    const std::vector<QStringView> Kopf = ZeileTeilen(Leser.Text(), AQuelle.Trenner, Kopien);
    // The language is chosen by the event type column alone.
    const TNamen& Namen = SpalteFinden(Kopf, Deutsch.Art) >= 0 ? Deutsch : Englisch;
    const int Zeit = SpalteFinden(Kopf, Namen.Zeit, true), Art = SpalteFinden(Kopf, Namen.Art),
              Unterart = SpalteFinden(Kopf, Namen.Unterart), Glukose = SpalteFinden(Kopf, Namen.Glukose, true),
              Insulin = SpalteFinden(Kopf, Namen.Insulin, true),
              Kohlenhydrate = SpalteFinden(Kopf, Namen.Kohlenhydrate, true);
    // Only time, event type and glucose are required; subtype, insulin and carbohydrate columns
    // may be missing.
    for (const auto& [Spalte, Name] :
         {std::pair{Zeit, Namen.Zeit}, std::pair{Art, Namen.Art}, std::pair{Glukose, Namen.Glukose}})
        if (Spalte < 0) {
            ADatei.Fehler = TImportFehler::SpalteFehlt;
            ADatei.FehlerDetail = Name.toString();
            return;
        }
    // The unit comes from the glucose column's name, for the whole file.
    ADatei.GlukoseMmol = Kopf[size_t(Glukose)].contains(u"mmol", Qt::CaseInsensitive);

    // Reserves room for about one reading per 70 characters of text, plus 16.
    ADatei.Werte.reserve(size_t(AQuelle.Text.size() / 70 + 16));
    TImportSammler Sammler(ADatei, AQuelle.Zone);
    while (Leser.Naechste()) {
        // The rows of the patient, the devices and the alerts have no time.
        if (Leser.Feld(Zeit).trimmed().isEmpty())
            continue;
        const QStringView Ereignis = Leser.Feld(Art).trimmed();
        TImportWert Wert;
        int Spalte = -1;
        if (Ereignis.compare(u"EGV", Qt::CaseInsensitive) == 0) {
            Wert.Art = TImportArt::Sensor;
            Spalte = Glukose;
        } else if (Ereignis.compare(u"Calibration", Qt::CaseInsensitive) == 0
                   || Ereignis.compare(u"Kalibrierung", Qt::CaseInsensitive) == 0) {
            Wert.Art = TImportArt::Streifen;
            Spalte = Glukose;
        } else if (Ereignis.compare(u"Insulin", Qt::CaseInsensitive) == 0) {
            const QStringView Sorte = Leser.Feld(Unterart);
            // The insulin is long-acting when its subtype contains "Long" or "Lang"; every other
            // insulin counts as rapid-acting.
            const bool Lang
                = Sorte.contains(u"Long", Qt::CaseInsensitive) || Sorte.contains(u"Lang", Qt::CaseInsensitive);
            Wert.Art = Lang ? TImportArt::InsulinLang : TImportArt::InsulinSchnell;
            Spalte = Insulin;
        } else if (Ereignis.compare(u"Carbs", Qt::CaseInsensitive) == 0
                   || Ereignis.compare(u"Kohlenhydrate", Qt::CaseInsensitive) == 0) {
            Wert.Art = TImportArt::Kohlenhydrate;
            Spalte = Kohlenhydrate;
        } else {
            continue;  // exercise, health and the like: nothing the diary's fields take
        }
        const std::optional<TZeitText> Zeitpunkt = ZeitpunktLesen(Leser.Feld(Zeit));
        const QStringView Text = Leser.Feld(Spalte);
        if (IstGlukose(Wert.Art)) {
            Wert.Mmol = ADatei.GlukoseMmol;
            Wert.Grenze = GrenzwertLesen(Text);
        }
        // Only glucose gets a Grenze; a value beyond the range becomes 0 with its Grenze set, so
        // HI and LO pass the number check.
        const std::optional<double> Zahl = Wert.Grenze == TGrenzwert::Keiner ? ZahlLesen(Text) : std::optional(0.0);
        // An unreadable time, an unreadable number or a negative number sends the row to Unlesbar.
        if (!Zeitpunkt || !Zahl || *Zahl < 0) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        Wert.Wert = *Zahl;
        Sammler.Wert(*Zeitpunkt, std::move(Wert), Leser.Zeile(), Leser.Text());
    }
    // No day-month order of its own is given, only the caller's.
    Sammler.Abschliessen(TTagMonat::Offen, AQuelle.TagMonat);
}

}  // namespace

TImportLeser ClarityLeser()
{
    return {Erkennt, Lesen};
}
