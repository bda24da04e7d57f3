/*
 * Reads LibreView CSV exports in English or German. A file is recognised by a title or a header
 * among its first four lines. Lesen looks for the header in the first four rows, picks the German
 * or English column names by the timestamp column, and locates each column. For every following
 * row, the numeric record type decides which column holds its reading. Readings go to
 * TImportSammler together with their date as written. Abschliessen then settles the order of day
 * and month and turns the dates into days. Rows whose type, time or reading cell cannot be read
 * are counted as unreadable.
 */
#include "ImportLeser.h"

using namespace Qt::StringLiterals;

// FreeStyle Libre as LibreView exports it: a title line, perhaps a line of patient data, the header,
// then one row per record, grouped by record type rather than by time.
namespace {

// The header's names, English and German.
struct TNamen {
    // The names marked for prefix matching below may carry more text after them, such as the unit
    // that InMmol looks for.
    QStringView Zeit, Typ, Verlauf, Scan, Schnell, Gramm, Portionen, Lang, Notizen, Streifen, Keton, Mahlzeit,
        Korrektur, Aenderung;
};
const TNamen Englisch{u"Device Timestamp",
                      u"Record Type",
                      u"Historic Glucose",
                      u"Scan Glucose",
                      u"Rapid-Acting Insulin (units)",
                      u"Carbohydrates (grams)",
                      u"Carbohydrates (servings)",
                      u"Long-Acting Insulin",
                      u"Notes",
                      u"Strip Glucose",
                      u"Ketone",
                      u"Meal Insulin",
                      u"Correction Insulin",
                      u"User Change Insulin"};
const TNamen Deutsch{u"Gerätezeitstempel",
                     u"Aufzeichnungstyp",
                     u"Glukosewert-Verlauf",
                     u"Glukose-Scan",
                     u"Schnellwirkendes Insulin (Einheiten)",
                     u"Kohlenhydrate (Gramm)",
                     u"Kohlenhydrate (Portionen)",
                     u"Depotinsulin (Einheiten)",
                     u"Notizen",
                     u"Glukose-Teststreifen",
                     u"Keton",
                     u"Mahlzeiteninsulin",
                     u"Korrekturinsulin",
                     u"Insulin-Änderung durch Anwender"};

bool IstTitel(QStringView AZeile)
{
    // The title is accepted with or without a leading quote, since the line may be quoted.
    return AZeile.startsWith(u"Glucose Data", Qt::CaseInsensitive)
        || AZeile.startsWith(u"Glukose-Werte", Qt::CaseInsensitive)
        || AZeile.startsWith(u"\"Glucose Data", Qt::CaseInsensitive)
        || AZeile.startsWith(u"\"Glukose-Werte", Qt::CaseInsensitive);
}

bool IstKopf(QStringView AZeile)
{
    // The header needs both the timestamp and the record-type name in the same language.
    return (AZeile.contains(Englisch.Zeit, Qt::CaseInsensitive) && AZeile.contains(Englisch.Typ, Qt::CaseInsensitive))
        || (AZeile.contains(Deutsch.Zeit, Qt::CaseInsensitive) && AZeile.contains(Deutsch.Typ, Qt::CaseInsensitive));
}

bool Erkennt(const TImportQuelle& AQuelle)
{
    // Only the first four non-empty lines are checked, so a file that uses these words further
    // down is not taken for LibreView.
    for (size_t I = 0; I < AQuelle.Zeilen.size() && I < 4; ++I)
        if (IstTitel(AQuelle.Zeilen[I]) || IstKopf(AQuelle.Zeilen[I]))
            return true;
    return false;
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"FreeStyle Libre (LibreView)"_s;
    TTabellenLeser Leser(AQuelle.Text, AQuelle.Trenner);
    bool Deutsche = false;
    std::vector<QStringView> Kopf;
    std::vector<QString> Kopien;
    // Rows before the header are consumed, which leaves the reader at the first data row. Without
    // a header in four rows Kopf stays empty, every column lookup gives −1, and the missing
    // timestamp column is reported.
    for (int Zeile = 0; Zeile < 4 && Leser.Naechste(); ++Zeile) {
        // A German title is only a first guess; a header that is found overrides it below.
        if (Zeile == 0 && Leser.Feld(0).startsWith(u"Glukose", Qt::CaseInsensitive))
            Deutsche = true;
        // The header, also one that lacks a column the reading needs.
        const QStringView Erstes = Leser.Feld(0).trimmed();
        // A first field of "Device" or "Gerät" also marks the header. This way a header that lacks
        // the record-type column still yields the name of that column in the error.
        if (IstKopf(Leser.Text()) || Erstes.compare(u"Device", Qt::CaseInsensitive) == 0
            || Erstes.compare(u"Gerät", Qt::CaseInsensitive) == 0) {
            // The header is split again from the row's text because Felder() holds only until the
            // next row. Kopien keeps any fields that needed copies.
            Kopf = ZeileTeilen(Leser.Text(), AQuelle.Trenner, Kopien);
            break;
        }
    }
    if (!Kopf.empty())
        Deutsche = SpalteFinden(Kopf, Deutsch.Zeit) >= 0;
    const TNamen& Namen = Deutsche ? Deutsch : Englisch;
    const int Zeit = SpalteFinden(Kopf, Namen.Zeit), Typ = SpalteFinden(Kopf, Namen.Typ);
    if (Zeit < 0 || Typ < 0) {
        ADatei.Fehler = TImportFehler::SpalteFehlt;
        ADatei.FehlerDetail = (Zeit < 0 ? Namen.Zeit : Namen.Typ).toString();
        return;
    }
    const int Verlauf = SpalteFinden(Kopf, Namen.Verlauf, true), Scan = SpalteFinden(Kopf, Namen.Scan, true),
              Schnell = SpalteFinden(Kopf, Namen.Schnell), Gramm = SpalteFinden(Kopf, Namen.Gramm),
              Portionen = SpalteFinden(Kopf, Namen.Portionen), Lang = SpalteFinden(Kopf, Namen.Lang, true),
              Notizen = SpalteFinden(Kopf, Namen.Notizen), Streifen = SpalteFinden(Kopf, Namen.Streifen, true),
              Keton = SpalteFinden(Kopf, Namen.Keton, true), Mahlzeit = SpalteFinden(Kopf, Namen.Mahlzeit, true),
              Korrektur = SpalteFinden(Kopf, Namen.Korrektur, true),
              Aenderung = SpalteFinden(Kopf, Namen.Aenderung, true);
    auto InMmol
        = [&Kopf](int ASpalte) { return ASpalte >= 0 && Kopf[size_t(ASpalte)].contains(u"mmol", Qt::CaseInsensitive); };
    // The glucose unit comes from the historic column, or from the scan column when there is no
    // historic column.
    ADatei.GlukoseMmol = InMmol(Verlauf >= 0 ? Verlauf : Scan);

    // About 90 bytes a row; a little more room is cheaper than growing a year's vector.
    ADatei.Werte.reserve(size_t(AQuelle.Text.size() / 80 + 16));
    TImportSammler Sammler(ADatei, AQuelle.Zone);
    while (Leser.Naechste()) {
        // The record type is read as a number and truncated to int below, so both "4" and "4,0"
        // select case 4.
        const std::optional<double> Art = ZahlLesen(Leser.Feld(Typ));
        const std::optional<TZeitText> Zeitpunkt = ZeitpunktLesen(Leser.Feld(Zeit));
        if (!Art || !Zeitpunkt) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        bool Lesbar = true;
        // One reading from column ASpalte; an empty cell holds none.
        auto Wert = [&](int ASpalte, TImportArt AArt, double AFaktor = 1, bool AGlukose = false) {
            const QStringView Text = Leser.Feld(ASpalte);
            if (Text.trimmed().isEmpty())
                return;
            TImportWert Wert;
            Wert.Art = AArt;
            if (AGlukose) {
                Wert.Mmol = InMmol(ASpalte);
                Wert.Grenze = GrenzwertLesen(Text);
            }
            if (Wert.Grenze == TGrenzwert::Keiner) {
                const std::optional<double> Zahl = ZahlLesen(Text);
                if (!Zahl || *Zahl < 0) {
                    Lesbar = false;
                    return;
                }
                Wert.Wert = *Zahl * AFaktor;
            }
            // The timestamp cell is passed along as the date as written, for the question of day
            // and month.
            Sammler.Wert(*Zeitpunkt, std::move(Wert), Leser.Zeile(), Leser.Text(), Leser.Feld(Zeit));
        };
        switch (int(*Art)) {
        case 0:
            Wert(Verlauf, TImportArt::Sensor, 1, true);
            break;
        case 1:
            Wert(Scan, TImportArt::Scan, 1, true);
            break;
        case 2:
            Wert(Streifen, TImportArt::Streifen, 1, true);
            break;
        case 3:
            Wert(Keton, TImportArt::Keton);
            break;
        case 4:
            // The rapid-acting column is used when it is filled. Otherwise the parts are summed:
            // meal 4 plus correction 1.5 with an empty change column gives one dose of 5.5 units.
            // A non-numeric part, or a sum of 0, gives no dose.
            if (!Leser.Feld(Schnell).trimmed().isEmpty()) {
                Wert(Schnell, TImportArt::InsulinSchnell);
            } else {
                // Pens of the newer readers give the dose in its parts only.
                double Summe = 0;
                bool Gefunden = false;
                for (const int Spalte : {Mahlzeit, Korrektur, Aenderung}) {
                    if (Leser.Feld(Spalte).trimmed().isEmpty())
                        continue;
                    const std::optional<double> Teil = ZahlLesen(Leser.Feld(Spalte));
                    if (!Teil)
                        Lesbar = false;
                    Summe += Teil.value_or(0);
                    Gefunden = true;
                }
                if (Gefunden && Lesbar && Summe > 0) {
                    TImportWert Dosis;
                    Dosis.Art = TImportArt::InsulinSchnell;
                    Dosis.Wert = Summe;
                    Sammler.Wert(*Zeitpunkt, std::move(Dosis), Leser.Zeile(), Leser.Text(), Leser.Feld(Zeit));
                }
            }
            // Long-acting insulin is read for every insulin row, whether or not there was a rapid
            // dose.
            Wert(Lang, TImportArt::InsulinLang);
            break;
        case 5:
            // Grams are preferred. Servings are multiplied by 10, so 3 servings become 30 g.
            if (!Leser.Feld(Gramm).trimmed().isEmpty())
                Wert(Gramm, TImportArt::Kohlenhydrate);
            else
                Wert(Portionen, TImportArt::Kohlenhydrate, 10);  // LibreView's serving is 10 g
            break;
        case 6: {
            const QStringView Notiz = Leser.Feld(Notizen).trimmed();
            if (!Notiz.isEmpty()) {
                TImportWert Wert;
                Wert.Art = TImportArt::Notiz;
                Wert.Text = Notiz.toString();
                Sammler.Wert(*Zeitpunkt, std::move(Wert), Leser.Zeile(), Leser.Text(), Leser.Feld(Zeit));
            }
            break;
        }
        default:
            break;  // other records (sensor start and the like) hold no reading
        }
        if (!Lesbar)
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
    }
    // A German header means day first. Otherwise the order stays open for the dates or the
    // caller's answer to decide.
    Sammler.Abschliessen(Deutsche ? TTagMonat::TagZuerst : TTagMonat::Offen, AQuelle.TagMonat);
}

}  // namespace

TImportLeser LibreViewLeser()
{
    return {Erkennt, Lesen};
}
