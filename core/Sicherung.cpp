#include "Sicherung.h"

#include "Dateizugriff.h"
#include "SicherungSystem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <tuple>

using namespace Sicherungssystem;

namespace {

const QString OrdnerName = QStringLiteral("Sicherungen");

// Sortable as text, and valid in a file name everywhere (no colons).
const QString ZeitFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");

// " 2026-10-25 02-01-00 +0100": the local time a person reads, and its offset from UTC, so that the
// order of the versions holds when the clocks go back. Then " (2)" for a further version of the
// same second. Names without the offset, of older versions of the program, are local time.
const QString ZeitMuster
    = QStringLiteral(" (\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)(?: ([+-])(\\d\\d)(\\d\\d))?(?: \\((\\d+)\\))?");

#ifdef Q_OS_WIN
constexpr auto Schreibweise = QRegularExpression::CaseInsensitiveOption;
constexpr Qt::CaseSensitivity Gross = Qt::CaseInsensitive;
#else
constexpr auto Schreibweise = QRegularExpression::NoPatternOption;
constexpr Qt::CaseSensitivity Gross = Qt::CaseSensitive;
#endif

// A bound, so that a folder full of odd names cannot hold up a save.
constexpr int HoechsteNummer = 1000;

QString Endung(const QFileInfo& AInfo)
{
    return AInfo.suffix().isEmpty() ? QString() : u'.' + AInfo.suffix();
}

// The names of AFilename's backups: the groups of ZeitMuster, then nothing but the extension.
QRegularExpression Namensmuster(const QString& AFilename)
{
    const QFileInfo Info(AFilename);
    return QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(Info.completeBaseName())
                                                                  + ZeitMuster
                                                                  + QRegularExpression::escape(Endung(Info))),
                              Schreibweise);
}

QString Zeitstempel(qint64 AZeit)
{
    const QDateTime Zeit = QDateTime::fromSecsSinceEpoch(AZeit);
    const int Minuten = Zeit.offsetFromUtc() / 60;
    return Zeit.toString(ZeitFormat) + (Minuten < 0 ? QStringLiteral(" -") : QStringLiteral(" +"))
        + QStringLiteral("%1%2")
              .arg(qAbs(Minuten) / 60, 2, 10, QLatin1Char('0'))
              .arg(qAbs(Minuten) % 60, 2, 10, QLatin1Char('0'));
}

QString Sicherungsname(const QString& AFilename, qint64 AZeit, int ANr)
{
    const QFileInfo Info(AFilename);
    QString Name = Info.completeBaseName() + u' ' + Zeitstempel(AZeit);
    if (ANr > 1)
        Name += QStringLiteral(" (%1)").arg(ANr);
    return Name + Endung(Info);
}

// A backup of the diary: its name, the instant its version was written, its number in that second.
struct TFassung {
    QString Name;
    qint64 Zeit;
    int Nr;
};

// The instant a name's time stands for; without an offset, as local time.
qint64 Zeitpunkt(const QRegularExpressionMatch& AName)
{
    // Read as UTC first: a local time of every name would ask the system's time zone each time.
    const QString Text = AName.captured(1);
    QDateTime Zeit(QDate::fromString(Text.left(10), QStringLiteral("yyyy-MM-dd")),
                   QTime::fromString(Text.mid(11), QStringLiteral("HH-mm-ss")), Qt::UTC);
    if (AName.captured(2).isEmpty()) {
        Zeit.setTimeSpec(Qt::LocalTime);
        return Zeit.toSecsSinceEpoch();
    }
    const int Offset = (AName.captured(3).toInt() * 60 + AName.captured(4).toInt()) * 60;
    return Zeit.toSecsSinceEpoch() - (AName.captured(2) == u'-' ? -Offset : Offset);
}

// AFilename's backups in AOrdner, the newest version first: by the instant, not by the name,
// which sorts a version of 02:01 after the clocks went back before one of 02:40 the hour before.
QList<TFassung> Fassungen(const QString& AFilename, const QString& AOrdner)
{
    const QRegularExpression Muster = Namensmuster(AFilename);
    QList<TFassung> Liste;
    for (const QString& Name : QDir(AOrdner).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch M = Muster.match(Name);
        if (M.hasMatch())
            Liste.append({Name, Zeitpunkt(M), M.captured(5).isEmpty() ? 1 : M.captured(5).toInt()});
    }
    std::sort(Liste.begin(), Liste.end(),
              [](const TFassung& A, const TFassung& B) { return std::tie(A.Zeit, A.Nr) > std::tie(B.Zeit, B.Nr); });
    return Liste;
}

// Another disk, a file system without hard links, or too many links to the file: a copy will do.
bool KopieStattLink(int ACode)
{
    return ACode == EXDEV || ACode == EPERM || ACode == EMLINK || ACode == ENOTSUP || ACode == ENOSYS;
}

}

QString Sicherungsordner(const QString& AFilename)
{
    return QFileInfo(AFilename).absolutePath() + u'/' + OrdnerName;
}

QStringList Sicherungen(const QString& AFilename)
{
    const QString Ordner = Sicherungsordner(AFilename);
    QStringList Pfade;
    for (const TFassung& F : Fassungen(AFilename, Ordner))
        Pfade << Ordner + u'/' + F.Name;
    return Pfade;
}

QString GesichertesOriginal(const QString& AFilename)
{
    const QFileInfo Info(AFilename);
    const QString Ordner = Info.absolutePath();
    if (QFileInfo(Ordner).fileName().compare(OrdnerName, Gross) != 0)
        return {};
    static const QRegularExpression Muster(
        QRegularExpression::anchoredPattern(QStringLiteral("(.+)") + ZeitMuster + QStringLiteral("((?:\\.[^.]*)?)")),
        Schreibweise);
    const QRegularExpressionMatch M = Muster.match(Info.fileName());
    if (!M.hasMatch())
        return {};
    return QFileInfo(Ordner).absolutePath() + u'/' + M.captured(1) + M.captured(7);
}

TSicherung::TSicherung(const QString& AFilename)
    : FFilename(AFilename)
{
    // The file the save replaces is the one to keep.
    FZiel = ErsetzteDatei(AFilename);
    // Nothing to keep: a new file; a folder, which the save refuses; or a backup, whose saves
    // are changes to that one version (backups of backups would only bury the diary's own).
    if (!GesichertesOriginal(AFilename).isEmpty())
        return;
    TStand Alt;
    if (const int Code = Stand(FZiel, Alt)) {
        // A file that cannot be looked at may still be replaced: its version is lost, and that is said.
        if (Code != ENOENT)
            FFehler = SystemfehlerText(Code);
        return;
    }
    if (!Alt.DateiS)
        return;
    FAlt = Alt.Kennung;
    FOrdner = Sicherungsordner(AFilename);
    bool OrdnerNeuS = false;
    if (const int Code = OrdnerAnlegen(FOrdner, OrdnerNeuS)) {
        FFehler = Code == EEXIST ? QStringLiteral("Eine Datei namens \"%1\" steht dem Ordner im Weg.").arg(OrdnerName)
                                 : SystemfehlerText(Code);
        return;
    }
    // A killed save may have made this very backup already; otherwise the new one takes the
    // next number of its second, so that it never sorts before one made earlier in it.
    int Erste = 1;
    for (const TFassung& F : Fassungen(AFilename, FOrdner)) {
        if (F.Zeit != Alt.Zeit)
            continue;
        TStand Da;
        if (Stand(FOrdner + u'/' + F.Name, Da, false) == 0 && Da.DateiS && Da.Kennung == FAlt) {
            FDatei = FOrdner + u'/' + F.Name;
            return;
        }
        Erste = qMax(Erste, F.Nr + 1);
    }
    for (int Nr = Erste; Nr <= HoechsteNummer; ++Nr) {
        const QString Name = Sicherungsname(AFilename, Alt.Zeit, Nr);
        const QString Pfad = FOrdner + u'/' + Name;
        const int Code = Verknuepfen(FZiel, Pfad);
        if (Code == EEXIST) {
            // This very version was found above; a file here is another one of the same second.
            TStand Da;
            if (Stand(Pfad, Da, false) == 0 && Da.DateiS)
                continue;
            FFehler = QFileInfo(Pfad).isDir()
                ? QStringLiteral("Ein Ordner namens \"%1\" steht der Sicherung im Weg.").arg(Name)
                : QStringLiteral("Der Name \"%1\" ist im Ordner \"%2\" schon vergeben.").arg(Name, OrdnerName);
            break;
        }
        if (Code == 0) {
            OrdnerSyncen(FOrdner);
        } else if (!KopieStattLink(Code)) {
            FFehler = SystemfehlerText(Code);
            break;
        } else {
            // Through the safe path, so that a kill leaves no half copy under a backup's name. A
            // copy in place whose folder the system did not confirm is a backup all the same.
            QByteArray Inhalt;
            QString Unbestaetigt;
            if (!DateiEinlesen(FZiel, Inhalt, &FFehler) || !DateiErsetzen(Pfad, Inhalt, &FFehler, &Unbestaetigt))
                break;
        }
        FDatei = Pfad;
        FNeuS = true;
        return;
    }
    if (FFehler.isEmpty())
        FFehler = QStringLiteral("Im Ordner \"%1\" sind alle Namen für diese Zeit vergeben.").arg(OrdnerName);
    if (OrdnerNeuS)
        QDir().rmdir(FOrdner);
}

void TSicherung::Abschliessen(bool AGespeichertS)
{
    if (FDatei.isEmpty())
        return;
    TStand Jetzt;
    if (!AGespeichertS && Stand(FZiel, Jetzt) == 0 && Jetzt.Kennung == FAlt) {
        if (FNeuS) {
            QFile::remove(FDatei);
            FDatei.clear();
            QDir().rmdir(FOrdner);  // only when empty: the data folder must not stay for it
        }
        return;
    }
    Aufraeumen();
}

void TSicherung::Aufraeumen()
{
    // The one just made stays even when its version is older than the others: it is the
    // version the user replaced last.
    int Behalten = SicherungenJeDatei - 1;
    for (const TFassung& F : Fassungen(FFilename, FOrdner)) {
        const QString Pfad = FOrdner + u'/' + F.Name;
        if (Pfad == FDatei)
            continue;
        if (Behalten > 0) {
            --Behalten;
        } else if (const int Code = Entfernen(Pfad); Code != 0 && FEntfernFehler.isEmpty()) {
            FEntfernFehler = SystemfehlerText(Code);
        }
    }
    // What killed copies left: the safe write's temporary files of this file's backups.
    const QRegularExpression Muster = Namensmuster(FFilename);
    for (const QString& Name : QDir(FOrdner).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString Ziel = TempZiel(Name);
        if (!Ziel.isEmpty() && Muster.match(Ziel).hasMatch())
            QFile::remove(FOrdner + u'/' + Name);
    }
}
