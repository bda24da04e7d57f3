/*
 * Reads an Accu-Chek Smart Pix XML export by streaming through its start elements. A DEVICE
 * element sets the file's glucose unit and the factor for carbohydrate units, and each BG element
 * after it yields a strip reading, a carbohydrate amount, or both. Values reach a TImportSammler
 * with the element's XML line as their row number, and unreadable elements are reported with a
 * rebuilt text of the element. An XML error clears the collected values and marks the file as
 * defective instead of finishing it.
 */
#include "ImportLeser.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

// Accu-Chek Smart Pix: an XML file with the meter (DEVICE, its units) and its readings (BG).
namespace {

bool Erkennt(const TImportQuelle& AQuelle)
{
    const QStringView Anfang = QStringView(AQuelle.Text).left(4096);
    // The first 4096 characters must hold IMPORT together with DEVICE or BGDATA.
    return Anfang.contains(u"<IMPORT") && (Anfang.contains(u"<DEVICE") || Anfang.contains(u"<BGDATA"));
}

// A BG element as text, for the summary's example of an unreadable one.
QString ElementText(const QXmlStreamAttributes& AAttribute)
{
    // The attributes are written in their order in the file, for example <BG Val="5.4" Carb="2"/>.
    QString Text = u"<BG"_s;
    for (const QXmlStreamAttribute& Attribut : AAttribute)
        Text += u" %1=\"%2\""_s.arg(Attribut.name(), Attribut.value());
    return Text + u"/>"_s;
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"Accu-Chek Smart Pix"_s;
    QXmlStreamReader Xml(AQuelle.Text);
    TImportSammler Sammler(ADatei, AQuelle.Zone);
    // Until a DEVICE element is seen, carbohydrates are taken as grams and the glucose unit stays
    // as ADatei holds it.
    double GrammJeEinheit = 1;
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes Attribute = Xml.attributes();
        if (Xml.name() == u"DEVICE"_s) {
            ADatei.GlukoseMmol = Attribute.value(u"BGUnit"_s).contains(u"mmol", Qt::CaseInsensitive);
            const QStringView Kh = Attribute.value(u"CarbUnit"_s).trimmed();
            // A bread unit is 12 g, a carbohydrate unit 10 g.
            GrammJeEinheit = Kh.compare(u"BE", Qt::CaseInsensitive) == 0 ? 12
                : Kh.compare(u"KE", Qt::CaseInsensitive) == 0            ? 10
                                                                         : 1;
            continue;
        }
        if (Xml.name() != u"BG"_s)
            continue;
        // Control solution, not blood.
        if (!Attribute.value(u"Ctrl"_s).trimmed().isEmpty())
            continue;
        const int Zeile = int(std::min<qint64>(Xml.lineNumber(), std::numeric_limits<int>::max()));
        const std::optional<TZeitText> Zeit
            = ZeitpunktLesen(Attribute.value(u"Dt"_s).toString() + u' ' + Attribute.value(u"Tm"_s).toString());
        std::vector<TImportWert> Werte;
        bool Lesbar = Zeit.has_value();
        const QStringView Val = Attribute.value(u"Val"_s).trimmed();
        // An empty Val or "---" means no reading was taken, not an unreadable one.
        if (!Val.isEmpty() && Val != u"---") {
            TImportWert Wert;
            Wert.Art = TImportArt::Streifen;
            Wert.Mmol = ADatei.GlukoseMmol;
            Wert.Grenze = GrenzwertLesen(Val);
            const std::optional<double> Zahl = ZahlLesen(Val);
            // With a limit marker the number may be missing, and 0 is stored.
            if (Wert.Grenze == TGrenzwert::Keiner && (!Zahl || *Zahl < 0))
                Lesbar = false;
            Wert.Wert = Zahl.value_or(0);
            Werte.push_back(std::move(Wert));
        }
        const QStringView Carb = Attribute.value(u"Carb"_s).trimmed();
        if (!Carb.isEmpty()) {
            const std::optional<double> Zahl = ZahlLesen(Carb);
            // A bad Carb makes the whole element unreadable, its glucose too. A zero adds nothing.
            if (!Zahl || *Zahl < 0) {
                Lesbar = false;
            } else if (*Zahl > 0) {
                TImportWert Wert;
                Wert.Art = TImportArt::Kohlenhydrate;
                // Three bread units become 36 g, three carbohydrate units 30 g.
                Wert.Wert = *Zahl * GrammJeEinheit;
                Werte.push_back(std::move(Wert));
            }
        }
        if (!Lesbar) {
            Sammler.Unlesbar(Zeile, ElementText(Attribute));
            continue;
        }
        for (TImportWert& Wert : Werte)
            Sammler.Wert(*Zeit, std::move(Wert), Zeile, {});
        // The collector may count an element whose date did not exist with an empty text. The
        // rebuilt element then supplies that text.
        if (ADatei.Unlesbar && ADatei.UnlesbarZeile == Zeile && ADatei.UnlesbarText.isEmpty())
            ADatei.UnlesbarText = ElementText(Attribute);
    }
    if (Xml.hasError()) {
        ADatei.Werte.clear();
        ADatei.Fehler = TImportFehler::Defekt;
        ADatei.FehlerDetail = Xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
            ? u"die Datei endet in Zeile %1 mitten im XML"_s.arg(Xml.lineNumber())
            : u"das XML ist in Zeile %1 fehlerhaft"_s.arg(Xml.lineNumber());
        return;
    }
    // No fallback order is given, so day and month come from the data or the source's TagMonat.
    Sammler.Abschliessen(TTagMonat::Offen, AQuelle.TagMonat);
}

}  // namespace

TImportLeser SmartPixLeser()
{
    return {Erkennt, Lesen};
}
