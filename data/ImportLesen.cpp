#include "ImportLeser.h"

using namespace Qt::StringLiterals;

namespace {

// Asked in this order: the exports that name themselves in their first lines, the table of any
// kind last, since nearly every export is also a table.
const std::vector<TImportLeser>& ImportLeserListe()
{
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

TImportDatei ImportLesen(const QByteArray& ABytes, TTagMonat ATagMonat, const QTimeZone& AZone)
{
    TImportDatei Datei;
    // A local file header, or the end record of an empty archive.
    if (ABytes.startsWith("PK\x03\x04") || ABytes.startsWith("PK\x05\x06")) {
        Datei.Fehler = TImportFehler::Zip;
        return Datei;
    }
    TImportQuelle Quelle{ABytes, ImportDekodieren(ABytes), QChar(u','), {}, ATagMonat, AZone};
    Quelle.Trenner = TrennerFinden(Quelle.Text);
    Quelle.Zeilen = ErsteZeilen(Quelle.Text);
    for (const TImportLeser& Leser : ImportLeserListe()) {
        if (!Leser.Erkennt(Quelle))
            continue;
        Leser.Lesen(Quelle, Datei);
        if (Datei.Fehler == TImportFehler::Keiner && Datei.Werte.empty() && !Datei.Tabelle
            && Datei.Mehrdeutig.isEmpty())
            Datei.Fehler = TImportFehler::KeineWerte;
        return Datei;
    }
    Datei.Fehler = TImportFehler::KeinExport;
    return Datei;
}
