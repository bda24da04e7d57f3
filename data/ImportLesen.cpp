/*
 * Entry point of the import. It decodes the bytes or the file into text and refuses ZIP archives.
 * It then builds a TImportQuelle holding the text, its delimiter and its first lines, and asks
 * each reader in a fixed order whether it recognises the file; the first that does reads it. The
 * remaining functions turn the result into German text for the user: the names of the kinds of
 * reading, the error messages, a summary of the contents and the question about day and month.
 */
#include "ImportLeser.h"

#include "LuUtils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Asked in this order: the exports that name themselves in their first lines, the table of any
// kind last, since nearly every export is also a table.
const std::vector<TImportLeser>& ImportLeserListe()
{
    // Built once, on the first call. The order matters because the first reader that recognises a
    // file reads it, and the generic table reader would match almost anything.
    static const std::vector<TImportLeser> Liste = {
        LibreViewLeser(), ClarityLeser(), NightscoutLeser(), SmartPixLeser(), CareLinkLeser(), GlookoLeser(),
        MylifeLeser(),    MySugrLeser(),  XDripLeser(),      ContourLeser(),  TabellenLeser(),
    };
    return Liste;
}

// The first non-empty lines, which is all a reader needs to know its format.
std::vector<QStringView> ErsteZeilen(QStringView AText)
{
    std::vector<QStringView> Zeilen;
    qsizetype Anfang = 0;
    // Stops after 40 kept lines. CR and LF each end a line. The empty stretch between the CR and
    // LF of a line end is skipped by the `Ende > Anfang` test: for "a\r\nb" the kept lines are "a"
    // and "b".
    while (Anfang < AText.size() && Zeilen.size() < 40) {
        qsizetype Ende = Anfang;
        while (Ende < AText.size() && AText[Ende] != u'\r' && AText[Ende] != u'\n')
            ++Ende;
        if (Ende > Anfang)
            Zeilen.push_back(AText.mid(Anfang, Ende - Anfang));
        Anfang = Ende + 1;
    }
    return Zeilen;
}

}  // namespace

namespace {

TImportDatei TextLesen(QString&& AText, TTagMonat ATagMonat, const QTimeZone& AZone)
{
    TImportDatei Datei;
    TImportQuelle Quelle{std::move(AText), QChar(u','), {}, ATagMonat, AZone};
    Quelle.Trenner = TrennerFinden(Quelle.Text);
    // Computed only after the text has been moved into Quelle, so that the views point into
    // Quelle's own text.
    Quelle.Zeilen = ErsteZeilen(Quelle.Text);
    for (const TImportLeser& Leser : ImportLeserListe()) {
        if (!Leser.Erkennt(Quelle))
            continue;
        Leser.Lesen(Quelle, Datei);
        // A recognised file that reports no error but yields no readings, no table and no open
        // date question is marked KeineWerte.
        if (Datei.Fehler == TImportFehler::Keiner && Datei.Werte.empty() && !Datei.Tabelle
            && Datei.Mehrdeutig.isEmpty())
            Datei.Fehler = TImportFehler::KeineWerte;
        // The first reader that recognises the file decides the result, even if its reading fails;
        // later readers are not tried.
        return Datei;
    }
    Datei.Fehler = TImportFehler::KeinExport;
    return Datei;
}

TImportDatei ZipFehler()
{
    TImportDatei Datei;
    Datei.Fehler = TImportFehler::Zip;
    return Datei;
}

}  // namespace

TImportDatei ImportLesen(const QByteArray& ABytes, TTagMonat ATagMonat, const QTimeZone& AZone)
{
    // The ZIP check runs on the raw bytes, before any decoding.
    if (ImportIstZip(ABytes))
        return ZipFehler();
    return TextLesen(ImportDekodieren(ABytes), ATagMonat, AZone);
}

std::optional<TImportDatei> ImportLesenDatei(const QString& APfad, QString* AFehler, TTagMonat ATagMonat,
                                             const QTimeZone& AZone)
{
    QString Text;
    bool Zip = false;
    // Nothing is returned only when the file cannot be read; AFehler then holds the reason.
    if (!ImportDateiDekodieren(APfad, Text, Zip, AFehler))
        return std::nullopt;
    if (Zip)
        return ZipFehler();
    return TextLesen(std::move(Text), ATagMonat, AZone);
}

QString ImportartText(TImportArt AArt)
{
    switch (AArt) {
    case TImportArt::Sensor:
        return u"Glukose vom Sensor"_s;
    case TImportArt::Scan:
        return u"Glukose gescannt"_s;
    case TImportArt::Streifen:
        return u"Glukose vom Teststreifen"_s;
    case TImportArt::InsulinSchnell:
        return u"Insulin schnell"_s;
    case TImportArt::InsulinLang:
        return u"Insulin lang"_s;
    case TImportArt::Kohlenhydrate:
        return u"Kohlenhydrate"_s;
    case TImportArt::Keton:
        return u"Keton"_s;
    case TImportArt::Notiz:
        return u"Notizen"_s;
    }
    return {};
}

bool IstGlukose(TImportArt AArt)
{
    return AArt == TImportArt::Sensor || AArt == TImportArt::Scan || AArt == TImportArt::Streifen;
}

QString TagMonatFrage(const TImportDatei& ADatei)
{
    const auto& Monate = Datumsnamen().LangMonat;
    const int Tag = ADatei.MehrdeutigTag, Monat = ADatei.MehrdeutigMonat;
    // Both parts must lie in 1..12, since each one indexes the month names. Example: Tag 3 and
    // Monat 7 give "der 3. <month 7> oder der 7. <month 3>".
    if (Tag < 1 || Tag > 12 || Monat < 1 || Monat > 12)
        return {};
    return u"Ist %1 der %2. %3 oder der %4. %5?"_s.arg(ADatei.Mehrdeutig)
        .arg(Tag)
        .arg(Monate[size_t(Monat - 1)])
        .arg(Monat)
        .arg(Monate[size_t(Tag - 1)]);
}

QString ImportFehlerText(const TImportDatei& ADatei, const QString& ADateiname)
{
    switch (ADatei.Fehler) {
    case TImportFehler::Keiner:
        return {};
    case TImportFehler::KeinExport:
        return u"Die Datei \"%1\" ist kein Export, den Merovan lesen kann.\n\nMerovan liest die Exporte von "
               "FreeStyle Libre (LibreView), Dexcom Clarity, Nightscout, Medtronic CareLink, Glooko, mylife, "
               "mySugr, xDrip+, Accu-Chek Smart Pix und der Contour-App, und jede Tabelle mit einer Spalte für das "
               "Datum (CSV, durch Komma, Strichpunkt oder Tabulator getrennt)."_s.arg(ADateiname);
    case TImportFehler::Zip:
        return u"Die Datei ist ein ZIP-Archiv. Bitte entpacken Sie es und importieren Sie die CSV-Dateien darin."_s;
    case TImportFehler::KeineWerte:
        return u"Die Datei \"%1\" ist ein Export von %2, enthält aber keinen einzigen Wert."_s.arg(ADateiname,
                                                                                                   ADatei.Format);
    case TImportFehler::Defekt:
        return u"Die Datei \"%1\" ist unvollständig oder beschädigt: %2."_s.arg(ADateiname, ADatei.FehlerDetail);
    case TImportFehler::SpalteFehlt:
        return u"Die Datei \"%1\" ist ein Export von %2, kann aber nicht gelesen werden: die Spalte \"%3\" fehlt."_s
            .arg(ADateiname, ADatei.Format, ADatei.FehlerDetail);
    }
    return {};
}

namespace {

// "8.000 Werte", "1 Wert".
QString WerteMitPunkten(qint64 AAnzahl)
{
    // The singular is used only for exactly one value, so zero gives "0 Werte".
    return MitTausenderPunkten(AAnzahl) + (AAnzahl == 1 ? u" Wert"_s : u" Werte"_s);
}

}  // namespace

QString ImportInhaltText(const TImportDatei& ADatei)
{
    QString Text = ADatei.Format;
    // A table result is summarised by its row count and by its date column. The column is named
    // only when its index is in range.
    if (ADatei.Tabelle) {
        const TImportTabelle& Tabelle = *ADatei.Tabelle;
        const qint64 Zeilen = qint64(Tabelle.Zeilen.size());
        Text += u": "_s + MitTausenderPunkten(Zeilen) + (Zeilen == 1 ? u" Zeile"_s : u" Zeilen"_s);
        if (Tabelle.DatumSpalte >= 0 && Tabelle.DatumSpalte < Tabelle.Spalten.size())
            Text += u", das Datum in der Spalte \"%1\" als %2"_s.arg(Tabelle.Spalten[Tabelle.DatumSpalte],
                                                                     Tabelle.Datumsform);
        return Text;
    }
    const bool MitGlukose = std::any_of(ADatei.Werte.cbegin(), ADatei.Werte.cend(),
                                        [](const TImportWert& AWert) { return IstGlukose(AWert.Art); });
    // The glucose unit is mentioned only when at least one reading is glucose.
    if (MitGlukose)
        Text += ADatei.GlukoseMmol ? u", Glukose in mmol/L"_s : u", Glukose in mg/dL"_s;
    Text += u": "_s + WerteMitPunkten(qint64(ADatei.Werte.size()));
    if (ADatei.Werte.empty())
        return Text;
    // The earliest and latest Datum are found in one pass. When they are equal, the text names a
    // single day with "am".
    const auto [Erster, Letzter]
        = std::minmax_element(ADatei.Werte.cbegin(), ADatei.Werte.cend(),
                              [](const TImportWert& A, const TImportWert& B) { return A.Datum < B.Datum; });
    if (Erster->Datum == Letzter->Datum)
        return Text + u" am "_s + DatumText(Erster->Datum);
    return Text + u" vom "_s + DatumText(Erster->Datum) + u" bis "_s + DatumText(Letzter->Datum);
}

qsizetype ImportAnzahl(const TImportDatei& ADatei, TImportArt AArt)
{
    return std::count_if(ADatei.Werte.cbegin(), ADatei.Werte.cend(),
                         [AArt](const TImportWert& AWert) { return AWert.Art == AArt; });
}

QString ImportartZeile(const TImportDatei& ADatei, TImportArt AArt)
{
    return ImportartText(AArt) + u", "_s + WerteMitPunkten(ImportAnzahl(ADatei, AArt));
}
