#include "Einstellungen.h"

#include "LuLayout.h"
#include "LuUtils.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <array>
#include <optional>

QSettings Einstellungsspeicher()
{
#ifdef Q_OS_WIN
    // By the key's path: Qt puts the values of an organisation without an application name
    // one level down, in OrganizationDefaults.
    return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Merovan"), QSettings::NativeFormat);
#else
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Merovan"));
#endif
}

namespace {

// The stored values, in the order they are written, with their types and what an absent value
// (or, for a number, one that is not a number) loads as. The file name's default is the data folder.
enum class TWertArt { Text, Zahl };
struct TEinstellung {
    QString Name;
    TWertArt Art;
    QVariant Standard;
};
enum TWert {
    WertFilename,
    WertHintColor,
    WertFontName,
    WertFontSize,
    WertFontColor,
    WertFontCharSet,
    WertFontStyle,
    WertAnzahl
};
const std::array<TEinstellung, WertAnzahl> Einstellungstabelle{{
    {QStringLiteral("Filename"), TWertArt::Text, QVariant()},
    {QStringLiteral("HintColor"), TWertArt::Zahl, 1},
    {QStringLiteral("FontName"), TWertArt::Text, StandardSchriftname},
    {QStringLiteral("FontSize"), TWertArt::Zahl, StandardSchriftgrad},
    {QStringLiteral("FontColor"), TWertArt::Zahl, qint64(Fenstertextfarbe)},
    {QStringLiteral("FontCharSet"), TWertArt::Zahl, 0},
    {QStringLiteral("FontStyle"), TWertArt::Zahl, 0},
}};

const QString& Name(TWert AWert)
{
    return Einstellungstabelle[AWert].Name;
}

// A stored whole number, or nothing when it is absent or not a number.
std::optional<qint64> Zahl(const QSettings& S, TWert AWert)
{
    const QVariant V = S.value(Name(AWert));
    if (!V.isValid())
        return std::nullopt;
    bool OkS = false;
    const qint64 N = V.toString().trimmed().toLongLong(&OkS);
    return OkS ? std::optional<qint64>(N) : std::nullopt;
}

// A stored value as the table types it; the table's default when it is absent, not a number,
// or a blank text.
QVariant Gelesen(const QSettings& S, TWert AWert)
{
    const TEinstellung& E = Einstellungstabelle[AWert];
    if (E.Art == TWertArt::Zahl)
        return Zahl(S, AWert).value_or(E.Standard.toLongLong());
    const QString Text = S.value(E.Name).toString();
    return Text.trimmed().isEmpty() ? E.Standard : QVariant(Text);
}

// The file to open, or the folder to start in.
QString Dateiwahl(const QSettings& S, const QString& AStartDatei, const QString& ADatenOrdner)
{
    // The diary named on the command line wins; the stored one is then not read at all.
    if (!AStartDatei.isEmpty() && QFileInfo(AStartDatei).isFile())
        return AStartDatei;
    if (!S.contains(Name(WertFilename)))
        return ADatenOrdner;
    const QString Gespeichert = S.value(Name(WertFilename)).toString();
    if (!Gespeichert.isEmpty() && !IstOrdner(Gespeichert) && QFileInfo(Gespeichert).isFile())
        return Gespeichert;
    if (!Gespeichert.isEmpty() && QFileInfo(Ordnerteil(Gespeichert)).isDir())
        return Ordnerteil(Gespeichert);
    return ADatenOrdner;
}

}

namespace {

// Whether the store holds AWert under AName. A file store reads every value back as text; the
// registry keeps each value's type, so a number there must be stored as a number.
bool SchonGespeichert(const QSettings& S, const QString& AName, const QVariant& AWert)
{
    const QVariant Alt = S.value(AName);
    if (Alt.metaType() == AWert.metaType())
        return Alt == AWert;
#ifdef Q_OS_WIN
    if (S.format() == QSettings::NativeFormat)
        return false;
#endif
    return Alt.typeId() == QMetaType::QString && Alt.toString() == AWert.toString();
}

}

TEinstellungen TEinstellungen::Laden(const QSettings& S, const QString& AStartDatei, const QString& ADatenOrdner)
{
    TEinstellungen E;
    E.Filename = Dateiwahl(S, AStartDatei, ADatenOrdner);

    QFont F(Gelesen(S, WertFontName).toString());
    const qint64 Groesse = Gelesen(S, WertFontSize).toLongLong();
    F.setPointSize(Groesse >= 1 && Groesse <= 1000 ? int(Groesse) : StandardSchriftgrad);
    FarbCodeSetzen(E.Schrift, quint32(Gelesen(S, WertFontColor).toLongLong()));
    E.Schrift.Zeichensatz = quint8(Gelesen(S, WertFontCharSet).toLongLong() & 0xFF);
    const qint64 Stil = Gelesen(S, WertFontStyle).toLongLong();
    F.setItalic(Stil & 1);
    F.setBold(Stil & 2);
    F.setUnderline(Stil & 4);
    F.setStrikeOut(Stil & 8);
    E.Schrift.Font = F;

    // A row that is not a number is the default; one outside the list the first row.
    const std::optional<qint64> Zeile = Zahl(S, WertHintColor);
    const int Standard = Einstellungstabelle[WertHintColor].Standard.toInt();
    E.HintergrundNr = !Zeile ? Standard : *Zeile < 0 || *Zeile >= HintergrundZeilen ? 0 : int(*Zeile);
    return E;
}

bool TEinstellungen::Speichern(QSettings& S) const
{
    if (!S.isWritable())
        return false;
    const QFont& F = Schrift.Font;
    const int Stil = (F.italic() ? 1 : 0) | (F.bold() ? 2 : 0) | (F.underline() ? 4 : 0) | (F.strikeOut() ? 8 : 0);
    // Numbers as numbers, so the registry keeps them as DWORDs, the colour's 32 bits too.
    const std::array<QVariant, WertAnzahl> Werte{
        Filename, HintergrundNr, F.family(), F.pointSize(), qint32(FarbCode(Schrift)), int(Schrift.Zeichensatz), Stil};
    // A value the store holds already is left alone: a close that changed nothing then leaves the
    // store untouched, without its lock file, rewrite and syncs.
    for (size_t i = 0; i < WertAnzahl; ++i) {
        if (!SchonGespeichert(S, Einstellungstabelle[i].Name, Werte[i]))
            S.setValue(Einstellungstabelle[i].Name, Werte[i]);
    }
    S.sync();
    return S.status() == QSettings::NoError;
}

namespace {

// A field name may hold "/" or "\\", which the store reads as groups: the key is percent-encoded.
QString Feldschluessel(const QString& AFeld)
{
    return QStringLiteral("Feldarten/") + QString::fromLatin1(QUrl::toPercentEncoding(AFeld));
}

// Version 1.02 stored a kind by the text its choice showed then. Those texts, fixed here, keep a
// user's choices when the texts shown change.
struct TAlteFeldart {
    QLatin1StringView Text;
    TFeldart Art;
};
constexpr TAlteFeldart AlteFeldarten[]{
    {QLatin1StringView("Blutzucker in mg/dL"), TFeldart::BlutzuckerMgdl},
    {QLatin1StringView("Blutzucker in mmol/L"), TFeldart::BlutzuckerMmol},
    {QLatin1StringView("Summe je Tag"), TFeldart::SummeJeTag},
    {QLatin1StringView("Mittelwert"), TFeldart::Mittelwert},
    {QLatin1StringView("Uhrzeit"), TFeldart::Uhrzeit},
    {QLatin1StringView("Nicht auswerten"), TFeldart::NichtAuswerten},
};

std::optional<TFeldart> GespeicherteFeldart(const QString& AWert)
{
    if (const std::optional<TFeldart> Art = FeldartAusSchluessel(AWert))
        return Art;
    for (const TAlteFeldart& Alt : AlteFeldarten) {
        if (AWert == Alt.Text)
            return Alt.Art;
    }
    return std::nullopt;
}

}

QList<TFeldart> FeldartenLaden(QSettings& S, const QStringList& AFelder, const QList<TFeldart>& AGeraten)
{
    QList<TFeldart> Arten = AGeraten;
    for (int i = 0; i < AFelder.size() && i < Arten.size(); ++i) {
        if (const std::optional<TFeldart> Art = GespeicherteFeldart(S.value(Feldschluessel(AFelder[i])).toString()))
            Arten[i] = *Art;
    }
    return Arten;
}

bool FeldartenSpeichern(QSettings& S, const QStringList& AFelder, const QList<TFeldart>& AAngeboten,
                        const QList<TFeldart>& AGewaehlt)
{
    if (!S.isWritable())
        return false;
    for (int i = 0; i < AFelder.size() && i < AGewaehlt.size(); ++i) {
        if (i >= AAngeboten.size() || AGewaehlt[i] != AAngeboten[i])
            S.setValue(Feldschluessel(AFelder[i]), QString(FeldartSchluessel(AGewaehlt[i])));
    }
    S.sync();
    return S.status() == QSettings::NoError;
}
