/*
 * Converts between day numbers and QDate around a fixed zero day, keeps one process-wide table of
 * German date names and builds date texts from it, and offers helpers for folders, shipped files
 * and digit grouping. Datumsnamen returns a function-local static that is filled on first call;
 * DatumsnamenAnpassen edits that same table in place, so every later DatumText uses the changed
 * names.
 */
#include "LuUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {
// Day 0 of every day number; day 2 is 1 January 1900.
const QDate Nulltag(1899, 12, 30);
}

QDate TagZuDatum(int ATag)
{
    return Nulltag.addDays(ATag);
}

int DatumZuTag(const QDate& ADatum)
{
    // Dates before the zero day give negative numbers.
    return int(Nulltag.daysTo(ADatum));
}

TDatumsnamen DeutscheDatumsnamen()
{
    const QLocale Deutsch(QLocale::German, QLocale::Germany);
    TDatumsnamen Namen;
    // i = 0 asks Qt for 7 (Sunday); i = 1 … 6 are Monday … Saturday.
    for (int i = 0; i < 7; ++i) {
        // Qt counts Monday = 1 … Sunday = 7; the table starts on Sunday.
        Namen.KurzTag[i] = Deutsch.dayName(i == 0 ? 7 : i, QLocale::ShortFormat);
    }
    for (int i = 0; i < 12; ++i) {
        Namen.KurzMonat[i] = Deutsch.monthName(i + 1, QLocale::ShortFormat);
        Namen.LangMonat[i] = Deutsch.monthName(i + 1, QLocale::LongFormat);
    }
    return Namen;
}

TDatumsnamen& Datumsnamen()
{
    // The reference lets the parameterless DatumsnamenAnpassen change the shared table.
    static TDatumsnamen Namen = DeutscheDatumsnamen();
    return Namen;
}

void DatumsnamenAnpassen(TDatumsnamen& ANamen)
{
    const QLocale Deutsch(QLocale::German, QLocale::Germany);
    for (QString& Name : ANamen.KurzTag) {
        if (!Name.isEmpty() && Name.endsWith(u'.'))
            Name.chop(1);
    }
    for (QString& Name : ANamen.KurzMonat) {
        // Compared in German upper case, so "Jan" and "jan" both match.
        const QString Gross = Deutsch.toUpper(Name);
        if (Gross == u"JAN")
            Name = QStringLiteral("Jän");
        else if (Gross == u"MRZ")
            Name = QStringLiteral("Mär");
    }
    for (QString& Name : ANamen.LangMonat) {
        if (Deutsch.toUpper(Name) == u"JANUAR") {
            Name = QStringLiteral("Jänner");
            // Only the first Januar entry is changed.
            break;
        }
    }
}

void DatumsnamenAnpassen()
{
    DatumsnamenAnpassen(Datumsnamen());
}

QString DatumText(int ATag)
{
    // Built by hand: the date list and the search make tens of thousands of these at once.
    const QDate D = TagZuDatum(ATag);
    int Jahr = 0, Monat = 0, Tag = 0;
    D.getDate(&Jahr, &Monat, &Tag);
    const TDatumsnamen& Namen = Datumsnamen();
    // dayOfWeek: Monday = 1 … Sunday = 7; the table starts on Sunday.
    const QString& KurzTag = Namen.KurzTag[D.dayOfWeek() % 7];
    const QString& LangMonat = Namen.LangMonat[Monat - 1];
    QString Text;
    Text.reserve(KurzTag.size() + LangMonat.size() + 16);
    Text += KurzTag;
    Text += QLatin1String("., ");
    // Always two digits: day 5 gives "05".
    Text += QChar(u'0' + Tag / 10);
    Text += QChar(u'0' + Tag % 10);
    Text += QLatin1String(". ");
    Text += LangMonat;
    Text += u' ';
    // Years 0 to 9999 get four digits with leading zeros: 815 gives "0815", and 2015 gives 2, 0,
    // 1, 5. Other years go through QString::number.
    if (Jahr >= 0 && Jahr <= 9999) {
        for (int Teiler = 1000; Teiler > 0; Teiler /= 10)
            Text += QChar(u'0' + Jahr / Teiler % 10);
    } else {
        Text += QString::number(Jahr);
    }
    return Text;
}

namespace {
QString MitTrenner(const QString& AOrdner)
{
    QString Ordner = QDir::toNativeSeparators(AOrdner);
    // Only one separator is added; a path already ending in one is kept.
    if (!Ordner.endsWith(QDir::separator()))
        Ordner += QDir::separator();
    return Ordner;
}
}

QString TempOrdner()
{
    return MitTrenner(QDir::tempPath());
}

QString SpezialOrdner(int ANr)
{
    // Only the documents folder is served; any other number gives an empty text.
    if (ANr != CSIDL_PERSONAL)
        return {};
    const QString Ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An unknown location stays empty rather than becoming a lone separator.
    return Ordner.isEmpty() ? QString() : MitTrenner(Ordner);
}

QString ProgrammDatei(const QString& AName)
{
    const QDir Programm(QCoreApplication::applicationDirPath());
    const QString Daneben = Programm.filePath(AName);
    // Beside the executable comes first, then share/merovan one level up; when neither exists, the
    // path beside the executable is still returned.
    if (QFileInfo::exists(Daneben))
        return Daneben;
    const QString Installiert = Programm.filePath(QStringLiteral("../share/merovan/") + AName);
    return QFileInfo::exists(Installiert) ? QDir::cleanPath(Installiert) : Daneben;
}

QString MitTausenderPunkten(qint64 AZahl)
{
    // The sign is set aside and added back at the end. For 1234567 (7 digits), points go in at 4
    // and then at 1, giving "1.234.567".
    QString Ziffern = QString::number(AZahl < 0 ? -AZahl : AZahl);
    for (qsizetype i = Ziffern.size() - 3; i > 0; i -= 3)
        Ziffern.insert(i, u'.');
    return AZahl < 0 ? u'-' + Ziffern : Ziffern;
}

bool IstOrdner(const QString& AFilename)
{
    // Both '/' and the native separator count, so names in either form are seen as folders.
    return AFilename.endsWith(u'/') || AFilename.endsWith(QDir::separator());
}

QString Ordnerteil(const QString& AFilename)
{
    if (IstOrdner(AFilename))
        return AFilename;
    // absolutePath uses '/'; it is made native and ends with a separator.
    return QDir::toNativeSeparators(QFileInfo(AFilename).absolutePath()) + QDir::separator();
}
