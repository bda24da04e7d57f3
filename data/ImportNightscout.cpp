/*
 * Reads Nightscout exports in one of two shapes, chosen by the first non-blank character. An
 * opening '[' or '{' starts JSON parsing element by element; anything else is read as a headerless
 * delimited table of sensor readings. Both paths build TImportWert records and hand them to a
 * TImportSammler. Values with a millisecond time get their local day and minute from the
 * collector's TOrtszeit; text times go to the collector with their day and month order. Each path
 * ends with Abschliessen, using month-first as the fallback.
 */
#include "ImportLeser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

using namespace Qt::StringLiterals;

// Nightscout: entries and treatments as JSON arrays, or entries as a table without a header (date
// text, milliseconds, sgv, direction, device). Every time is an instant, read as the local time of
// the zone the caller gives.
namespace {

// Below this an sgv is one of the sensor's error codes, not a reading.
constexpr double KleinsterSensorwert = 39;

// A JSON number, or a number written as a string; nothing for null, missing or text.
std::optional<double> JsonZahl(const QJsonValue& AWert)
{
    // A string goes through ZahlLesen, while booleans, objects and arrays give nothing.
    if (AWert.isDouble())
        return AWert.toDouble();
    if (AWert.isString())
        return ZahlLesen(AWert.toString());
    return std::nullopt;
}

// A row fits when it has at least three fields, a readable time in the first, and numbers in the
// second and third. The second must be 10 to 16 characters long, so a 13-digit millisecond count
// passes and a short number such as 120 does not.
bool IstTsvZeile(QStringView AZeile, QChar ATrenner)
{
    std::vector<QString> Kopien;
    const std::vector<QStringView> Felder = ZeileTeilen(AZeile, ATrenner, Kopien);
    if (Felder.size() < 3 || !ZeitpunktLesen(Felder[0]))
        return false;
    const QStringView Ms = Felder[1].trimmed();
    return Ms.size() >= 10 && Ms.size() <= 16 && ZahlLesen(Ms) && ZahlLesen(Felder[2]);
}

bool Erkennt(const TImportQuelle& AQuelle)
{
    // Only the first 4096 characters are searched for the key names. A bare "[]" is also accepted,
    // so an empty export is still recognised as Nightscout.
    const QStringView Anfang = QStringView(AQuelle.Text).left(4096).trimmed();
    if (Anfang.startsWith(u'[') || Anfang.startsWith(u'{'))
        return Anfang.contains(u"\"sgv\"") || Anfang.contains(u"\"mbg\"") || Anfang.contains(u"\"eventType\"")
            || Anfang.contains(u"\"dateString\"") || Anfang.contains(u"\"created_at\"") || Anfang == u"[]";
    // Any other text must have a first line shaped like a table row, split with the source's
    // separator.
    return !AQuelle.Zeilen.empty() && IstTsvZeile(AQuelle.Zeilen.front(), AQuelle.Trenner);
}

// An element's time: milliseconds (date, mills) give the local time at once, an ISO text
// (dateString, created_at, timestamp) is read like any date.
struct TElementZeit {
    std::optional<std::pair<int, int>> Ortszeit;
    std::optional<TZeitText> Text;
};

// A numeric "date" or "mills" wins when it is finite and below 1e15 in magnitude; it is floored to
// whole milliseconds. Otherwise the first string among dateString, created_at, timestamp and date
// is parsed, so a string "date" is used only when it is not a number. With neither, both members
// stay empty.
TElementZeit ElementZeit(const QJsonObject& AObjekt, TOrtszeit& AOrt)
{
    for (const QLatin1StringView Name : {"date"_L1, "mills"_L1}) {
        const QJsonValue Wert = AObjekt.value(Name);
        if (Wert.isDouble() && std::isfinite(Wert.toDouble()) && std::abs(Wert.toDouble()) < 1e15)
            return {AOrt.Ortszeit(qint64(std::floor(Wert.toDouble()))), std::nullopt};
    }
    for (const QLatin1StringView Name : {"dateString"_L1, "created_at"_L1, "timestamp"_L1, "date"_L1}) {
        const QJsonValue Wert = AObjekt.value(Name);
        if (Wert.isString())
            return {std::nullopt, ZeitpunktLesen(Wert.toString())};
    }
    return {};
}

void JsonLesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    QJsonParseError Fehler;
    const QJsonDocument Dokument = QJsonDocument::fromJson(AQuelle.Text.toUtf8(), &Fehler);
    if (Fehler.error != QJsonParseError::NoError) {
        ADatei.Fehler = TImportFehler::Defekt;
        // QJsonParseError's offset counts from 0, so one is added to report the character counting
        // from 1.
        ADatei.FehlerDetail = u"der JSON-Text ist ab Zeichen %1 nicht lesbar"_s.arg(Fehler.offset + 1);
        return;
    }
    if (!Dokument.isArray()) {
        ADatei.Fehler = TImportFehler::Defekt;
        ADatei.FehlerDetail = u"die Datei enthält keine Liste von Einträgen"_s;
        return;
    }
    const QJsonArray Liste = Dokument.array();
    // One value per element is only an estimate: treatments can give several values and skipped
    // elements none.
    ADatei.Werte.reserve(size_t(Liste.size()));
    TImportSammler Sammler(ADatei, AQuelle.Zone);
    // These counts decide GlukoseMmol at the end by majority.
    qsizetype Mmol = 0, MgDl = 0;
    for (qsizetype I = 0; I < Liste.size(); ++I) {
        // An element that is not an object becomes an empty object. It yields no values and is
        // skipped without being counted as unreadable.
        const QJsonObject Objekt = Liste.at(I).toObject();
        // JSON has no rows: the element's number stands for the line, its text for the row.
        const int Nr = int(std::min<qsizetype>(I + 1, std::numeric_limits<int>::max()));
        auto Unlesbar = [&] {
            Sammler.Unlesbar(Nr, QString::fromUtf8(QJsonDocument(Objekt).toJson(QJsonDocument::Compact)).left(200));
        };
        const TElementZeit Zeit = ElementZeit(Objekt, Sammler.Ort());
        std::vector<TImportWert> Werte;
        bool Lesbar = true;
        // A null or missing value adds nothing. With a limit marker from GrenzwertLesen, the
        // number may be absent and is stored as 0. Without one, a missing or negative number makes
        // the whole element unreadable, and a sensor value below KleinsterSensorwert is dropped
        // without a count.
        auto Glukose = [&](const QJsonValue& AText, TImportArt AArt, bool AMmol) {
            if (AText.isNull() || AText.isUndefined())
                return;
            TImportWert Wert;
            Wert.Art = AArt;
            Wert.Mmol = AMmol;
            Wert.Grenze = AText.isString() ? GrenzwertLesen(AText.toString()) : TGrenzwert::Keiner;
            const std::optional<double> Zahl = JsonZahl(AText);
            if (Wert.Grenze == TGrenzwert::Keiner && (!Zahl || *Zahl < 0)) {
                Lesbar = false;
                return;
            }
            if (Wert.Grenze == TGrenzwert::Keiner && AArt == TImportArt::Sensor && *Zahl < KleinsterSensorwert)
                return;
            Wert.Wert = Zahl.value_or(0);
            ++(AMmol ? Mmol : MgDl);
            Werte.push_back(std::move(Wert));
        };
        // A null, missing or blank amount adds nothing, and a zero is dropped as well. A negative
        // or non-numeric amount makes the element unreadable.
        auto Menge = [&](const QJsonValue& AText, TImportArt AArt) {
            if (AText.isNull() || AText.isUndefined() || (AText.isString() && AText.toString().trimmed().isEmpty()))
                return;
            const std::optional<double> Zahl = JsonZahl(AText);
            if (!Zahl || *Zahl < 0) {
                Lesbar = false;
                return;
            }
            if (*Zahl == 0)
                return;
            TImportWert Wert;
            Wert.Art = AArt;
            Wert.Wert = *Zahl;
            Werte.push_back(std::move(Wert));
        };
        if (Objekt.contains("eventType"_L1)) {
            const QJsonValue Glukosewert = Objekt.value("glucose"_L1);
            // A treatment's glucose counts as mmol only when "units" starts with "mmol". A
            // "Sensor" glucoseType gives a Scan value; any other type gives a strip value.
            const bool InMmol = Objekt.value("units"_L1).toString().startsWith(u"mmol", Qt::CaseInsensitive);
            const bool VomSensor
                = Objekt.value("glucoseType"_L1).toString().compare(u"Sensor", Qt::CaseInsensitive) == 0;
            Glukose(Glukosewert, VomSensor ? TImportArt::Scan : TImportArt::Streifen, InMmol);
            Menge(Objekt.value("insulin"_L1), TImportArt::InsulinSchnell);
            Menge(Objekt.value("carbs"_L1), TImportArt::Kohlenhydrate);
            const QString Notiz = Objekt.value("notes"_L1).toString().trimmed();
            if (!Notiz.isEmpty()) {
                TImportWert Wert;
                Wert.Art = TImportArt::Notiz;
                // CRLF pairs are replaced first. Replacing lone CRs first would turn each CRLF
                // into two line breaks.
                Wert.Text = QString(Notiz).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
                Werte.push_back(std::move(Wert));
            }
        } else {
            const QString Typ = Objekt.value("type"_L1).toString();
            // An entry without "type" is judged by which key it has. sgv and mbg values are always
            // taken as mg/dL.
            if (Typ == u"sgv"_s || (Typ.isEmpty() && Objekt.contains("sgv"_L1)))
                Glukose(Objekt.value("sgv"_L1), TImportArt::Sensor, false);
            else if (Typ == u"mbg"_s || (Typ.isEmpty() && Objekt.contains("mbg"_L1)))
                Glukose(Objekt.value("mbg"_L1), TImportArt::Streifen, false);
            // cal and others: the sensor's calibration, no reading
        }
        // A failed value, or values with no time at all, make the element unreadable. An element
        // with neither values nor time is skipped without a count.
        if (!Lesbar || (!Werte.empty() && !Zeit.Ortszeit && !Zeit.Text)) {
            Unlesbar();
            continue;
        }
        for (TImportWert& Wert : Werte) {
            if (Zeit.Ortszeit) {
                Wert.Datum = Zeit.Ortszeit->first;
                Wert.Minute = Zeit.Ortszeit->second;
                Sammler.Wert(std::move(Wert));
                continue;
            }
            // Older files write local US dates: month first.
            TZeitText Text = *Zeit.Text;
            if (Text.Folge == TTagMonat::Offen)
                Text.Folge = TTagMonat::MonatZuerst;
            // The element number stands in as the line, with an empty text. The text is filled in
            // just below if the collector rejected the date.
            Sammler.Wert(Text, std::move(Wert), Nr, {});
        }
        // A value whose date did not exist was counted with an empty text: give it the element's.
        if (ADatei.Unlesbar && ADatei.UnlesbarZeile == Nr && ADatei.UnlesbarText.isEmpty())
            ADatei.UnlesbarText = QString::fromUtf8(QJsonDocument(Objekt).toJson(QJsonDocument::Compact)).left(200);
    }
    // Ties go to mg/dL: three values in mmol and three in mg/dL give false.
    ADatei.GlukoseMmol = Mmol > MgDl;
    Sammler.Abschliessen(TTagMonat::MonatZuerst, AQuelle.TagMonat);
}

void TabelleLesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    TTabellenLeser Leser(AQuelle.Text, AQuelle.Trenner);
    // The reserve guesses one reading per 60 characters plus 16, so 6000 characters reserve 116.
    ADatei.Werte.reserve(size_t(AQuelle.Text.size() / 60 + 16));
    TImportSammler Sammler(ADatei, AQuelle.Zone);
    while (Leser.Naechste()) {
        // Field 1 (milliseconds) is preferred, and field 0's date text is parsed only when field 1
        // is missing or at least 1e15 in magnitude.
        const std::optional<double> Ms = ZahlLesen(Leser.Feld(1));
        const std::optional<double> Sgv = ZahlLesen(Leser.Feld(2));
        TImportWert Wert;
        Wert.Art = TImportArt::Sensor;
        Wert.Grenze = GrenzwertLesen(Leser.Feld(2));
        // A reading without a limit marker that is missing or negative makes the row unreadable.
        if (Wert.Grenze == TGrenzwert::Keiner && (!Sgv || *Sgv < 0)) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        // Readings below KleinsterSensorwert are dropped without counting the row as unreadable.
        if (Wert.Grenze == TGrenzwert::Keiner && *Sgv < KleinsterSensorwert)
            continue;
        Wert.Wert = Sgv.value_or(0);
        if (Ms && std::abs(*Ms) < 1e15) {
            const auto [Tag, Minute] = Sammler.Ort().Ortszeit(qint64(std::floor(*Ms)));
            Wert.Datum = Tag;
            Wert.Minute = Minute;
            Sammler.Wert(std::move(Wert));
            continue;
        }
        std::optional<TZeitText> Zeit = ZeitpunktLesen(Leser.Feld(0));
        // A row is unreadable only when neither the milliseconds nor the date text give a time.
        if (!Zeit) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        if (Zeit->Folge == TTagMonat::Offen)
            Zeit->Folge = TTagMonat::MonatZuerst;
        Sammler.Wert(*Zeit, std::move(Wert), Leser.Zeile(), Leser.Text());
    }
    Sammler.Abschliessen(TTagMonat::MonatZuerst, AQuelle.TagMonat);
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"Nightscout"_s;
    // The whole text is trimmed here, while Erkennt trimmed only the first 4096 characters. For
    // recognised files both see the same first character.
    const QStringView Anfang = QStringView(AQuelle.Text).trimmed();
    if (Anfang.startsWith(u'[') || Anfang.startsWith(u'{'))
        JsonLesen(AQuelle, ADatei);
    else
        TabelleLesen(AQuelle, ADatei);
}

}  // namespace

TImportLeser NightscoutLeser()
{
    return {Erkennt, Lesen};
}
